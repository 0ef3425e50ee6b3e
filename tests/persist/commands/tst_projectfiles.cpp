/*
 * Saves, opens, inserts, copies and encrypts projects through a complete program built by
 * AppFixture, then checks the tree, sheet, preview, messages and history it ends with. Most tests
 * fill a project, select a node, since the selection decides what a file holds and where an insert
 * goes, and run a storage command directly or a window action with a queued file choice. State is
 * compared as text made by snapshot and outlineOf. Between saving and loading, the project is
 * changed on purpose, so a value that comes back must have come from the file.
 */
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "app/MessagePanel.h"
#include "app/ProjectPanel.h"
#include "base/Picture.h"
#include "batch/BatchDump.h"
#include "page/Units.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ObjectTreeModel.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"
#include "persist/widgets/EncryptionPanel.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Reads the message pane, where failures of commands end up. A missing pane and a pane without
// text both give an empty string, so an empty result stands for "no message".
QString message(App& app) {
    auto* panel = qobject_cast<MessagePanel*>(app.auxiliaryWindow().panel(QStringLiteral("messagePane")));
    return panel ? panel->message() : QString();
}

// A real PNG encoded in memory, so pictures can be loaded and compared without a data file.
QByteArray pngBytes() {
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return data;
}

// Queues the answer of the next file dialog. It has to be called before the action that opens the
// dialog, once for each time the action is triggered.
void accept(AppFixture& f, const QString& file) {
    f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
}

// Runs an action as the window does, including the dialogs and the handling of errors. The name
// must exist, since the action is used unchecked.
void trigger(App& a, const char* action) {
    a.mainWindow().action(QString::fromLatin1(action))->trigger();
}

// A file that cannot be opened gives the same empty result as an empty file, so compare against
// bytes known to be there.
QByteArray bytesOf(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A picture of one colour: a bitmap as stored, or a small PNG.
TPicture solidPicture(QColor color, QSize size = QSize(6, 6), bool bitmap = false) {
    // The two forms differ in what is kept: the bitmap's bytes grow with its area, which the size
    // limit test relies on, while the PNG of one colour stays small.
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    if (bitmap)
        return pictureFromImage(img);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    // The class name tells the decoder which format the bytes are in and is kept with the picture,
    // so it has to match the PNG written above.
    return decodePicture(QStringLiteral("TPortableNetworkGraphic"), data);
}

// What the project panel's projectPreview shows: the colour at its centre, or
// nothing when it shows no picture.
std::optional<QColor> previewShown(App& a) {
    auto* previewLabel = a.mainWindow().projectPanel()->findChild<QLabel*>(QStringLiteral("projectPreview"));
    // A missing label counts as no picture too, so a test that expects a colour fails in either
    // case.
    if (!previewLabel || previewLabel->pixmap().isNull())
        return std::nullopt;
    const QImage shown = previewLabel->pixmap().toImage();
    // One pixel is enough because the previews set by the tests have a single colour. The centre
    // keeps clear of the edges, where scaling could blend colours.
    return shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

// The names of the elements with children whose rows are unfolded in the tree view.
QStringList expandedRows(App& a) {
    ElementTreeView* view = a.mainWindow().treeView();
    QStringList out;
    // Elements without children are skipped, as they have nothing to unfold. The names come in
    // tree order, the same walk as in containers, so the two lists are equal exactly when the
    // whole tree is unfolded.
    a.document().tree().forEach([&](TObjectNode* n) {
        if (n->childCount() > 0 && view->isExpanded(view->elementModel()->indexOf(n)))
            out << n->text;
    });
    return out;
}

// The names of the elements that have children.
QStringList containers(App& a) {
    QStringList out;
    a.document().tree().forEach([&](TObjectNode* n) {
        if (n->childCount() > 0)
            out << n->text;
    });
    return out;
}

// Counts the nodes that own a page object; the project node and groups have none and do not add to
// it.
int objectCount(App& a) {
    int objects = 0;
    a.document().tree().forEach([&](TObjectNode* n) { objects += n->object ? 1 : 0; });
    return objects;
}

// A project with every kind of object and nested groups; returns nothing, the tree is in the fixture.
void fillProject(AppFixture& f) {
    // The nodes get numbered names in the order they are added: Текст_1, Группа_2, Изображение_3,
    // Вложенная_4, Эллипс_5, Рамка_6. Tests look nodes up and compare outlines by these names, so
    // adding an element in the middle shifts the numbers they expect.
    App& a = *f.app;
    TObjectNode* text = f.add(Kind::Text, QStringLiteral("Текст"), QRect(5, 6, 70, 20));
    text->object->label.parentFont = false;
    text->object->label.font.setSize(14);
    text->object->label.font.style = fsBold;
    a.document().tree().select(a.document().tree().root());
    // A new group becomes the place for what is added next: the picture below lands inside it with
    // no selection in between.
    TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
    TObjectNode* pic = f.add(Kind::Image, QStringLiteral("Изображение"), QRect(100, 20, 40, 40));
    pic->object->image.picture = decodePicture(QStringLiteral("TPortableNetworkGraphic"), pngBytes());
    // Selecting the outer group again puts the second group in it, next to the picture. The
    // ellipse then sits two groups deep.
    a.document().tree().select(group);
    TObjectNode* inner = f.add(Kind::Group, QStringLiteral("Вложенная"));
    a.document().tree().select(inner);
    TObjectNode* shape = f.add(Kind::Ellipse, QStringLiteral("Эллипс"), QRect(200, 200, 30, 60));
    shape->object->shape.brushColor = clYellow;
    shape->object->shape.shape = TShapeType::stEllipse;
    // Back to the root, or the frame would end up in the nested group.
    a.document().tree().select(a.document().tree().root());
    TObjectNode* line = f.add(Kind::FrameRaised, QStringLiteral("Рамка"), QRect(0, 300, 400, 4));
    line->object->bevel.style = TBevelStyle::bsRaised;
    // Colour, background and its visibility are set to values a new project does not have, so a
    // load that skipped one of them would show in a snapshot.
    a.document().changeSheet([&](TSheet& s) { s.color = 0x00EEEEEE; });
    a.document().changeSheet([&](TSheet& s) { s.background = solidPicture(Qt::green, QSize(8, 5)); });
    a.document().changeSheet([&](TSheet& s) { s.backgroundVisible = true; });
    // Scale 2 stands for 90 pixels per centimetre, the figure saveAndOpen expects after loading.
    a.sheet().SetDetailScale(2, true);
    a.document().setTitle(QStringLiteral("Мой календарь"));
}

// Everything a file stores about the tree, objects by their properties.
QStringList snapshot(App& a) {
    // Object names are left out, because loading gives objects new ones and two equal projects
    // would then differ. Pictures of elements count by the number of their bytes, while the
    // background and the preview are compared byte for byte as hexadecimal text.
    QStringList out = outlineOf(a.document().tree());
    a.document().tree().forEach([&](TObjectNode* n) {
        QString s = QStringLiteral("%1 %2 %3").arg(n->kind).arg(n->stateNumber).arg(n->text);
        // Groups and the project node have no object and contribute their kind, state and text
        // alone.
        if (n->object) {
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
    out << a.document().title() << QString::number(a.document().sheet().rightEdge)
        << QString::number(a.document().sheet().bottomEdge) << QString::number(a.document().sheet().color)
        << QString::number(a.document().sheet().detailScale) << QString::number(a.document().pixelsPerCm())
        << QString::number(a.document().sheet().backgroundVisible)
        << a.document().sheet().background.formatClass
        << QString::fromLatin1(a.document().sheet().background.data.toHex())
        << a.document().preview().formatClass << QString::fromLatin1(a.document().preview().data.toHex());
    return out;
}

// Kept apart from snapshot because names behave differently: writing a file leaves them as they
// are, reading one replaces them.
QStringList objectNames(App& a) {
    QStringList names;
    a.document().tree().forEach([&](TObjectNode* n) {
        if (n->object)
            names << n->object->name;
    });
    return names;
}

// The encryption panel and its controls, found by their component names.
struct EncryptionControls {
    // The pointers are borrowed: the panel belongs to the auxiliary window, so they are good while
    // the App lives.
    EncryptionPanel* panel;
    QLineEdit* cipherField;
    QLineEdit* cipherRepeatField;
    QCheckBox* encryptionSwitch;
    QToolButton* encryptionOkButton;
};

EncryptionControls encryptionPanel(App& a) {
    auto* p = qobject_cast<EncryptionPanel*>(a.auxiliaryWindow().panel(QStringLiteral("encryptionPane")));
    // Without the panel all members are null; the tests that check p.panel first fail cleanly on
    // that.
    if (!p)
        return {};
    return {p, p->findChild<QLineEdit*>(QStringLiteral("cipherField")),
            p->findChild<QLineEdit*>(QStringLiteral("cipherRepeatField")),
            p->findChild<QCheckBox*>(QStringLiteral("encryptionSwitch")),
            p->findChild<QToolButton*>(QStringLiteral("encryptionOkButton"))};
}

// Types the same cipher twice, sets the switch and clicks "Ок". The fields come before the switch,
// as they decide whether "Ок" is enabled, and click() does nothing on a disabled button. So an
// empty cipher with the switch on confirms nothing.
void confirmEncryption(App& a, const QString& cipher, bool on) {
    const EncryptionControls p = encryptionPanel(a);
    p.cipherField->setText(cipher);
    p.cipherRepeatField->setText(cipher);
    p.encryptionSwitch->setChecked(on);
    p.encryptionOkButton->click();
}
} // namespace

// The tests build their own AppFixture and temporary folder, so they can run alone and in any
// order. Commands run through a.handle put a failure in the message pane, where message(a) finds
// it.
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
        // The root is selected for writing, so the file holds the whole project.
        a.document().tree().select(a.document().tree().root());
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        QVERIFY(QFile::exists(file));
        QCOMPARE(objectNames(a), namesBefore);      // writing renames nothing
        QVERIFY(!a.document().preview().isEmpty()); // saving the root refreshes the preview

        // Loading must restore this snapshot and not the earlier one, because saving the root
        // replaces the preview that is part of it.
        const QStringList saved = snapshot(a); // with the preview the save made
        QVERIFY(saved != before);
        // From here on the title, colour, background, scale and preview are all set to something
        // other than what was saved. Without that, a value the loader forgot would still compare
        // equal.
        a.ResetProject();
        a.document().setTitle(QStringLiteral("другой"));
        a.document().changeSheet([&](TSheet& s) { s.color = clWhite; });
        a.document().changeSheet([&](TSheet& s) { s.background = solidPicture(Qt::red); });
        a.document().changeSheet([&](TSheet& s) { s.backgroundVisible = false; });
        a.sheet().SetDetailScale(4, true);
        a.document().setPreview(solidPicture(Qt::blue));
        // The panel shows what it is given, so the blue preview is handed over by hand and
        // confirmed on screen before the load has to replace it.
        a.mainWindow().projectPanel()->setPreview(a.document().preview().image);
        QCOMPARE(previewShown(a), QColor(Qt::blue));
        // Folding everything first makes sure that an unfolded tree after the load is the load's
        // doing.
        a.mainWindow().treeView()->collapseAll();
        QCOMPARE(a.document().tree().count(), 1);
        QVERIFY(snapshot(a) != saved);
        a.handle([&] { a.store().StorageCommand(StorageCode::OpenFile, file); });
        QCOMPARE(snapshot(a), saved);
        QCOMPARE(a.document().pixelsPerCm(), 90);
        QVERIFY(previewShown(a) && *previewShown(a) != QColor(Qt::blue)); // the stored preview shows
        QCOMPARE(expandedRows(a), containers(a));                         // the whole tree is unfolded
        const QStringList namesAfter = objectNames(a);
        QCOMPARE(namesAfter.size(), namesBefore.size());
        for (const QString& n : namesAfter) {
            // A fresh name is "ID" followed by 32 more characters, 34 in all.
            QVERIFY(n.startsWith(QLatin1String("ID")) && n.size() == 34);
            // None of the old names may come back, even though the file was written from those
            // very objects.
            QVERIFY(!namesBefore.contains(n));
        }
        QCOMPARE(a.document().tree().selected(), a.document().tree().root());
        // New elements go to the root after a load; an insertion parent left from the old tree
        // would point at a node that is gone.
        QCOMPARE(a.page().insertionParent(), a.document().tree().root());
        QVERIFY(a.document().isModified()); // loading objects counts as editing
    }

    // An element file saved from a group opens as a project named like the group.
    void openGroupFile() {
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        TObjectNode* group = findNode(a.document().tree(), QStringLiteral("Группа_2"));
        QVERIFY(group);
        QTemporaryDir dir;
        const QString file = dir.filePath("g.morvcl");
        // A PNG is used here because a preview made by the program is a TBitmap, so the class
        // alone tells a kept preview from a fresh one.
        a.document().setPreview(decodePicture(QStringLiteral("TPortableNetworkGraphic"), pngBytes()));
        a.document().tree().select(group);
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        // A group is saved with the preview as it shows, not a fresh one of the sheet.
        QCOMPARE(ReadProjectContent(ReadContainer(file, a.store().activeKey()).value()).preview.data,
                 a.document().preview().data);
        a.document().tree().select(a.document().tree().root());
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, dir.filePath("p.morvcl")); });
        QCOMPARE(a.document().preview().formatClass,
                 QStringLiteral("TBitmap")); // the root's save makes it anew
        a.ResetProject();
        a.handle([&] { a.store().StorageCommand(StorageCode::OpenFile, file); });
        // The first record was a group, yet the root stays a project node. It takes over the
        // group's name, and the group's children become the root's own.
        QCOMPARE(a.document().tree().root()->kind, Kind::Project);
        QCOMPARE(outlineOf(a.document().tree()),
                 (QStringList{"Группа_2", "  Изображение_3", "  Вложенная_4", "    Эллипс_5"}));
    }

    void insertIntoGroup() {
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        a.document().tree().select(a.document().tree().root());
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        a.ResetProject();
        a.document().setTitle(QStringLiteral("Прежний"));
        // The width differs from the one in the file, so an insert that took over the sheet would
        // be noticed.
        a.document().changeSheet([&](TSheet& s) { s.rightEdge = 500; });
        TObjectNode* g = f.add(Kind::Group, QStringLiteral("Старая"));
        a.document().tree().select(g);
        f.add(Kind::Text, QStringLiteral("Уйдёт"));
        // Selected once more, since adding the text may have moved the selection and the insert
        // acts on the selected node.
        a.document().tree().select(g);
        a.handle([&] { a.store().StorageCommand(StorageCode::InsertFile, file); });
        // The group node itself is reused: the pointer g stays valid and keeps its kind, but takes
        // the name of the file's first record. Its former child is gone, replaced by the file's
        // elements.
        QCOMPARE(g->kind, Kind::Group);
        QCOMPARE(g->text, QStringLiteral("Проект"));
        QCOMPARE(outlineOf(a.document().tree()),
                 (QStringList{"Проект", "  Проект", "    Текст_1", "    Группа_2", "      Изображение_3",
                              "      Вложенная_4", "        Эллипс_5", "    Рамка_6"}));
        QCOMPARE(a.document().sheet().rightEdge, 500); // the sheet keeps its settings
        QCOMPARE(a.document().title(), QStringLiteral("Прежний"));
        // The insert worked on a group, yet afterwards new elements go to the root again.
        QCOMPARE(a.page().insertionParent(), a.document().tree().root());
    }

    // A file inserted with a visual element selected goes into a new group
    // after it; the element itself is kept.
    void insertIntoVisualNode() {
        AppFixture f;
        App& a = *f.app;
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        f.add(Kind::Rectangle, QStringLiteral("Прямоугольник"));
        a.document().tree().select(a.document().tree().root());
        // The file is written while the project holds just the rectangle, so the later insert
        // brings exactly one object.
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        TObjectNode* t = f.add(Kind::Text, QStringLiteral("Текст"));
        a.document().tree().select(t);
        a.handle([&] { a.store().StorageCommand(StorageCode::InsertFile, file); });
        QCOMPARE(t->kind, Kind::Text);
        QVERIFY(t->object);
        // The new group gets the next free number, 3, while the inserted rectangle keeps its
        // stored name. Two nodes may therefore both be called Прямоугольник_1.
        QCOMPARE(outlineOf(a.document().tree()), (QStringList{"Проект", "  Прямоугольник_1", "  Текст_2",
                                                              "  Группа_3", "    Прямоугольник_1"}));
        int objects = 0;
        a.document().tree().forEach([&](TObjectNode* n) { objects += n->object ? 1 : 0; });
        QCOMPARE(objects, 3); // the first rectangle, the text and the inserted rectangle
    }

    // A project whose pictures bring its content exactly to the limit saves and
    // opens again; one byte more is refused at saving, with the message, before
    // the kept file is touched. The limit is measured on a small project.
    void contentLimitAtSaving() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* photo = f.add(Kind::Image, QStringLiteral("Фото"), QRect(0, 0, 200, 150));
        // Stored as a bitmap, the picture takes more than 200 * 150 * 3 = 90000 bytes, so it makes
        // up most of the content.
        photo->object->image.picture = solidPicture(Qt::darkRed, QSize(200, 150), true);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        a.document().tree().select(a.document().tree().root());
        accept(f, file);
        trigger(a, "saveProjectAsAction");
        // Measures the content after decryption and unpacking, the figure the limit applies to,
        // and not the size of the file on disk.
        const qsizetype size = ReadContainer(file, a.store().activeKey()).value().size();
        QVERIFY(size > 200 * 150 * 3); // the bitmap as stored

        // Lowers the limit to exactly the size just measured. The override is a local object, tied
        // to the rest of this test.
        ContentLimitOverride limit(size);
        // Removing the file makes sure that the one read below was written under the new limit.
        QFile::remove(file);
        a.document().setTitle(QStringLiteral("Morvantile_CM")); // an edit that keeps the size
        QVERIFY(a.document().isModified());
        accept(f, file);
        trigger(a, "saveProjectAsAction");
        QCOMPARE(message(a), QString());
        QVERIFY(!a.document().isModified());
        // Confirms that the changed title kept the size, so this save really stood on the limit
        // and not below it.
        QCOMPARE(ReadContainer(file, a.store().activeKey()).value().size(), size);
        const QStringList saved = snapshot(a);
        a.ResetProject();
        accept(f, file);
        // Opening applies the limit as well: content of exactly that size has to be let in.
        trigger(a, "openProjectDialogAction");
        QCOMPARE(message(a), QString());
        QCOMPARE(snapshot(a), saved);

        // Taken before the refused save, to prove afterwards that the old file was neither
        // truncated nor rewritten.
        const QByteArray kept = bytesOf(file);
        a.document().setTitle(a.document().title() + QLatin1Char('!')); // one byte more
        QVERIFY(a.document().isModified());
        accept(f, file);
        trigger(a, "saveProjectAsAction");
        QCOMPARE(message(a), contentTooLargeMessage(file));
        QVERIFY(message(a).startsWith(QStringLiteral("Файл «%1» не записан").arg(file)));
        QCOMPARE(bytesOf(file), kept);
        // Nothing is left beside the file but the lock this program holds while it has it open.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{".~lock.p.morvcl#", "p.morvcl"}));
        // A refused save must not mark the project as saved, or the change could be lost without a
        // question.
        QVERIFY(a.document().isModified());
    }

    // The smallest and the largest sheet the size fields give save and open
    // again from the window, and the status bar shows the sheet opened.
    void extremeSheetsSaveAndOpen_data() {
        QTest::addColumn<int>("rightEdge");
        QTest::addColumn<int>("bottomEdge");
        QTest::addColumn<int>("scale");
        // Both edges at the origin make a sheet of zero width and height, the smallest there is.
        QTest::newRow("0 × 0 cm") << TSheet::Origin << TSheet::Origin << 2;
        QTest::newRow("1000 × 1000 cm at 4x1") << TSheet::MaxEdge << TSheet::MaxEdge << 3;
        // At this scale 1000 centimetres take 11000 pixels, which is 11 pixels per centimetre.
        QTest::newRow("1000 × 1000 cm at 1x4") << TSheet::Origin + 11000 << TSheet::Origin + 11000 << 4;
    }
    void extremeSheetsSaveAndOpen() {
        QFETCH(int, rightEdge);
        QFETCH(int, bottomEdge);
        QFETCH(int, scale);
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, QStringLiteral("Текст"));
        // The scale first: a change of scale keeps the sheet's centimetres, not these edges.
        a.sheet().SetDetailScale(scale, true);
        a.document().changeSheet([&](TSheet& s) { s.rightEdge = rightEdge; });
        a.document().changeSheet([&](TSheet& s) { s.bottomEdge = bottomEdge; });
        QTemporaryDir dir;
        const QString file = dir.filePath("s.morvcl");
        a.document().tree().select(a.document().tree().root());
        accept(f, file);
        trigger(a, "saveProjectAsAction");
        QCOMPARE(message(a), QString());
        a.ResetProject();
        // Puts another scale and other edges in place, so the values compared after opening can
        // have come from the file alone.
        a.sheet().SetDetailScale(1, true);
        a.document().changeSheet([&](TSheet& s) { s.rightEdge = 682; });
        a.document().changeSheet([&](TSheet& s) { s.bottomEdge = 434; });
        // Marks the changed sheet as saved, so the open action does not start from a modified
        // project.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        accept(f, file);
        trigger(a, "openProjectDialogAction");
        QCOMPARE(message(a), QString());
        QCOMPARE(a.document().sheet().rightEdge, rightEdge);
        QCOMPARE(a.document().sheet().bottomEdge, bottomEdge);
        QCOMPARE(a.document().sheet().detailScale, scale);
        QCOMPARE(outlineOf(a.document().tree()), (QStringList{"Проект", "  Текст_1"}));
        // The expected text is worked out from pixels and the opened scale. A status bar that
        // still used scale 1 would show other centimetres for the same edges.
        QCOMPARE(
            a.mainWindow().statusText(2),
            SizeText(rightEdge - TSheet::Origin, bottomEdge - TSheet::Origin, pixelsPerCmForScale(scale)));
    }

    // Undo and redo load a checkpoint; the status bar then shows that
    // checkpoint's sheet at its scale, not the sheet shown before.
    void statusBarShowsTheLoadedSheet() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* t = f.add(Kind::Text, QStringLiteral("Текст"));
        a.document().tree().select(t);
        a.page().ElementCommand(ElementCode::Open); // checkpoint 1: the standard sheet
        // The edges less the origin of 25 give 657 by 409 pixels; at 45 pixels per centimetre that
        // is 14.6 by about 9.1 centimetres.
        const QString standard = SizeText(682 - 25, 434 - 25, 45);
        a.sheet().SetDetailScale(2, true);
        a.document().changeSheet([&](TSheet& s) { s.rightEdge = TSheet::Origin + 945; });
        a.document().changeSheet([&](TSheet& s) { s.bottomEdge = TSheet::Origin + 1336; });
        // The edges were changed on the document directly, so the fields and the status bar are
        // brought up to date before the text is compared.
        a.sheet().SheetCommand(SheetCode::RefreshFields);
        QVERIFY(a.document().isModified());
        // At 90 pixels per centimetre this is 10.5 by about 14.8 centimetres. With the former
        // scale of 45 the same pixels would read twice as large, so the text shows whether the
        // scale was loaded too.
        const QString a4 = SizeText(945, 1336, 90);
        QCOMPARE(a.mainWindow().statusText(2), a4);
        trigger(a, "undoAction");
        QCOMPARE(a.document().sheet().rightEdge, 682);
        // Undo has to bring back the scale together with the edges, since the standard text is
        // computed with 45 pixels per centimetre.
        QCOMPARE(a.mainWindow().statusText(2), standard);
        a.history().HistoryCommand(HistoryCode::Redo); // what "Вернуть" runs
        QCOMPARE(a.document().sheet().rightEdge, TSheet::Origin + 945);
        QCOMPARE(a.mainWindow().statusText(2), a4);
    }

    // Inserting a file unfolds the node that took it and everything below,
    // and leaves the other rows folded or unfolded as they were.
    void insertUnfoldsOnlyTheInsertedNode() {
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        a.document().tree().select(a.document().tree().root());
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        a.ResetProject();
        TObjectNode* folded = f.add(Kind::Group, QStringLiteral("Свёрнутая"));
        a.document().tree().select(folded);
        f.add(Kind::Text, QStringLiteral("Внутри"));
        // Selecting the root makes the target a sibling of the first group and not its child.
        a.document().tree().select(a.document().tree().root());
        TObjectNode* target = f.add(Kind::Group, QStringLiteral("Цель"));
        // Leaves the root alone unfolded. Both groups are now folded, one to be changed by the
        // insert and one to be left as it is.
        a.mainWindow().treeView()->showRootLevel();
        QCOMPARE(expandedRows(a), QStringList{"Проект"});
        a.document().tree().select(target);
        a.handle([&] { a.store().StorageCommand(StorageCode::InsertFile, file); });
        QCOMPARE(
            outlineOf(a.document().tree()),
            (QStringList{"Проект", "  Свёрнутая_1", "    Внутри_2", "  Проект", "    Текст_1", "    Группа_2",
                         "      Изображение_3", "      Вложенная_4", "        Эллипс_5", "    Рамка_6"}));
        // The second "Проект" is the target group, renamed after the file's first record.
        // Свёрнутая_1 has a child but is missing from the list, so it stayed folded.
        QCOMPARE(expandedRows(a), (QStringList{"Проект", "Проект", "Группа_2", "Вложенная_4"}));
    }

    // Inserting a file whose element has no children shows the preview the
    // file stores, or none when it stores none: there is no group to make a
    // preview of.
    void insertShowsTheStoredPreviewOfAChildlessElement_data() {
        QTest::addColumn<bool>("stored");
        QTest::newRow("a stored preview") << true;
        QTest::newRow("none stored") << false;
    }
    void insertShowsTheStoredPreviewOfAChildlessElement() {
        QFETCH(bool, stored);
        AppFixture f;
        App& a = *f.app;
        TObjectNode* t = f.add(Kind::Text, QStringLiteral("Текст"));
        // Set before writing, because the file of a single element takes the preview as it stands
        // and does not make a new one.
        a.document().setPreview(stored ? solidPicture(Qt::magenta) : TPicture());
        QTemporaryDir dir;
        const QString file = dir.filePath("t.morvcl");
        a.document().tree().select(t);
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        // Blue is neither of the expected outcomes: if it is still there after the insert, the old
        // preview was left in place.
        a.document().setPreview(solidPicture(Qt::blue));
        a.mainWindow().projectPanel()->setPreview(a.document().preview().image);
        a.document().tree().select(a.document().tree().root());
        TObjectNode* g = f.add(Kind::Group, QStringLiteral("Группа"));
        a.document().tree().select(g);
        a.handle([&] { a.store().StorageCommand(StorageCode::InsertFile, file); });
        QCOMPARE(g->kind, Kind::Group);
        // The file's first record is the text itself and has nothing below it. The group takes
        // over that record and stays a group without children.
        QCOMPARE(g->childCount(), 0);
        QCOMPARE(a.document().preview().data, stored ? solidPicture(Qt::magenta).data : QByteArray());
        // The panel is checked as well as the document, since clearing the document's preview
        // alone would leave the old picture on screen.
        QCOMPARE(previewShown(a), stored ? std::optional(QColor(Qt::magenta)) : std::nullopt);
    }

    // With the project node selected, an insert brings the file's elements
    // in and keeps the title, the sheet and the project node as they were.
    void insertWithTheProjectSelectedKeepsTitleAndSheet() {
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        a.document().tree().select(a.document().tree().root());
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        a.ResetProject();
        // An element the insert has to remove; it is absent from the outline expected below.
        f.add(Kind::Text, QStringLiteral("Уйдёт"));
        a.document().setTitle(QStringLiteral("Прежний"));
        // The scale is set before the edges, because changing it recomputes them to keep the
        // sheet's centimetres.
        a.sheet().SetDetailScale(1, true);
        a.document().changeSheet([&](TSheet& s) { s.rightEdge = 500; });
        a.document().changeSheet([&](TSheet& s) { s.bottomEdge = 300; });
        // Colour, background and visibility all differ from what fillProject stored, so one taken
        // from the file would be caught by the checks after the insert.
        a.document().changeSheet([&](TSheet& s) { s.color = clWhite; });
        a.document().changeSheet([&](TSheet& s) { s.background = {}; });
        a.document().changeSheet([&](TSheet& s) { s.backgroundVisible = false; });
        a.document().tree().select(a.document().tree().root());
        a.handle([&] { a.store().StorageCommand(StorageCode::InsertFile, file); });
        QCOMPARE(message(a), QString());
        QCOMPARE(outlineOf(a.document().tree()),
                 (QStringList{"Проект", "  Текст_1", "  Группа_2", "    Изображение_3", "    Вложенная_4",
                              "      Эллипс_5", "  Рамка_6"}));
        QCOMPARE(a.document().tree().root()->kind, Kind::Project);
        // The project node took part in the insert like a group does, but must not end up with a
        // page object.
        QVERIFY(!a.document().tree().root()->object);
        QCOMPARE(a.document().title(), QStringLiteral("Прежний"));
        QCOMPARE(a.document().sheet().rightEdge, 500);
        QCOMPARE(a.document().sheet().bottomEdge, 300);
        QCOMPARE(a.document().sheet().color, clWhite);
        QVERIFY(a.document().sheet().background.isEmpty());
        QVERIFY(!a.document().sheet().backgroundVisible);
        QCOMPARE(a.document().sheet().detailScale, 1);
        QCOMPARE(a.page().insertionParent(), a.document().tree().root());
    }

    // A copy that fails midway, at an element that cannot be written, keeps
    // the elements copied before: a paste still brings those.
    void aFailedCopyKeepsTheClipboard() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* kept = f.add(Kind::Ellipse, QStringLiteral("Эллипс"), QRect(5, 6, 7, 8));
        a.document().tree().select(kept);
        a.page().ElementCommand(ElementCode::Open);
        trigger(a, "copyElementAction");
        const QByteArray clipboard = a.store().elementClipboard();
        QVERIFY(!clipboard.isEmpty());
        a.document().tree().select(a.document().tree().root());
        TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
        a.document().tree().select(group);
        // A text that can be written goes before the broken one, so the copy has already produced
        // some output when it fails.
        f.add(Kind::Text, QStringLiteral("Записывается"));
        // Back to the group, so the broken text becomes its second child.
        a.document().tree().select(group);
        TObjectNode* broken = f.add(Kind::Text, QStringLiteral("Без объекта"));
        a.document().tree().select(group);
        a.page().ElementCommand(ElementCode::Open);
        // Leaves a node of a visual kind without its object. Such a node cannot come about through
        // the window; it forces the failure halfway through the group.
        broken->object.reset(); // it cannot be written
        trigger(a, "copyElementAction");
        QCOMPARE(message(a), QStringLiteral("У элемента «%1» нет объекта.").arg(broken->text));
        // Equal bytes mean that the half-written copy never reached the clipboard.
        QCOMPARE(a.store().elementClipboard(), clipboard);
        // Puts the paste under the root, where it becomes the last child and can be found without
        // knowing its name.
        a.page().setInsertionParent(a.document().tree().root());
        trigger(a, "pasteElementAction");
        TObjectNode* pasted = a.document().tree().root()->child(a.document().tree().root()->childCount() - 1);
        QCOMPARE(pasted->kind, Kind::Ellipse);
        // A paste stands one step off the copied element.
        const int step = CmToPx(0.3, a.document().pixelsPerCm());
        // The place moves by the same step right and down and the size stays. The step is 0.3
        // centimetres, so its pixels depend on the sheet's scale.
        QCOMPARE(pasted->object->bounds(), QRect(5, 6, 7, 8).translated(step, step));
    }

    // A file whose first record is a visual element opens as a project of
    // that element's name; the project node keeps no object of it.
    void openReleasesTheObjectOfTheFirstRecord() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* t = f.add(Kind::Text, QStringLiteral("Текст"), QRect(3, 4, 50, 20));
        QTemporaryDir dir;
        const QString file = dir.filePath("t.morvcl");
        // With the text selected, the file holds this one record and no project node around it.
        a.document().tree().select(t);
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        a.ResetProject();
        a.handle([&] { a.store().StorageCommand(StorageCode::OpenFile, file); });
        QCOMPARE(outlineOf(a.document().tree()), QStringList{"Текст_1"});
        QCOMPARE(a.document().tree().root()->kind, Kind::Project);
        QVERIFY(!a.document().tree().root()->object);
        // Nothing of the text's object may remain: its name lives on as the root's, and the tree
        // has no other node.
        QCOMPARE(objectCount(a), 0);
        // The page must not keep a current object either, as the one it had belonged to the tree
        // that was replaced.
        QVERIFY(!a.page().currentObject());
    }

    // A file without a background or a preview picture clears the ones the
    // project had; they never carry over from the project it replaces.
    void openWithoutPicturesClearsThem() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* t = f.add(Kind::Text, QStringLiteral("Текст"));
        QTemporaryDir dir;
        const QString file = dir.filePath("t.morvcl");
        a.document().setPreview({});
        a.document().changeSheet([&](TSheet& s) { s.background = {}; });
        a.document().tree().select(t); // an element's file stores the preview as it is: none
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
        const ProjectContent stored = ReadProjectContent(ReadContainer(file, a.store().activeKey()).value());
        // Makes sure the file really has neither picture; otherwise the checks at the end would
        // say nothing about clearing.
        QVERIFY(stored.preview.isEmpty() && stored.sheet.background.isEmpty());
        // Gives the open project a preview and a visible background, the two things that must not
        // survive the load.
        a.document().setPreview(solidPicture(Qt::blue));
        a.mainWindow().projectPanel()->setPreview(a.document().preview().image);
        a.document().changeSheet([&](TSheet& s) { s.background = solidPicture(Qt::green); });
        a.document().changeSheet([&](TSheet& s) { s.backgroundVisible = true; });
        a.handle([&] { a.store().StorageCommand(StorageCode::OpenFile, file); });
        // The opened project node shows a preview made anew from its sheet once the program is idle.
        QCoreApplication::processEvents();
        // The preview is compared with one computed from the loaded tree and sheet, so it belongs
        // to the new project in full and is not just different from the blue one.
        QCOMPARE(a.document().preview().data,
                 MakePreview(a.document().tree(), a.document().sheet(),
                             QRect(0, 0, a.document().sheet().width(), a.document().sheet().height()))
                     .data);
        QVERIFY(previewShown(a) && *previewShown(a) != QColor(Qt::blue));
        QVERIFY(a.document().sheet().background.isEmpty());
        QVERIFY(!a.document().sheet().backgroundVisible);
    }

    // A file that does not open says truly why, and changes nothing; files
    // written under either built-in key open whenever no cipher is on.
    void filesOpenOrSayWhy_data() {
        QTest::addColumn<QString>("writtenUnder"); // a key, "empty" or "text"
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("expected"); // empty: it opens
        // One text covers damage, foreign files and a wrong cipher alike, since the program cannot
        // tell these apart from the bytes.
        const QString damaged =
            QStringLiteral("повреждён, не является проектом Morvantile_CL или записан с другим шифром");
        // This case gets its own message: the file does open with a built-in key, so the program
        // can say that the cipher in force is what stands in the way.
        QTest::newRow("the initial key, a cipher on")
            << "kobatre_mw" << true
            << QStringLiteral("Шифр проекта не соответствует включенному. Для доступа измените или отключите "
                              "шифрование проекта");
        QTest::newRow("the off key, switched off") << "plomindaxo" << false << QString();
        // With encryption off, a file is tried with both built-in keys, so either of them may have
        // written it.
        QTest::newRow("the initial key, switched off") << "kobatre_mw" << false << QString();
        QTest::newRow("another cipher, switched off") << "другой" << false << damaged;
        QTest::newRow("another cipher, a cipher on") << "другой" << true << damaged;
        QTest::newRow("an empty file") << "empty" << false << QStringLiteral("пуст: в нём нет проекта");
        QTest::newRow("a text file") << "text" << false << damaged;
    }
    void filesOpenOrSayWhy() {
        QFETCH(QString, writtenUnder);
        QFETCH(bool, switchOn);
        QFETCH(QString, expected);
        AppFixture f;
        App& a = *f.app;
        fillProject(f);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.morvcl");
        a.document().tree().select(a.document().tree().root());
        if (writtenUnder == "empty" || writtenUnder == "text") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(writtenUnder == "text" ? QByteArray("root:x:0:0:root:/root:/bin/bash\n")
                                             : QByteArray());
        } else {
            // The key is set directly, with encryption marked as off, because the panel offers no
            // way to write under an arbitrary built-in key.
            a.document().setKey(writtenUnder.toUtf8(), false);
            a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, file); });
            // The empty key restores the initial state, so the panel below decides alone which key
            // is active.
            a.document().setKey({}, false);
        }
        // Makes the project count as saved, so that isModified can show later whether a refused
        // open touched anything.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        confirmEncryption(a, QStringLiteral("секрет"), switchOn);
        QCOMPARE(a.mainWindow().action(QStringLiteral("encryptionAction"))->isChecked(), switchOn);
        // With the switch off the typed cipher has no effect and the built-in key stays active.
        QCOMPARE(a.store().activeKey(),
                 switchOn ? QStringLiteral("секрет").toUtf8() : QByteArray("kobatre_mw"));
        const QStringList before = snapshot(a);
        const int steps = a.document().history().size();
        // Opened from the window with the project node selected, and inserted
        // with a group selected.
        for (TObjectNode* x :
             {a.document().tree().root(), findNode(a.document().tree(), QStringLiteral("Группа_2"))}) {
            // Clears the message of the round before, or a second refusal without a message would
            // pass on the first one's text.
            a.WindowCommand(WindowCode::Error, QString());
            a.document().tree().select(x);
            accept(f, file);
            trigger(a, "openProjectDialogAction");
            if (expected.isEmpty()) {
                QCOMPARE(message(a), QString());
                QCOMPARE(a.document().fileName(), file);
                // The loop must end here: opening replaced the tree, so the second pointer in the
                // list refers to a node that no longer exists.
                break; // opened
            }
            QVERIFY2(message(a).contains(expected), qPrintable(message(a)));
            QCOMPARE(snapshot(a), before);
            // The history must not grow either; a refused file may not leave a step that undo
            // would stop at.
            QCOMPARE(a.document().history().size(), steps);
            QVERIFY(!a.document().isModified());
        }
    }

    // Encryption switched off on the panel: what is saved opens in the next run.
    void switchingEncryptionOffNeverStrandsAFile() {
        // Both programs use this folder as their home, so the second starts with the settings the
        // first one left.
        QTemporaryDir home, dir;
        const QString file = dir.filePath("p.morvcl");
        {
            AppFixture f({}, home.path());
            App& a = *f.app;
            f.add(Kind::Text, QStringLiteral("Текст"));
            // A cipher is typed and confirmed with the switch off. The save must then use the
            // built-in key, since the next run knows nothing of the typed one.
            confirmEncryption(a, QStringLiteral("секрет"), false);
            accept(f, file);
            trigger(a, "saveProjectAsAction");
            QCOMPARE(message(a), QString());
        }
        // The first program ended with its scope, so its settings are written and its file is
        // released before this one starts.
        AppFixture f({}, home.path());
        App& a = *f.app;
        a.WindowCommand(WindowCode::Hide);
        accept(f, file);
        trigger(a, "openProjectDialogAction");
        QCOMPARE(message(a), QString());
        QCOMPARE(a.document().fileName(), file);
        QCOMPARE(a.document().tree().root()->childCount(), 1);
    }

    void encryptionPanelRules() {
        AppFixture f;
        App& a = *f.app;
        a.store().EncryptionCommand(EncryptionCode::ShowPanel);
        const EncryptionControls p = encryptionPanel(a);
        QVERIFY(p.panel);
        QCOMPARE(a.auxiliaryWindow().currentPanel(), p.panel);
        // Two empty fields agree, so with the switch off "Ок" is available from the start: it
        // confirms that there is no encryption.
        QVERIFY(p.encryptionOkButton->isEnabled());
        QVERIFY(p.encryptionSwitch->isEnabled());
        p.cipherField->setText(QStringLiteral("abc"));
        p.cipherRepeatField->setText(QStringLiteral("abd"));
        // While the fields differ both controls are off, so encryption can be neither switched nor
        // confirmed with a mistyped cipher.
        QVERIFY(!p.encryptionOkButton->isEnabled());
        QVERIFY(!p.encryptionSwitch->isEnabled());
        p.cipherRepeatField->setText(QStringLiteral("abc"));
        QVERIFY(p.encryptionOkButton->isEnabled());
        QVERIFY(p.encryptionSwitch->isEnabled());
        p.cipherRepeatField->setText(QStringLiteral("ABC")); // case counts
        QVERIFY(!p.encryptionOkButton->isEnabled());
        p.cipherRepeatField->clear(); // a cleared repetition changes nothing
        QVERIFY(!p.encryptionOkButton->isEnabled());
        QVERIFY(!p.encryptionSwitch->isEnabled());
    }

    // "Ок" for every (switch, cipher, repetition), reached through the panel's
    // controls along three ways: the cipher typed first, the repetition typed
    // first, and both typed alike before the repetition is cleared and the
    // cipher edited. Switched on, only a non-empty cipher typed twice alike is
    // confirmed; switched off, the two fields must agree. The switch itself
    // is enabled exactly while they do.
    void encryptionOkFollowsTheFields_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("repetition");
        QTest::addColumn<bool>("ok");
        // The same eleven rows are made for all three ways, 33 in total, because the result may
        // depend on the final texts but not on the order in which they were typed.
        for (const char* way : {"cipher first", "repetition first", "after a match"}) {
            auto row = [&](const char* name, bool on, const char* cipher, const char* repetition, bool ok) {
                // The way is put last in the tag, after a comma and a space, where the test reads
                // it back.
                QTest::addRow("%s, %s", name, way)
                    << on << QString::fromUtf8(cipher) << QString::fromUtf8(repetition) << ok;
            };
            row("off, both empty", false, "", "", true);
            row("off, alike", false, "abc", "abc", true);
            // A missing repetition is a mismatch even with encryption off, so a half-filled form
            // is never confirmed.
            row("off, repetition empty", false, "abc", "", false);
            row("off, a typo", false, "abc", "abd", false);
            // The fields agree, but an empty cipher is no encryption, so agreement is not enough
            // while the switch is on.
            row("on, both empty", true, "", "", false);
            row("on, repetition empty", true, "abc", "", false);
            row("on, cipher empty", true, "", "abc", false);
            row("on, alike", true, "abc", "abc", true);
            row("on, alike in Cyrillic", true, "шифр", "шифр", true);
            row("on, case differs", true, "abc", "ABC", false);
            row("on, repetition short", true, "abc", "ab", false);
        }
    }
    void encryptionOkFollowsTheFields() {
        QFETCH(bool, on);
        QFETCH(QString, cipher);
        QFETCH(QString, repetition);
        QFETCH(bool, ok);
        // The row names contain commas themselves, so the last section is taken: "off, both empty,
        // cipher first" gives "cipher first".
        const QString way = QString::fromLatin1(QTest::currentDataTag()).section(QStringLiteral(", "), -1);
        AppFixture f;
        App& a = *f.app;
        a.store().EncryptionCommand(EncryptionCode::ShowPanel);
        const EncryptionControls p = encryptionPanel(a);
        // Setting ever longer beginnings runs the panel's rules on all the states in between: for
        // "abc" the field goes through "a", "ab" and "abc". A state that stuck along the way would
        // show in the final check.
        auto type = [](QLineEdit* e, const QString& text) {
            e->clear();
            for (qsizetype n = 1; n <= text.size(); ++n)
                e->setText(text.left(n)); // letter by letter, as typed
            QCOMPARE(e->text(), text);
        };
        // The switch has to be clicked before anything is typed, since it is disabled as soon as
        // the fields differ and a click would then do nothing.
        if (on)
            p.encryptionSwitch->click(); // both fields empty: the switch is enabled
        QCOMPARE(p.encryptionSwitch->isChecked(), on);
        if (way == QLatin1String("cipher first")) {
            type(p.cipherField, cipher);
            type(p.cipherRepeatField, repetition);
        } else if (way == QLatin1String("repetition first")) {
            type(p.cipherRepeatField, repetition);
            type(p.cipherField, cipher);
        } else {
            // The fields agree for a moment, so "Ок" is enabled once; what follows has to take
            // that back where the final texts do not allow it.
            type(p.cipherField, QStringLiteral("old"));
            type(p.cipherRepeatField, QStringLiteral("old"));
            QVERIFY(p.encryptionOkButton->isEnabled());
            type(p.cipherRepeatField, QString());
            type(p.cipherField, cipher);
            type(p.cipherRepeatField, repetition);
        }
        QCOMPARE(p.encryptionOkButton->isEnabled(), ok);
        // The switch depends on agreement alone. Both fields empty with the switch on leaves "Ок"
        // disabled but the switch enabled, so the user can still turn it off.
        QCOMPARE(p.encryptionSwitch->isEnabled(), cipher == repetition);
        // Called directly, the confirmation obeys the same rule.
        a.store().EncryptionCommand(EncryptionCode::Confirm);
        // The key is the cipher in UTF-8, so "шифр" becomes 8 bytes. With the switch off no key is
        // kept even though the confirmation is accepted.
        QCOMPARE(a.document().key(), ok && on ? cipher.toUtf8() : QByteArray());
        QCOMPARE(a.document().encryptionOn(), ok && on);
    }

    // The empty cipher cannot be confirmed while encryption is checked.
    void emptyCipherRefused() {
        AppFixture f;
        App& a = *f.app;
        const EncryptionControls p = encryptionPanel(a);
        QVERIFY(p.cipherField->text().isEmpty());
        QVERIFY(p.encryptionOkButton->isEnabled());
        // setChecked is used and not a click, so the state is reached whether or not the switch is
        // enabled.
        p.encryptionSwitch->setChecked(true);
        QVERIFY(!p.encryptionOkButton->isEnabled());
        a.store().EncryptionCommand(EncryptionCode::Confirm); // even called directly, nothing happens
        QVERIFY(a.document().key().isEmpty());
        QVERIFY(!a.document().encryptionOn());
        // Switching off lifts the refusal without any typing, because two empty fields are fine
        // when there is no encryption.
        p.encryptionSwitch->setChecked(false);
        QVERIFY(p.encryptionOkButton->isEnabled());
        p.encryptionOkButton->click();
        QCOMPARE(a.store().activeKey(), QByteArray("kobatre_mw")); // the built-in key, as at start
        QVERIFY(!a.mainWindow().action(QStringLiteral("encryptionAction"))->isChecked());
        // Emptying the cipher after the repetition was cleared disables "Ок" too.
        p.cipherField->setText(QStringLiteral("abc"));
        p.cipherRepeatField->setText(QStringLiteral("abc"));
        p.encryptionSwitch->setChecked(true);
        QVERIFY(p.encryptionOkButton->isEnabled());
        p.cipherRepeatField->clear();
        p.cipherField->clear();
        // The fields agree again, both empty, but the switch is still on, so the enabled state
        // from the earlier match must not come back.
        QVERIFY(!p.encryptionOkButton->isEnabled());
    }

    // Every truncation and thousands of flipped bytes: an error with nothing
    // changed, or a sound project; never a crash.
    void damagedFiles() {
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, QStringLiteral("Текст"));
        a.document().tree().select(a.document().tree().root());
        f.add(Kind::Group, QStringLiteral("Группа"));
        // Sits inside the group, so the damaged content has nesting and two kinds of visual
        // element to go wrong in.
        f.add(Kind::Square, QStringLiteral("Квадрат"));
        QTemporaryDir dir;
        const QString good = dir.filePath("good.morvcl");
        a.document().tree().select(a.document().tree().root());
        a.handle([&] { a.store().StorageCommand(StorageCode::WriteFile, good); });
        QFile gf(good);
        QVERIFY(gf.open(QIODevice::ReadOnly));
        // The plain content is what gets damaged later, since a changed byte in the encoded file
        // would be stopped by the container before the content is read.
        const QByteArray content = DecodeContainer(gf.readAll(), a.store().activeKey()).value();
        QVERIFY(!content.isEmpty());
        const QString bad = dir.filePath("bad.morvcl");
        // 0: rejected with nothing changed; 1: opened as a sound project; -1: neither.
        auto attempt = [&](const QByteArray& c) -> int {
            // Wraps the bytes in a container that decodes properly, so the reading of the project
            // content is what has to find the damage.
            QFile out(bad);
            if (!out.open(QIODevice::WriteOnly) ||
                out.write(EncodeContainer(c, a.store().activeKey(), 1)) < 0)
                return -1;
            out.close();
            // Taken anew for each attempt, because an earlier one may have been accepted and
            // replaced the project.
            const QStringList before = snapshot(a);
            a.WindowCommand(WindowCode::Error, QString());
            a.handle([&] { a.store().StorageCommand(StorageCode::OpenFile, bad); });
            const QString m = message(a);
            // With a message, the attempt counts as a rejection if the text is the one for damaged
            // files and the project is unchanged; another message or a partial change gives -1.
            if (!m.isEmpty())
                return m.startsWith(QStringLiteral("Файл проекта повреждён")) && snapshot(a) == before ? 0
                                                                                                       : -1;
            // Without a message the file was taken, so the tree has to hold together: consistent
            // links, an object on all nodes of a visual kind and none on the others.
            bool sound = linksConsistent(a.document().tree());
            a.document().tree().forEach(
                [&](TObjectNode* n) { sound = sound && isVisualKind(n->kind) == bool(n->object); });
            return sound ? 1 : -1;
        };
        // Silences Qt's log during the thousands of attempts, whose warnings about bad pictures
        // and the like would bury the result. The old handler is put back after the loop.
        QtMessageHandler old =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // The file itself cut short: its trailer is gone, so it does not decode.
        gf.seek(0);
        const QByteArray whole = gf.readAll();
        // Runs from the empty file to one byte short of the whole; the full length is left out
        // because it would open.
        for (qsizetype n = 0; n < whole.size(); ++n) {
            QFile out(bad);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(whole.first(n)) == n);
            out.close();
            const QStringList before = snapshot(a);
            a.WindowCommand(WindowCode::Error, QString());
            a.handle([&] { a.store().StorageCommand(StorageCode::OpenFile, bad); });
            QVERIFY(!message(a).isEmpty());
            QCOMPARE(snapshot(a), before);
        }
        // The content cut short inside a sound container.
        for (qsizetype n = 0; n < content.size(); ++n)
            QCOMPARE(attempt(content.first(n)), 0);
        // The fixed seed makes the same bytes change on every run, so a failure can be repeated.
        QRandomGenerator rng(6);
        int accepted = 0;
        for (int i = 0; i < 1000; ++i) {
            QByteArray d = content;
            // Replaces one byte with a random value. That value may equal the old one, or fall
            // into a text or a colour, so being accepted is a legal outcome.
            d[int(rng.bounded(int(d.size())))] = char(rng.bounded(256));
            const int r = attempt(d);
            QVERIFY(r >= 0);
            // r is 0 or 1 here, so the sum counts the accepted files.
            accepted += r;
        }
        qInstallMessageHandler(old);
        // If all were accepted, the reader would not be noticing damage at all.
        QVERIFY(accepted < 1000);
    }

    void duplicateThroughStream() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* g = f.add(Kind::Group, QStringLiteral("Группа"));
        a.document().tree().select(g);
        TObjectNode* t = f.add(Kind::Text, QStringLiteral("Текст"), QRect(10, 20, 30, 40));
        // Adding the text may have moved the selection, and WriteSubtree takes the selected node
        // with everything below it.
        a.document().tree().select(g);
        QByteArray stream;
        a.store().TransferCommand(StreamCode::WriteSubtree, stream);
        a.document().tree().select(g);
        // The copy goes next to the selected group, under the same parent, and becomes the root's
        // second child.
        a.store().TransferCommand(StreamCode::ReadAsSibling, stream);
        QCOMPARE(a.document().tree().root()->childCount(), 2);
        TObjectNode* copy = a.document().tree().root()->child(1);
        QCOMPARE(copy->text, g->text);
        QCOMPARE(copy->kind, Kind::Group);
        const QRect original = t->object->bounds();
        // A sibling copy is moved 10 pixels right and down so that it does not hide the original:
        // (10, 20) becomes (20, 30), and the size stays 30 by 40.
        QCOMPARE(copy->child(0)->object->bounds(), original.translated(10, 10));
        // The copy gets a name of its own, since two objects with one name could not be told
        // apart.
        QVERIFY(copy->child(0)->object->name != t->object->name);
        // ReadAsChild adds the subtree under InsertionParent.
        a.page().setInsertionParent(copy);
        // The same stream is read a second time; reading does not use it up.
        a.store().TransferCommand(StreamCode::ReadAsChild, stream);
        QCOMPARE(copy->childCount(), 2);
        // The copy now has its own text first and the added group second. Read as a child, the
        // text stays where the original was, without the shift.
        QCOMPARE(copy->child(1)->child(0)->object->bounds(), original);
    }

    void dumpCommand_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QString file = QStringLiteral(TEST_DATA_DIR "/groups.morvcl");
        // The exit codes are 0 for a printed project, 1 for a file that cannot be read or decoded,
        // and 2 for wrong arguments.
        QTest::newRow("initial key") << QStringList{file} << 0 << QString();
        // The file was written without a cipher, and a key given on the command line is used
        // strictly, with no falling back to the built-in ones.
        QTest::newRow("with a cipher")
            << QStringList{file, "--key", "abc"} << 1 << QStringLiteral("шифр не подходит к проекту");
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
        // The command writes to the process's own output streams, so both are sent to files for
        // the time of the call and read back afterwards.
        const QByteArray outName = dir.filePath("out").toLocal8Bit();
        const QByteArray errName = dir.filePath("err").toLocal8Bit();
        // Whatever the test program has buffered must go out now, or it would land in the files
        // and spoil the JSON.
        std::fflush(stdout);
        std::fflush(stderr);
        // Copies of the real descriptors, needed to undo the redirection.
        const int savedOut = dup(1), savedErr = dup(2);
        const int out = open(outName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        const int rc = runDumpCommand(args);
        // Flushes while the redirection still holds, so that text the command left in the buffers
        // reaches the files.
        std::fflush(stdout);
        std::fflush(stderr);
        // The streams are restored before any check runs, because Qt Test reports through the same
        // output.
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
            // On failure standard output stays empty, so a program reading it never gets half a
            // project.
            QVERIFY(printed.isEmpty());
            return;
        }
        QJsonParseError pe;
        const QJsonObject j = QJsonDocument::fromJson(printed, &pe).object();
        // The parse error is checked first among the fields: text that is not JSON gives an empty
        // object, and the later checks would then fail with misleading values.
        QCOMPARE(pe.error, QJsonParseError::NoError);
        QCOMPARE(j.value("title").toString(), QStringLiteral("Morvantile_CL"));
        QCOMPARE(j.value("elementName").toString(), QStringLiteral("Проект"));
        QCOMPARE(j.value("rightEdge").toInt(), 682);
        QCOMPARE(j.value("bottomEdge").toInt(), 434);
        QCOMPARE(j.value("detailScale").toInt(), 2);
        QCOMPARE(j.value("color").toInt(), 0xFFFFFF);
        QCOMPARE(j.value("backgroundVisible").toBool(), false);
        // A project without a background has an explicit null there and not an empty picture.
        QVERIFY(j.value("background").isNull());
        QCOMPARE(j.value("content").toObject().value("nodes").toArray().size(), 7);
    }

    void copyHelpers() {
        AppFixture f;
        App& a = *f.app;
        TPageObject s(ObjectClass::Shape), t(ObjectClass::Shape);
        // The place (1, 2) is not zero, so the check below can tell whether it was copied along
        // with the size.
        s.setBounds(QRect(1, 2, 30, 40));
        s.shape.brushColor = clRed;
        s.shape.penWidth = 4;
        s.shape.shape = TShapeType::stCircle;
        a.store().TransferCommand(TransferCode::CopyShapeStyle, s, t);
        QCOMPARE(t.bounds(), QRect(0, 0, 30, 40)); // the size, not the place
        QCOMPARE(t.shape.brushColor, clRed);
        QCOMPARE(t.shape.penWidth, 4);
        QCOMPARE(t.shape.shape, TShapeType::stCircle);
        TPageObject b(ObjectClass::Bevel), c(ObjectClass::Bevel);
        b.bevel.shape = TBevelShape::bsLeftLine;
        b.bevel.style = TBevelStyle::bsRaised;
        a.store().TransferCommand(TransferCode::CopyLineStyle, b, c);
        QCOMPARE(c.bevel.shape, TBevelShape::bsLeftLine);
        QCOMPARE(c.bevel.style, TBevelStyle::bsRaised);
        TPageObject p(ObjectClass::Image), q(ObjectClass::Image), empty(ObjectClass::Image);
        p.image.picture = decodePicture(QStringLiteral("TPortableNetworkGraphic"), pngBytes());
        // q starts out empty, so the bytes it holds afterwards can only be those of p.
        a.store().TransferCommand(TransferCode::CopyPicture, p, q);
        QCOMPARE(q.image.picture.data, p.image.picture.data);
        a.store().TransferCommand(TransferCode::CopyPicture, empty, q); // an empty picture is not copied
        QCOMPARE(q.image.picture.data, p.image.picture.data);
    }
};

// Starts the application object once for all tests, while the App under test is made anew by the
// fixtures inside them.
QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
