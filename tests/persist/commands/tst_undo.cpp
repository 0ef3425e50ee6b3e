// The edit history from the window: one press of "Отменить" undoes exactly
// the last thing the user did, "Вернуть" brings it back and is offered only
// when there is something to bring back, and the modified mark and the title
// follow the state on screen.
#include "AppFixture.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "app/MessagePanel.h"
#include "calendar/CalendarKinds.h"
#include "output/widgets/SheetArea.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/TextPanel.h"
#include "persist/CheckpointFolder.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"

#include <QAction>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

// How an element of one kind is placed, as the user places it.
struct Placement {
    // A plain function pointer, so a lambda stored here can capture nothing and must get the
    // program, the queued dialog answers and the page from the fixture it is handed.
    void (*place)(AppFixture& f);
};
// QTest keeps table columns as QVariant values, so addColumn<Placement> and QFETCH need the type
// registered; the macro has to stand outside any namespace and after the complete struct.
Q_DECLARE_METATYPE(Placement)

namespace {
// Runs a command through the window's named action, as a menu or button would, and settles before
// returning, so callers can compare the state straight away.
void trigger(App& a, const char* action) {
    a.mainWindow().action(QString::fromLatin1(action))->trigger();
    settle();
}
void undo(App& a) {
    trigger(a, "undoAction");
}
void redo(App& a) {
    trigger(a, "redoAction");
}
// Reads whether the action is enabled, so it tells what the user is offered, not what the history
// object holds.
bool canUndo(App& a) {
    return a.mainWindow().action("undoAction")->isEnabled();
}
bool canRedo(App& a) {
    return a.mainWindow().action("redoAction")->isEnabled();
}

// The message counts only while the auxiliary window is visible: text left in a closed window
// reads as empty. An empty result therefore means that no message is on screen.
QString message(App& a) {
    auto* panel = qobject_cast<MessagePanel*>(a.auxiliaryWindow().panel(QStringLiteral("messagePane")));
    return panel && a.auxiliaryWindow().isVisible() ? panel->message() : QString();
}

// Writes a 40x30 picture under a fixed name, so a second call for the same folder overwrites the
// first. The caller owns the folder and must keep it for as long as the file is needed.
QString pictureFile(const QString& dir) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(20, 120, 200));
    const QString path = dir + QStringLiteral("/p.png");
    QImageWriter(path).write(img);
    return path;
}

// Everything a project file stores about the elements: names, kinds and bounds.
QStringList state(App& a) {
    // Gives one line per node in tree order, so a changed order also makes two states differ. An
    // element reads like "name:kind 30,30 80x20 c255 'caption'". A change to anything else, such
    // as the font size, shows only when it also alters one of these values.
    QStringList out;
    a.document().tree().forEach([&](TObjectNode* n) {
        QString line = QStringLiteral("%1:%2").arg(n->text).arg(n->kind);
        // A node without an object adds just its text and kind.
        if (n->object) {
            const QRect r = n->object->bounds();
            // The caption goes in last: arg() replaces the lowest numbered marker left in the
            // string, so a "%1" typed by a user must not be there while later values are still to
            // come.
            line += QStringLiteral(" %1,%2 %3x%4 c%5 '%6'")
                        .arg(r.x())
                        .arg(r.y())
                        .arg(r.width())
                        .arg(r.height())
                        .arg(n->object->label.font.color)
                        .arg(n->object->label.caption);
        }
        out << line;
    });
    return out;
}

// The walk cannot be stopped, so the test for null keeps the first match while the remaining nodes
// are passed over. Returns null when the tree has no element of that kind.
TObjectNode* firstOfKind(App& a, TObjectKind kind) {
    TObjectNode* found = nullptr;
    a.document().tree().forEach([&](TObjectNode* n) {
        if (!found && n->kind == kind)
            found = n;
    });
    return found;
}

// A click on the element's row: it opens.
void click(App& a, TObjectNode* n) {
    // The command takes no node, it works on the selection, so the selection has to be made first.
    a.document().tree().select(n);
    a.page().ElementCommand(ElementCode::Open);
    settle();
}

// Builds the event as Qt itself delivers it. The button that caused the event is left for a press
// or release and none for a move; the buttons held afterwards are left for a press or move and
// none for a release.
void send(QWidget* w, QEvent::Type type, QPoint local) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), w->mapToGlobal(QPointF(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Drags the open element's frame by `by`, with the program idle between the moves.
void dragFrame(App& a, QPoint by) {
    // The pointer goes half of the way, then all of it. For a drag by (40, 25) the half is (20,
    // 13), as QPoint division rounds, so the moves arrive at (25, 18) and (45, 30) from a press at
    // (5, 5).
    QWidget* body = a.mainWindow().selectionFrame()->part(1);
    const QPoint grab(5, 5);
    send(body, QEvent::MouseButtonPress, grab);
    settle();
    send(body, QEvent::MouseMove, grab + by / 2);
    settle();
    send(body, QEvent::MouseMove, grab + by);
    settle();
    // Released at the point of the last move, so the release itself adds no distance.
    send(body, QEvent::MouseButtonRelease, grab + by);
    settle();
}

// Places one text, types its caption and saves under `file`. The caption goes to the text just
// placed, so nothing may change the selection between the two calls. The file choice is queued
// before the action is triggered, because the dialog takes its answer from that queue.
QString savedProject(AppFixture& f, const QString& file, const QString& caption) {
    App& a = *f.app;
    placeAt(f, Kind::Text, "Текст", QPoint(20, 20));
    a.mainWindow().textPanel()->setEditorText(caption);
    f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
    trigger(a, "saveProjectAsAction");
    return file;
}

// Opens a project in place of the current one. The root is selected first because the same action
// inserts the file into the current project when an element is selected, as the "insert" step of
// markAndTitleFollowTheState shows. When the current project is modified, the program asks first,
// and the caller still has to trigger the answer.
void open(AppFixture& f, const QString& file) {
    f.app->document().tree().select(f.app->document().tree().root());
    f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
    trigger(*f.app, "openProjectDialogAction");
}
} // namespace

// Every test starts its own program through AppFixture, so history positions and step counts never
// carry over from one test to the next.
class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void aFreshStartHasNothingToUndoOrRedo() {
        AppFixture f;
        QVERIFY(!canUndo(*f.app));
        QVERIFY(!canRedo(*f.app));
        QVERIFY(!f.app->document().isModified());
    }

    // clang-format off
    void placingIsOneStep_data() {
        // Each row places its element by the route that kind needs, and placingIsOneStep then
        // treats them alike. A new kind needs a row here and no change to the test body.
        QTest::addColumn<Placement>("placement");
        QTest::newRow("text") << Placement{[](AppFixture& f) { placeAt(f, Kind::Text, "Текст", QPoint(30, 30)); }};
        QTest::newRow("picture") << Placement{[](AppFixture& f) {
            // Static, so the folder and its picture outlive the lambda: the test undoes and redoes
            // the placement after the lambda has returned. A captured folder is no way out, since
            // a capturing lambda does not convert to the function pointer.
            static QTemporaryDir dir;
            f.dialogs->pictures.push_back(pictureFile(dir.path()));
            placeAt(f, Kind::Image, "Изображение", QPoint(30, 30));
        }};
        QTest::newRow("shape") << Placement{[](AppFixture& f) { placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(30, 30)); }};
        QTest::newRow("line") << Placement{[](AppFixture& f) { placeAt(f, Kind::FirstLine, "Линия", QPoint(30, 30)); }};
        QTest::newRow("calendar") << Placement{[](AppFixture& f) {
            // A calendar takes three calls: choosing the kind, clicking the page and accepting the
            // input. Together they must still count as one step.
            f.app->page().ChooseKindByMenuItem(CalendarKind::LinearYearVerticalExtended, QStringLiteral("Календарь"));
            f.app->page().PlaceClick(QPoint(5, 5));
            f.app->calendars().CalendarInputAccepted();
        }};
        QTest::newRow("group") << Placement{[](AppFixture& f) {
            // A group is made by its own command, with no click on the page.
            f.app->page().ChooseKindByMenuItem(Kind::Group, QStringLiteral("Группа"));
            f.app->page().GroupCommand(GroupCode::Create);
        }};
    }
    // clang-format on
    void placingIsOneStep() {
        QFETCH(Placement, placement);
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Text, "Текст", QPoint(200, 200)); // something to come back to
        settle();
        const QStringList before = state(a);
        placement.place(f);
        settle();
        const QStringList after = state(a);
        QVERIFY(after != before);
        // One undo has to land exactly on `before`. Had the placement recorded two steps, the undo
        // would stop halfway; had it recorded none, the undo would take away the first text
        // instead.
        undo(a);
        QCOMPARE(state(a), before);
        QVERIFY(canRedo(a));
        redo(a);
        QCOMPARE(state(a), after);
        // One redo brings the placement back whole, so nothing may be left to redo.
        QVERIFY(!canRedo(a));
    }

    // Opening a text, recolouring it and dragging it are two steps; clicking
    // elements is none.
    void eachEditIsOneStepAndClicksAreNone() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Text, "Текст", QPoint(30, 30));
        placeAt(f, Kind::Text, "Текст", QPoint(200, 30));
        settle();
        TObjectNode* first = firstOfKind(a, Kind::Text);
        const QStringList placed = state(a);
        // Clicks leave state() unchanged, so an unwanted step would not show there. The size of
        // the history gives it away.
        const int steps = a.document().history().size();
        for (int i = 0; i < 3; ++i) {
            click(a, first);
            click(a, a.document().tree().root());
        }
        QCOMPARE(a.document().history().size(), steps);
        QVERIFY(!canRedo(a));

        click(a, first);
        // The colour dialog's answer is queued before the command that asks for it. TColor keeps
        // red in its lowest byte, so 0x0000FF is red.
        f.dialogs->colors.push_back(TColor(0x0000FF));
        a.page().TextCommand(TextCode::ChooseTextColor);
        settle();
        const QStringList coloured = state(a);
        QVERIFY(coloured != placed);
        // dragFrame lets the program settle between its moves, so a step recorded at the halfway
        // point would make the next undo stop there instead of at `coloured`.
        dragFrame(a, QPoint(40, 25));
        const QStringList moved = state(a);
        QVERIFY(moved != coloured);

        // The history now runs placed, coloured, moved. Two undos and two redos walk it in both
        // directions and must meet the same three states.
        undo(a);
        QCOMPARE(state(a), coloured);
        undo(a);
        QCOMPARE(state(a), placed);
        redo(a);
        QCOMPARE(state(a), coloured);
        redo(a);
        QCOMPARE(state(a), moved);
        QVERIFY(!canRedo(a));
    }

    // Typing without a pause is one step, whatever the number of keys.
    void typingIsOneStepUntilAPause() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Text, "Текст", QPoint(30, 30));
        settle();
        const QStringList placed = state(a);
        // Each call sets the whole text, as the editor holds it after another key. The program
        // settles after each one, and still the three changes must join into one step.
        for (const char* text : {"П", "Пр", "При"}) {
            a.mainWindow().textPanel()->setEditorText(QString::fromUtf8(text));
            settle();
        }
        QCOMPARE(a.document().tree().selected()->object->label.caption, QStringLiteral("При"));
        // Goes straight back to the caption before the first key; stopping at "Пр" would mean that
        // a key had become a step of its own.
        undo(a);
        QCOMPARE(state(a), placed);
        redo(a);
        // After the redo the selection is on the project's root, not on the text, so the caption
        // below is looked up by kind. The null test turns a missing selection into a failed
        // comparison instead of a crash.
        QCOMPARE(a.document().tree().selected() ? a.document().tree().selected()->text : QString(),
                 QStringLiteral("Проект"));
        QCOMPARE(firstOfKind(a, Kind::Text)->object->label.caption, QStringLiteral("При"));
    }

    // A new change ends the redo range: redo never replaces newer work.
    void redoNeverDiscardsNewerWork() {
        AppFixture f;
        App& a = *f.app;
        f.app->page().ChooseKindByMenuItem(CalendarKind::LinearYearVerticalExtended,
                                           QStringLiteral("Календарь"));
        f.app->page().PlaceClick(QPoint(5, 5));
        f.app->calendars().CalendarInputAccepted();
        settle();
        placeAt(f, Kind::Text, "Текст", QPoint(400, 30));
        settle();
        // Deletes the text just placed. After the undo below, the step waiting for redo is this
        // deletion, so a redo that wrongly survived the newer work would show as a missing text.
        a.page().ElementCommand(ElementCode::Delete);
        settle();
        undo(a);
        QVERIFY(canRedo(a));
        // CalendarCommand works on the open element, so the calendar has to be opened before its
        // fonts are enlarged.
        click(a, firstOfKind(a, CalendarKind::LinearYearVerticalExtended));
        QVERIFY(canRedo(a)); // a click is no change
        for (int i = 0; i < 5; ++i) {
            a.calendars().CalendarCommand(CalendarCode::AllFontsBigger);
            settle();
        }
        const QStringList enlarged = state(a);
        QVERIFY(!canRedo(a));
        // Triggered although redo is not offered: it must leave the enlarged calendar untouched.
        redo(a);
        QCOMPARE(state(a), enlarged);
        // Asks only for a different state, because the test does not fix how many steps five
        // commands in a row make. One redo must still bring back the last of them.
        undo(a);
        QVERIFY(state(a) != enlarged);
        redo(a);
        QCOMPARE(state(a), enlarged);
    }

    // The mark and the title after each kind of change.
    void markAndTitleFollowTheState() {
        QTemporaryDir dir;
        const QString fileA = dir.filePath("a.morvcl"), fileB = dir.filePath("b.morvcl");
        {
            // The inner block ends this program before the one under test starts; fileB stays on
            // disk for it to open.
            AppFixture maker;
            savedProject(maker, fileB, "b");
        }
        AppFixture f;
        App& a = *f.app;
        // What the window should show after one action. `after` is the text printed when a check
        // fails, and an empty `file` stands for a project that has no file yet.
        struct Expect {
            const char* after;
            bool modified;
            QString file;
        };
        // Settles first, as some steps change the text without doing so. QVERIFY2 returns from the
        // lambda and not from the test, so after a failed check the later steps still run; the
        // first failure reported is the one to look at.
        auto check = [&](const Expect& e) {
            settle();
            QVERIFY2(a.document().isModified() == e.modified, e.after);
            QVERIFY2(a.mainWindow().statusText(1) == (e.modified ? "*" : ""), e.after);
            QVERIFY2(a.document().fileName() == e.file, e.after);
            const QString title = e.file.isEmpty() ? QStringLiteral("Morvantile_CL")
                                                   : QStringLiteral("Morvantile_CL: ") + e.file;
            QVERIFY2(a.mainWindow().windowTitle() == title, e.after);
        };
        check({"start", false, {}});
        savedProject(f, fileA, "a1"); // place, type, save
        check({"save", false, fileA});
        // The step undone is the typing, so the screen no longer matches the file: the mark comes
        // on while the file name stays.
        undo(a);
        check({"undo of a saved state", true, fileA});
        redo(a);
        check({"redo to the saved state", false, fileA});
        click(a, firstOfKind(a, Kind::Text));
        check({"a click", false, fileA});
        a.mainWindow().textPanel()->setEditorText("a2");
        check({"typing", true, fileA});
        open(f, fileB);
        QVERIFY(a.auxiliaryWindow().isVisible()); // a modified project is asked about first
        trigger(a, "discardChangesAction");       // "Не сохранять"
        check({"open", false, fileB});
        QCOMPARE(captionsShown(a), QStringList{"b"});
        // Dropping the changes did not drop them from the history: the undo brings back the
        // unsaved "a2" together with file A's name, and the mark comes on again.
        undo(a);
        check({"undo across the open", true, fileA});
        QCOMPARE(captionsShown(a), QStringList{"a2"});
        // One step further back the caption is "a1", which is what was saved, so the mark goes off
        // without any save.
        undo(a);
        check({"undo to the state A's file holds", false, fileA});
        // The first redo returns to "a2", the second crosses the open once more.
        redo(a);
        redo(a);
        check({"redo to B as opened", false, fileB});
        // With an element selected, the open action inserts the file's elements instead of
        // replacing the project. The project keeps B's name but no longer matches that file, so it
        // is modified.
        a.document().tree().select(firstOfKind(a, Kind::Text));
        f.dialogs->files.push_back(Dialogs::FileChoice{fileA, 1});
        trigger(a, "openProjectDialogAction");
        check({"insert", true, fileB});
        QCOMPARE(captionsShown(a), (QStringList{"b", "a1"}));
        trigger(a, "newProjectAction"); // "Новый проект" asks
        QVERIFY(a.auxiliaryWindow().isVisible());
        trigger(a, "discardChangesAction");
        check({"new", false, {}});
        QCOMPARE(captionsShown(a), QStringList{});
        // Returns to B with the inserted text, which was never saved, so B's name comes back with
        // the mark.
        undo(a);
        check({"undo of new", true, fileB});
    }

    // Each state keeps its own file: saving after an undo across an open
    // writes the state to the file it came from.
    void saveAfterUndoAcrossAnOpenWritesTheRightFile() {
        QTemporaryDir dir;
        const QString fileA = dir.filePath("a.morvcl"), fileB = dir.filePath("b.morvcl");
        {
            AppFixture maker;
            savedProject(maker, fileA, "a");
        }
        {
            AppFixture maker;
            savedProject(maker, fileB, "b");
        }
        QFile b(fileB);
        QVERIFY(b.open(QIODevice::ReadOnly));
        // B's exact bytes are kept for comparison, so even a save that left its captions alike
        // would be noticed.
        const QByteArray bBytes = b.readAll();
        b.close();
        AppFixture f;
        App& a = *f.app;
        open(f, fileA);
        click(a, firstOfKind(a, Kind::Text));
        a.mainWindow().textPanel()->setEditorText("a-edited");
        settle();
        open(f, fileB);
        trigger(a, "discardChangesAction"); // "Не сохранять"
        // Lands on A's edited text, and the document must name A's file again. No file choice is
        // queued for the save below, which relies on that name.
        undo(a);
        QCOMPARE(a.document().fileName(), fileA);
        a.WindowCommand(WindowCode::Save); // "Сохранить "
        QCOMPARE(captionsInFile(a, fileA), QStringList{"a-edited"});
        // Opened anew, so reading starts at the first byte of what is now on disk.
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), bBytes);
        QVERIFY(!a.document().isModified());
    }

    // A step whose checkpoint cannot be read is said, and the project and
    // the history stay where they were.
    void aDamagedCheckpointIsReported() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Text, "Текст", QPoint(30, 30));
        settle();
        placeAt(f, Kind::Text, "Текст", QPoint(200, 30));
        settle();
        const QStringList shown = state(a);
        const EditHistory& h = a.document().history();
        // The position counts from 0 and the files from 1: at position 2 the current step is file
        // 3, and file 2 is the one an undo reads.
        const int index = h.index();
        QFile damaged(a.history().checkpointFile(index)); // the step before the current one, numbered from 1
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(100, '\x05'));
        damaged.close();
        a.history().checkpointFolder().memory().clear(); // the file alone holds the step now
        undo(a);
        QVERIFY(message(a).contains("повреждена"));
        // The failed undo must change nothing: same elements, same position, undo still offered
        // and no redo offered, as no step was left.
        QCOMPARE(state(a), shown);
        QCOMPARE(h.index(), index);
        QVERIFY(canUndo(a));
        QVERIFY(!canRedo(a));
    }

    // Checkpoints are the run's own: a new cipher never locks them.
    void aNewCipherKeepsTheHistory() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Text, "Текст", QPoint(30, 30));
        settle();
        const QStringList placed = state(a);
        placeAt(f, Kind::Text, "Текст", QPoint(200, 30));
        settle();
        // Set after both steps were recorded, so the undo has to read a step from before the
        // change of key.
        a.document().setKey("новый шифр", true);
        undo(a);
        QVERIFY(message(a).isEmpty());
        QCOMPARE(state(a), placed);
    }

    // Undo, redo and opening a project leave the rulers as the user set them.
    void undoKeepsTheRulers() {
        AppFixture f;
        App& a = *f.app;
        QAction* rulers = a.mainWindow().action("rulersAction");
        // The action is a toggle, so it is triggered only when the rulers are on; either starting
        // setting ends with them off.
        if (rulers->isChecked())
            trigger(a, "rulersAction");
        QVERIFY(!rulers->isChecked());
        placeAt(f, Kind::Text, "Текст", QPoint(30, 30));
        settle();
        QVERIFY(!a.mainWindow().sheetArea()->rulersVisible());
        // The sheet and the action's check mark are separate, so the test looks at both: one could
        // change without the other.
        undo(a);
        QVERIFY(!a.mainWindow().sheetArea()->rulersVisible());
        redo(a);
        QVERIFY(!a.mainWindow().sheetArea()->rulersVisible());
        QVERIFY(!rulers->isChecked());
        // Nor does opening a project switch them on.
        QTemporaryDir dir;
        const QString file = dir.filePath("r.morvcl");
        // Saving first leaves the project unmodified, so the open that follows asks nothing.
        f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
        trigger(a, "saveProjectAsAction");
        open(f, file);
        QCOMPARE(a.document().fileName(), file);
        QVERIFY(!a.mainWindow().sheetArea()->rulersVisible());
        QVERIFY(!rulers->isChecked());
    }

private:
    // Captions in tree order. Nodes without an object are skipped, so an empty project gives an
    // empty list.
    static QStringList captionsShown(App& a) {
        QStringList out;
        a.document().tree().forEach([&](TObjectNode* n) {
            if (n->object)
                out << n->object->label.caption;
        });
        return out;
    }
};

// Makes a QApplication, which the windows need. The moc output is included below because the
// Q_OBJECT class is defined in this .cpp file and not in a header.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
