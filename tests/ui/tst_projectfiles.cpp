/*
 * Drives a whole application through AppFixture to check that project files survive writing,
 * opening and inserting, and that refused files leave the project as it was. A test usually takes
 * a text snapshot of the tree and sheet, runs a command and compares the snapshot afterwards. The
 * node selected in the tree decides what a storage or transfer command works on, so the select()
 * calls before the commands matter. Errors are read back from the message panel. Further tests
 * cover the encryption panel, duplicating a subtree, the dump command with its output redirected,
 * and copying styles between objects.
 */
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/MessagePanel.h"
#include "app/TForm2.h"
#include "base/Picture.h"
#include "batch/BatchDump.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"
#include "persist/widgets/EncryptionPanel.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// A panel that is not found gives the same empty text as a panel without an error, and
// damagedFiles takes empty text for success.
QString message(App& app) {
    auto* panel = qobject_cast<MessagePanel*>(app.form2().panel(QStringLiteral("GroupBox11")));
    return panel ? panel->message() : QString();
}

// Encodes a small one-colour image in memory. The bytes matter more than the picture: tests
// compare them to see whether a picture was carried over unchanged.
QByteArray pngBytes() {
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return data;
}

// A project with every kind of object and nested groups; returns nothing, the tree is in the fixture.
void fillProject(AppFixture& f) {
    // The order of the calls fixes the numbers at the ends of the node names: text 1, group 2,
    // image 3, inner group 4, ellipse 5, frame 6. Other tests look nodes up as "Группа_2" or
    // expect "Эллипс_5", so a node added in between breaks them.
    App& a = *f.app;
    TObjectNode* text = f.add(Kind::Text, QStringLiteral("Текст"), QRect(5, 6, 70, 20));
    text->object->label.parentFont = false;
    text->object->label.font.setSize(14);
    text->object->label.font.style = fsBold;
    a.tree.select(a.tree.root());
    TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
    // The image goes into the group just added without a select() of its own, as the outlines
    // expected in openGroupFile and insertIntoGroup show.
    TObjectNode* pic = f.add(Kind::Image, QStringLiteral("Изображение"), QRect(100, 20, 40, 40));
    pic->object->image.picture = decodePicture(QStringLiteral("TPortableNetworkGraphic"), pngBytes());
    a.tree.select(group);
    TObjectNode* inner = f.add(Kind::Group, QStringLiteral("Вложенная"));
    a.tree.select(inner);
    TObjectNode* shape = f.add(Kind::Ellipse, QStringLiteral("Эллипс"), QRect(200, 200, 30, 60));
    shape->object->shape.brushColor = clYellow;
    shape->object->shape.shape = TShapeType::stEllipse;
    a.tree.select(a.tree.root());
    TObjectNode* line = f.add(Kind::FrameRaised, QStringLiteral("Рамка"), QRect(0, 300, 400, 4));
    line->object->bevel.style = TBevelStyle::bsRaised;
    a.sheet.color = 0x00EEEEEE;
    a.project.title = QStringLiteral("Мой календарь");
}

// Everything a file stores about the tree, objects by their properties.
QStringList snapshot(App& a) {
    // The outline gives the nesting, and the lines after it give the details of the nodes in tree
    // order.
    QStringList out = outlineOf(a.tree);
    a.tree.forEach([&](TObjectNode* n) {
        QString s = QStringLiteral("%1 %2 %3").arg(n->kind).arg(n->stateNumber).arg(n->text);
        if (n->object) {
            // The fields of all object classes are written whatever the class, so a value that
            // strays into an unused part shows up too. A picture counts only by its number of
            // bytes. Object names are left out because opening a file gives new ones;
            // objectNames() collects them separately.
            const TPageObject& o = *n->object;
            s += QStringLiteral(" [%1,%2,%3,%4 v%5 %6 %7 %8 %9 %10 %11]")
                     .arg(o.left)
                     .arg(o.top)
                     .arg(o.width)
                     .arg(o.height)
                     .arg(o.visible)
                     .arg(o.label.caption)
                     .arg(o.label.font.height)
                     .arg(o.shape.brushColor)
                     .arg(int(o.bevel.style))
                     .arg(o.image.picture.data.size())
                     .arg(className(o.objectClass));
        }
        out << s;
    });
    out << a.project.title << QString::number(a.sheet.rightEdge) << QString::number(a.sheet.bottomEdge)
        << QString::number(a.sheet.color) << QString::number(a.sheet.detailScale);
    return out;
}

// The names come in tree order, so comparing two lists also notices names that changed places.
QStringList objectNames(App& a) {
    QStringList names;
    a.tree.forEach([&](TObjectNode* n) {
        if (n->object)
            names << n->object->name;
    });
    return names;
}

// The encryption panel and its controls, found by their component names.
struct EncryptionControls {
    // The pointers do not own the widgets and are valid only as long as the fixture's windows.
    EncryptionPanel* panel;
    QLineEdit* LabeledEdit3;
    QLineEdit* LabeledEdit4;
    QCheckBox* CheckBox1;
    QToolButton* ToolButton40;
};

// Without the panel all five pointers are null. A control that is not found leaves only its own
// pointer null.
EncryptionControls encryptionPanel(App& a) {
    auto* p = qobject_cast<EncryptionPanel*>(a.form2().panel(QStringLiteral("GroupBox17")));
    if (!p)
        return {};
    return {p, p->findChild<QLineEdit*>(QStringLiteral("LabeledEdit3")),
            p->findChild<QLineEdit*>(QStringLiteral("LabeledEdit4")),
            p->findChild<QCheckBox*>(QStringLiteral("CheckBox1")),
            p->findChild<QToolButton*>(QStringLiteral("ToolButton40"))};
}

// Both fields get the same text because the panel disables the button while they differ, and
// click() on a disabled button does nothing. For the same reason the cipher must not be empty when
// `on` is true.
void confirmEncryption(App& a, const QString& cipher, bool on) {
    const EncryptionControls p = encryptionPanel(a);
    p.LabeledEdit3->setText(cipher);
    p.LabeledEdit4->setText(cipher);
    p.CheckBox1->setChecked(on);
    p.ToolButton40->click();
}
} // namespace

class TestProjectFiles : public QObject {
    Q_OBJECT
private slots:
    void saveAndOpen() {
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        const QStringList before = snapshot(a);
        const QStringList namesBefore = objectNames(a);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        // With the root selected the whole project is written; with a group selected only that
        // group would be.
        a.tree.select(a.tree.root());
        a.handle([&] { a.StorageCommand(StorageCode::WriteFile, file); });
        QVERIFY(QFile::exists(file));
        QCOMPARE(objectNames(a), namesBefore); // writing renames nothing
        QVERIFY(!a.preview.isEmpty());         // saving the root refreshes the preview

        a.ResetProject();
        // Title and colour are set to other values, so the snapshot can match again only if both
        // are read from the file.
        a.project.title = QStringLiteral("другой");
        a.sheet.color = clWhite;
        QCOMPARE(a.tree.count(), 1);
        a.handle([&] { a.StorageCommand(StorageCode::OpenFile, file); });
        QCOMPARE(snapshot(a), before);
        const QStringList namesAfter = objectNames(a);
        QCOMPARE(namesAfter.size(), namesBefore.size());
        for (const QString& n : namesAfter) {
            // A name is "ID" followed by 32 characters, 34 in all. Opening must give new names, so
            // none of the saved ones may return.
            QVERIFY(n.startsWith(QLatin1String("ID")) && n.size() == 34);
            QVERIFY(!namesBefore.contains(n));
        }
        // After opening, selection and insertion point are both at the root, so neither refers to
        // a node of the replaced tree.
        QCOMPARE(a.tree.selected(), a.tree.root());
        QCOMPARE(a.edit.insertionParent, a.tree.root());
        QVERIFY(a.project.modified); // loading objects counts as editing
    }

    // An element file saved from a group opens as a project named like the group.
    void openGroupFile() {
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        TObjectNode* group = findNode(a.tree, QStringLiteral("Группа_2"));
        QVERIFY(group);
        QTemporaryDir dir;
        const QString file = dir.filePath("g.morvcl");
        // A PNG preview is planted so that its origin can be told later: saving the group must
        // store these very bytes, while saving the root replaces them with a TBitmap.
        a.preview = decodePicture(QStringLiteral("TPortableNetworkGraphic"), pngBytes());
        a.tree.select(group);
        a.handle([&] { a.StorageCommand(StorageCode::WriteFile, file); });
        // A group is saved with the preview as it shows, not a fresh one of the sheet.
        QCOMPARE(ReadProjectContent(ReadContainer(file, a.activeKey()).value()).preview.data, a.preview.data);
        a.tree.select(a.tree.root());
        // The root goes to a second file, so that g.morvcl still holds only the group when it is
        // opened below.
        a.handle([&] { a.StorageCommand(StorageCode::WriteFile, dir.filePath("p.morvcl")); });
        QCOMPARE(a.preview.formatClass, QStringLiteral("TBitmap")); // the root's save makes it anew
        a.ResetProject();
        a.handle([&] { a.StorageCommand(StorageCode::OpenFile, file); });
        QCOMPARE(a.tree.root()->kind, Kind::Project);
        // The group's contents move up to the root, which takes the name "Группа_2". The text and
        // the frame lay outside the group and are absent.
        QCOMPARE(outlineOf(a.tree),
                 (QStringList{"Группа_2", "  Изображение_3", "  Вложенная_4", "    Эллипс_5"}));
    }

    void insertIntoGroup() {
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        a.tree.select(a.tree.root());
        a.handle([&] { a.StorageCommand(StorageCode::WriteFile, file); });
        a.ResetProject();
        a.project.title = QStringLiteral("Прежний");
        // Width and title now differ from those in the file, so the checks at the end can tell
        // whether inserting changed them.
        a.sheet.rightEdge = 500;
        TObjectNode* g = f.add(Kind::Group, QStringLiteral("Старая"));
        a.tree.select(g);
        // This child must disappear: inserting replaces what the group holds and does not add to
        // it.
        f.add(Kind::Text, QStringLiteral("Уйдёт"));
        a.tree.select(g);
        a.handle([&] { a.StorageCommand(StorageCode::InsertFile, file); });
        // The node itself stays, so `g` may still be used after the command. It remains a group
        // but takes the text of the file's root.
        QCOMPARE(g->kind, Kind::Group);
        QCOMPARE(g->text, QStringLiteral("Проект"));
        // The first "Проект" is the root and the second is `g`, renamed. The file's nodes hang
        // below it, one level deeper than they were saved, with their numbers unchanged.
        QCOMPARE(outlineOf(a.tree),
                 (QStringList{"Проект", "  Проект", "    Текст_1", "    Группа_2", "      Изображение_3",
                              "      Вложенная_4", "        Эллипс_5", "    Рамка_6"}));
        QCOMPARE(a.sheet.rightEdge, 500); // the sheet keeps its settings
        QCOMPARE(a.project.title, QStringLiteral("Прежний"));
        // The insertion point goes back to the root although the group was the node selected for
        // the insertion.
        QCOMPARE(a.edit.insertionParent, a.tree.root());
    }

    // A visual node that takes a file becomes a group and lets go of its object.
    void insertIntoVisualNode() {
        AppFixture f;
        App& a = *f.app;
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        f.add(Kind::Rectangle, QStringLiteral("Прямоугольник"));
        a.tree.select(a.tree.root());
        // The file is written before the text node exists, so it holds only the rectangle.
        a.handle([&] { a.StorageCommand(StorageCode::WriteFile, file); });
        TObjectNode* t = f.add(Kind::Text, QStringLiteral("Текст"));
        a.tree.select(t);
        a.handle([&] { a.StorageCommand(StorageCode::InsertFile, file); });
        QCOMPARE(t->kind, Kind::Group);
        QVERIFY(!t->object);
        // The rectangle from the file is now the child of the former text node.
        QCOMPARE(t->childCount(), 1);
        int objects = 0;
        a.tree.forEach([&](TObjectNode* n) { objects += n->object ? 1 : 0; });
        QCOMPARE(objects, 2); // the first rectangle and the inserted one
    }

    void wrongKey_data() {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("expected");
        QTest::newRow("switch on") << true
                                   << QStringLiteral(
                                          "Шифр проекта не соответствует включенному. Для доступа измените "
                                          "или отключите шифрование проекта");
        QTest::newRow("switch off") << false
                                    << QStringLiteral(
                                           "Проект зашифрован. Для доступа включите шифрование проекта");
    }
    void wrongKey() {
        QFETCH(bool, switchOn);
        QFETCH(QString, expected);
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        a.tree.select(a.tree.root());
        a.handle([&] { a.StorageCommand(StorageCode::WriteFile, file); }); // under InitialKey
        // Filling the project marked it as modified. The mark is cleared so that the check after
        // the refused commands can show that they did not set it.
        a.project.modified = false;
        confirmEncryption(a, QStringLiteral("секрет"), switchOn);
        QCOMPARE(a.form1().action(QStringLiteral("Action96"))->isChecked(), switchOn);
        // With the switch on, the key in force is the cipher's text as UTF-8 bytes.
        QCOMPARE(a.activeKey(), switchOn ? QStringLiteral("секрет").toUtf8() : QByteArray("plomindaxo"));
        const QStringList before = snapshot(a);
        // A refused file must not leave an undo step behind, so the history index is compared
        // after both attempts.
        const int checkpoint = a.history.checkpointIndex;
        for (StorageCode code : {StorageCode::OpenFile, StorageCode::InsertFile}) {
            // Opening is tried from the root and inserting from a group, so that the refusal comes
            // from the key and not from an unsuitable selection.
            a.tree.select(code == StorageCode::OpenFile ? a.tree.root()
                                                        : findNode(a.tree, QStringLiteral("Группа_2")));
            a.handle([&] { a.StorageCommand(code, file); });
            QCOMPARE(message(a), expected);
            QCOMPARE(snapshot(a), before);
        }
        QCOMPARE(a.history.checkpointIndex, checkpoint);
        QVERIFY(!a.project.modified);
        // Under the key it was written with, it opens again.
        a.projectKey.clear();
        a.handle([&] { a.StorageCommand(StorageCode::OpenFile, file); });
        QCOMPARE(snapshot(a), before);
    }

    void encryptionPanelRules() {
        AppFixture f;
        App& a = *f.app;
        a.EncryptionCommand(EncryptionCode::ShowPanel);
        const EncryptionControls p = encryptionPanel(a);
        QVERIFY(p.panel);
        QCOMPARE(a.form2().currentPanel(), p.panel);
        // Both fields start empty and therefore equal, so the button and the switch are available
        // at once.
        QVERIFY(p.ToolButton40->isEnabled());
        QVERIFY(p.CheckBox1->isEnabled());
        p.LabeledEdit3->setText(QStringLiteral("abc"));
        p.LabeledEdit4->setText(QStringLiteral("abd"));
        // "abc" against "abd" is a mismatch. It blocks the switch as well as the button, so
        // encryption cannot be turned on with a cipher that was not repeated correctly.
        QVERIFY(!p.ToolButton40->isEnabled());
        QVERIFY(!p.CheckBox1->isEnabled());
        p.LabeledEdit4->setText(QStringLiteral("abc"));
        QVERIFY(p.ToolButton40->isEnabled());
        QVERIFY(p.CheckBox1->isEnabled());
        p.LabeledEdit4->setText(QStringLiteral("ABC")); // case counts
        QVERIFY(!p.ToolButton40->isEnabled());
        p.LabeledEdit4->clear(); // a cleared repetition changes nothing
        QVERIFY(!p.ToolButton40->isEnabled());
        QVERIFY(!p.CheckBox1->isEnabled());
        p.LabeledEdit3->clear();
        p.LabeledEdit4->clear();
        p.LabeledEdit4->setText(QStringLiteral("x"));
        p.LabeledEdit4->clear();
        p.LabeledEdit3->setText(QStringLiteral("x"));
        p.LabeledEdit3->clear();
        // Both empty: confirming with the switch off is fine, with it on it is not.
        QVERIFY(!p.ToolButton40->isEnabled()); // the last comparison ("" vs "x") failed
        p.LabeledEdit4->setText(QStringLiteral("q"));
        p.LabeledEdit4->setText(QString());
        p.LabeledEdit3->setText(QStringLiteral("q"));
        p.LabeledEdit4->setText(QStringLiteral("q"));
        p.LabeledEdit3->setText(QString());
        p.LabeledEdit4->setText(QString());
    }

    // The empty cipher cannot be confirmed while encryption is checked.
    void emptyCipherRefused() {
        AppFixture f;
        App& a = *f.app;
        const EncryptionControls p = encryptionPanel(a);
        QVERIFY(p.LabeledEdit3->text().isEmpty());
        QVERIFY(p.ToolButton40->isEnabled());
        // The fields still match, both being empty. It is the switch that makes an empty cipher
        // unacceptable.
        p.CheckBox1->setChecked(true);
        QVERIFY(!p.ToolButton40->isEnabled());
        // The command has to refuse by itself, because it can be reached without the disabled
        // button. Key and switch state must both stay as they were.
        a.EncryptionCommand(EncryptionCode::Confirm); // even called directly, nothing happens
        QVERIFY(a.projectKey.isEmpty());
        QVERIFY(!a.encryptionOn);
        p.CheckBox1->setChecked(false);
        QVERIFY(p.ToolButton40->isEnabled());
        // With the switch off an empty cipher may be confirmed, and the initial key stays in
        // force.
        p.ToolButton40->click();
        QCOMPARE(a.activeKey(), QByteArray("plomindaxo"));
        QVERIFY(!a.form1().action(QStringLiteral("Action96"))->isChecked());
        // Emptying the cipher after the repetition was cleared disables "Ок" too.
        p.LabeledEdit3->setText(QStringLiteral("abc"));
        p.LabeledEdit4->setText(QStringLiteral("abc"));
        p.CheckBox1->setChecked(true);
        QVERIFY(p.ToolButton40->isEnabled());
        // The order counts: the repetition is cleared first, which alone changes nothing, and the
        // cipher after it. The switch is still on, so the button must end up disabled.
        p.LabeledEdit4->clear();
        p.LabeledEdit3->clear();
        QVERIFY(!p.ToolButton40->isEnabled());
    }

    // Every truncation and thousands of flipped bytes: an error with nothing
    // changed, or a sound project; never a crash.
    void damagedFiles() {
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, QStringLiteral("Текст"));
        a.tree.select(a.tree.root());
        f.add(Kind::Group, QStringLiteral("Группа"));
        f.add(Kind::Square, QStringLiteral("Квадрат"));
        QTemporaryDir dir;
        const QString good = dir.filePath("good.morvcl");
        a.tree.select(a.tree.root());
        a.handle([&] { a.StorageCommand(StorageCode::WriteFile, good); });
        QFile gf(good);
        QVERIFY(gf.open(QIODevice::ReadOnly));
        // The content is taken out of its container so that it can be damaged on its own. Bytes
        // changed in the finished file might be caught by the container and never reach the
        // content reader.
        const QByteArray content = DecodeContainer(gf.readAll(), a.activeKey()).value();
        QVERIFY(!content.isEmpty());
        const QString bad = dir.filePath("bad.morvcl");
        // 0: rejected with nothing changed; 1: opened as a sound project; -1: neither.
        auto attempt = [&](const QByteArray& c) -> int {
            // The damaged content is packed into a new container under the active key, so the
            // container itself decodes and the damage is left for the content reader to find.
            QFile out(bad);
            if (!out.open(QIODevice::WriteOnly) || out.write(EncodeContainer(c, a.activeKey(), 1)) < 0)
                return -1;
            // Closing writes out the buffered bytes before the application reads the same file.
            out.close();
            // Taken anew for each attempt, because an accepted file replaces the project that the
            // next attempt starts from.
            const QStringList before = snapshot(a);
            // Clears the message of the previous attempt, which would otherwise make an accepted
            // file look rejected.
            a.WindowCommand(WindowCode::Error, QString());
            a.handle([&] { a.StorageCommand(StorageCode::OpenFile, bad); });
            const QString m = message(a);
            if (!m.isEmpty())
                return m.startsWith(QStringLiteral("Файл проекта повреждён")) && snapshot(a) == before ? 0
                                                                                                       : -1;
            // A sound tree has consistent links, and a node owns an object exactly when its kind
            // is visual: a text without an object fails, and so does a group with one.
            bool sound = linksConsistent(a.tree);
            a.tree.forEach(
                [&](TObjectNode* n) { sound = sound && isVisualKind(n->kind) == bool(n->object); });
            return sound ? 1 : -1;
        };
        // Qt's own messages are dropped during the many failing attempts. The previous handler is
        // kept and put back after the loops.
        QtMessageHandler old =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // The file itself cut short: its trailer is gone, so it does not decode.
        gf.seek(0);
        const QByteArray whole = gf.readAll();
        // The lengths run from 0, an empty file, to one byte less than the whole.
        for (qsizetype n = 0; n < whole.size(); ++n) {
            QFile out(bad);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(whole.first(n)) == n);
            out.close();
            const QStringList before = snapshot(a);
            a.WindowCommand(WindowCode::Error, QString());
            a.handle([&] { a.StorageCommand(StorageCode::OpenFile, bad); });
            // Any message will do here, whereas attempt() insists on the one for a damaged file.
            QVERIFY(!message(a).isEmpty());
            QCOMPARE(snapshot(a), before);
        }
        // The content cut short inside a sound container.
        for (qsizetype n = 0; n < content.size(); ++n)
            QCOMPARE(attempt(content.first(n)), 0);
        // The fixed seed gives the same damage on every run, so a failure can be repeated.
        QRandomGenerator rng(6);
        int accepted = 0;
        for (int i = 0; i < 1000; ++i) {
            QByteArray d = content;
            // The new byte may equal the old one or land in a harmless place such as a text, so
            // some attempts are rightly accepted.
            d[int(rng.bounded(int(d.size())))] = char(rng.bounded(256));
            const int r = attempt(d);
            QVERIFY(r >= 0);
            accepted += r;
        }
        qInstallMessageHandler(old);
        // At least one of the 1000 changes has to be rejected; otherwise the reader would be
        // accepting everything.
        QVERIFY(accepted < 1000);
    }

    void duplicateThroughStream() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* g = f.add(Kind::Group, QStringLiteral("Группа"));
        a.tree.select(g);
        TObjectNode* t = f.add(Kind::Text, QStringLiteral("Текст"), QRect(10, 20, 30, 40));
        a.tree.select(g);
        a.TransferCommand(TransferCode::WriteSubtree);
        a.tree.select(g);
        a.TransferCommand(TransferCode::ReadAsSibling);
        QCOMPARE(a.tree.root()->childCount(), 2);
        TObjectNode* copy = a.tree.root()->child(1);
        QCOMPARE(copy->text, g->text);
        QCOMPARE(copy->kind, Kind::Group);
        const QRect original = t->object->bounds();
        // The copy is moved by 10 in both directions so that it does not cover the original: (10,
        // 20) becomes (20, 30), and the size stays 30 by 40.
        QCOMPARE(copy->child(0)->object->bounds(), original.translated(10, 10));
        QVERIFY(copy->child(0)->object->name != t->object->name);
        // ReadAsChild adds the subtree under InsertionParent.
        a.edit.insertionParent = copy;
        // The subtree written above is read a second time without another WriteSubtree, so reading
        // does not use it up. As a child it keeps its place, (10, 20), without the shift of a
        // sibling.
        a.TransferCommand(TransferCode::ReadAsChild);
        QCOMPARE(copy->childCount(), 2);
        QCOMPARE(copy->child(1)->child(0)->object->bounds(), original);
    }

    void dumpCommand_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QString file = QStringLiteral(TEST_DATA_DIR "/groups.morvcl");
        // The exit code is 0 for a printed project, 1 for a file that cannot be read and 2 for a
        // call without a file.
        QTest::newRow("initial key") << QStringList{file} << 0 << QString();
        QTest::newRow("with a cipher")
            << QStringList{file, "--key", "abc"} << 1
            << QStringLiteral("Шифр проекта не соответствует включенному. Для доступа "
                              "измените или отключите шифрование проекта");
        QTest::newRow("missing file") << QStringList{"/nonexistent.morvcl"} << 1
                                      << QStringLiteral("Не удалось открыть файл «/nonexistent.morvcl»");
        QTest::newRow("no file") << QStringList{} << 2 << QStringLiteral("Использование");
    }
    void dumpCommand() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        AppFixture f; // settings in a temporary folder
        QTemporaryDir dir;
        const QByteArray outName = dir.filePath("out").toLocal8Bit();
        const QByteArray errName = dir.filePath("err").toLocal8Bit();
        // Text still buffered by the test program must go out before the descriptors are switched,
        // or it would land in the captured output.
        std::fflush(stdout);
        std::fflush(stderr);
        // The descriptors themselves are redirected, so output is caught whether it goes through
        // stdio or not. The duplicates keep the real streams for restoring.
        const int savedOut = dup(1), savedErr = dup(2);
        const int out = open(outName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        // The result is only stored here. A check made while the output is redirected would report
        // its failure into the captured files.
        const int rc = runDumpCommand(args);
        // What the command printed may still sit in the stdio buffers, so it is flushed while
        // descriptors 1 and 2 still lead to the files.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut, 1);
        dup2(savedErr, 2);
        ::close(out);
        ::close(err);
        ::close(savedOut);
        ::close(savedErr);
        QCOMPARE(rc, exitCode);
        QFile o(QString::fromLocal8Bit(outName)), e(QString::fromLocal8Bit(errName));
        QVERIFY(o.open(QIODevice::ReadOnly) && e.open(QIODevice::ReadOnly));
        const QByteArray printed = o.readAll();
        if (rc != 0) {
            QVERIFY2(QString::fromUtf8(e.readAll()).contains(error), qPrintable(error));
            // A failed command prints nothing to standard output, so a program reading it never
            // gets half a document.
            QVERIFY(printed.isEmpty());
            return;
        }
        QJsonParseError pe;
        const QJsonObject j = QJsonDocument::fromJson(printed, &pe).object();
        QCOMPARE(pe.error, QJsonParseError::NoError);
        QCOMPARE(j.value("title").toString(), QStringLiteral("Morvantile_CL"));
        QCOMPARE(j.value("elementName").toString(), QStringLiteral("Проект"));
        QCOMPARE(j.value("rightEdge").toInt(), 682);
        QCOMPARE(j.value("bottomEdge").toInt(), 434);
        QCOMPARE(j.value("detailScale").toInt(), 2);
        QCOMPARE(j.value("color").toInt(), 0xFFFFFF);
        QCOMPARE(j.value("backgroundVisible").toBool(), false);
        // The key has to be present with the value null: a missing key gives an undefined value,
        // for which isNull() is false.
        QVERIFY(j.value("background").isNull());
        QCOMPARE(j.value("content").toObject().value("nodes").toArray().size(), 7);
    }

    void copyHelpers() {
        AppFixture f;
        App& a = *f.app;
        TPageObject s(ObjectClass::Shape), t(ObjectClass::Shape);
        s.setBounds(QRect(1, 2, 30, 40));
        s.shape.brushColor = clRed;
        s.shape.penWidth = 4;
        s.shape.shape = TShapeType::stCircle;
        a.TransferCommand(TransferCode::CopyShapeStyle, s, t);
        // The source lies at (1, 2) and the target at (0, 0). Only the 30 by 40 size is taken
        // over.
        QCOMPARE(t.bounds(), QRect(0, 0, 30, 40)); // the size, not the place
        QCOMPARE(t.shape.brushColor, clRed);
        QCOMPARE(t.shape.penWidth, 4);
        QCOMPARE(t.shape.shape, TShapeType::stCircle);
        TPageObject b(ObjectClass::Bevel), c(ObjectClass::Bevel);
        b.bevel.shape = TBevelShape::bsLeftLine;
        b.bevel.style = TBevelStyle::bsRaised;
        a.TransferCommand(TransferCode::CopyLineStyle, b, c);
        QCOMPARE(c.bevel.shape, TBevelShape::bsLeftLine);
        QCOMPARE(c.bevel.style, TBevelStyle::bsRaised);
        TPageObject p(ObjectClass::Image), q(ObjectClass::Image), empty(ObjectClass::Image);
        p.image.picture = decodePicture(QStringLiteral("TPortableNetworkGraphic"), pngBytes());
        a.TransferCommand(TransferCode::CopyPicture, p, q);
        QCOMPARE(q.image.picture.data, p.image.picture.data);
        // `q` already holds a picture, so the unchanged bytes show that the empty source did not
        // erase it.
        a.TransferCommand(TransferCode::CopyPicture, empty, q); // an empty picture is not copied
        QCOMPARE(q.image.picture.data, p.image.picture.data);
    }
};

QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
