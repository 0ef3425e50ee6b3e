// A project's life from the window: new, open, save, the two prompts, closing,
// undo and redo through checkpoints, and the element clipboard.
#include "AppFixture.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "app/MessagePanel.h"
#include "app/PromptPanel.h"
#include "calendar/CalendarKinds.h"
#include "page/Units.h"
#include "page/widgets/TextPanel.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// An edit the routines make: `prepare` opens what it acts on, `edit` changes
// something a project file stores.
struct RoutineEdit {
    // Runs before the project is marked saved, so whatever it adds or opens does not count as the
    // change under test. Both members are plain function pointers, so only lambdas without
    // captures fit them.
    void (*prepare)(AppFixture& f);
    // Runs after the mark, so it alone must make the document modified. It takes nothing but the
    // fixture and finds its element through the tree's selection, which `prepare` leaves set.
    void (*edit)(AppFixture& f);
};
// Lets a RoutineEdit travel through a test data column as a QVariant. The macro specialises a
// template of Qt's own, so it has to stand at global scope, after the complete type and outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(RoutineEdit)

namespace {
// The element of `kind` added and opened for editing.
TPageObject& openNew(AppFixture& f, TObjectKind kind) {
    // The element is selected before the command because ElementCommand takes no element and acts
    // on the current selection.
    TObjectNode* n = f.add(kind, QStringLiteral("Элемент"), QRect(40, 40, 30, 30));
    f.app->document().tree().select(n);
    f.app->page().ElementCommand(ElementCode::Open);
    return *n->object;
}

// Reads the object of the selected node with no null check, so it may be called only after
// something with an object was selected, as openNew does.
TPageObject& openObject(AppFixture& f) {
    return *f.app->document().tree().selected()->object;
}

// A calendar of `kind` built at (1, 1) for the input panel's dates.
void buildCalendar(AppFixture& f, TObjectKind kind) {
    // The order is that of the user: the kind is chosen, the click gives the place, and accepting
    // the input panel builds the calendar there. The new calendar is then the selected element.
    f.app->page().ChooseKindByMenuItem(kind, QStringLiteral("Календарь"));
    f.app->page().PlaceClick(QPoint(1, 1));
    f.app->calendars().CalendarInputAccepted();
}
// Gives the text held by the message panel, or an empty string when there is no such panel. It
// does not look at whether the window is visible, so callers that care about that check it
// separately.
QString message(App& app) {
    auto* panel = qobject_cast<MessagePanel*>(app.auxiliaryWindow().panel(QStringLiteral("messagePane")));
    return panel ? panel->message() : QString();
}

// Queues an answer for the next file dialog, so it must come before the action that opens the
// dialog. An answer is used once; a dialog that finds the queue empty counts as cancelled, and
// several routines rely on that.
void accept(AppFixture& f, const QString& file) {
    f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
}

// Goes through the window's action rather than calling a command directly, so the wiring from menu
// to routine is exercised too.
void trigger(App& a, const char* action) {
    a.mainWindow().action(QString::fromLatin1(action))->trigger();
}

// Gives an empty string while the auxiliary window is hidden or has no panel, so one comparison
// with a prompt's name checks both that the window is up and which panel it shows.
QString shownPrompt(App& a) {
    return a.auxiliaryWindow().isVisible() && a.auxiliaryWindow().currentPanel()
               ? a.auxiliaryWindow().currentPanel()->objectName()
               : QString();
}

// Captions come in tree order. Nodes without an object are skipped; an object of another kind than
// text would still add its label's caption, so an exact comparison also shows that no other
// objects are present.
QStringList captionsShown(App& a) {
    QStringList out;
    a.document().tree().forEach([&](TObjectNode* n) {
        if (n->object)
            out << n->object->label.caption;
    });
    return out;
}

// The element whose name begins with `name` ("A" finds "A_1").
TObjectNode* nodeNamed(App& a, const QString& name) {
    // The underscore is part of the match, so "A" finds "A_1" but not "AB_1". The walk visits the
    // remaining nodes after a match, and the test on `found` keeps the first one.
    TObjectNode* found = nullptr;
    a.document().tree().forEach([&](TObjectNode* n) {
        if (!found && n->text.startsWith(name + QLatin1Char('_')))
            found = n;
    });
    // qFatal ends the whole program, so callers can use the result without a null check.
    if (!found)
        qFatal("no element named %s", qPrintable(name));
    return found;
}

// A click on the element's row: it becomes the open element.
void click(App& a, TObjectNode* n) {
    // Selection comes first, since opening acts on the selected node.
    a.document().tree().select(n);
    a.page().ElementCommand(ElementCode::Open);
}

// Types `text` into the open label's editor, as the user does.
void type(App& a, const QString& text) {
    // Needs a text element opened beforehand, because the editor works on the open one.
    a.mainWindow().textPanel()->setEditorText(text);
}

// A saved project with two labels A and B.
QString savedProjectWithTwoTexts(AppFixture& f, const QString& dir) {
    // Sets the captions "a0" and "b0" that later comparisons expect, saves through the ordinary
    // menu action and returns the path. The save uses one file dialog, so callers that count
    // dialogs take the count after this call.
    App& a = *f.app;
    TObjectNode* ta = f.add(Kind::Text, QStringLiteral("A"), QRect(10, 10, 40, 20));
    ta->object->label.caption = QStringLiteral("a0");
    // New elements are placed according to the selection. Going back to the root makes B a
    // neighbour of A.
    a.document().tree().select(a.document().tree().root());
    TObjectNode* tb = f.add(Kind::Text, QStringLiteral("B"), QRect(10, 50, 40, 20));
    tb->object->label.caption = QStringLiteral("b0");
    const QString file = dir + QStringLiteral("/two.morvcl");
    accept(f, file);
    trigger(a, "saveProjectAsAction");
    return file;
}
} // namespace

// Each routine builds its own AppFixture, and its own temporary folder where files matter, so
// routines can run alone or in another order. Qt Test calls a slot ending in _data first and then
// runs the slot of the same name once for each row. Dialog answers come from queues in the
// fixture, so no real dialog waits for a user.
class TestProjectLife : public QObject {
    Q_OBJECT

private slots:
    // A checkpoint that cannot be written is said once; the edit goes on and
    // the counters never name a missing file.
    void aCheckpointThatCannotBeWrittenIsReportedOnce() {
        QTemporaryDir home;
        const QString folder = home.path() + "/Morvantile_CL";
        QVERIFY(QDir().mkpath(folder));
        WritePreference(folder, "amaster.dat", preferenceText(false));
        // A folder cannot be created where a plain file has the same name, which makes writing
        // checkpoints fail on any platform without changing permissions. The file has to exist
        // before the fixture starts the program.
        QFile blocker(folder + "/chk_files"); // a file where the checkpoint folder would be made
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AppFixture f({}, home.path());
        App& a = *f.app;
        // The message is already there once the fixture is built, so the first checkpoint is
        // attempted during start-up.
        QVERIFY(message(a).startsWith("Точка отката не записана"));
        // Hiding the window gives the second failure a clean start: if it were reported again, the
        // window would come back and the check below would see it.
        a.WindowCommand(WindowCode::Hide);
        TObjectNode* t = f.add(Kind::Text, "Текст");
        a.history().HistoryCommand(HistoryCode::Checkpoint);
        QVERIFY(!a.auxiliaryWindow().isVisible()); // not said again
        // A failed checkpoint adds no entry, so undo has nothing to go back to and stays disabled,
        // while the modified mark is set independently of the history.
        QVERIFY(a.document().history().isEmpty());
        QVERIFY(a.document().isModified()); // the edit counts all the same
        QVERIFY(!a.mainWindow().action("undoAction")->isEnabled());
        a.document().tree().select(t);
        a.page().ElementCommand(ElementCode::Open);
        QVERIFY(!a.mainWindow().textPanel()->isHidden()); // the text opens all the same
    }

    // Opening over a modified project asks first, from "Открыть" and from
    // Ctrl+O alike; the chosen file opens once the user chose not to save.
    void openOnAModifiedProjectAsksFirst_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Открыть") << "openProjectAction";
        QTest::newRow("Ctrl+O") << "openProjectDialogAction";
    }
    void openOnAModifiedProjectAsksFirst() {
        QFETCH(QString, action);
        QTemporaryDir dir;
        QString file;
        {
            // The maker lives in its own block so that it is gone before the next fixture starts.
            // While it lived it would still hold the file open, and the second program would be
            // told so, as twoProgramsOneFile shows.
            AppFixture maker;
            file = savedProjectWithTwoTexts(maker, dir.path());
        }
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, "Текст");
        // With an element selected, Ctrl+O inserts the file into that element. Selecting the root
        // makes it replace the project, which is the case that has to ask.
        a.document().tree().select(a.document().tree().root());
        QVERIFY(a.document().isModified());
        const QStringList before = outlineOf(a.document().tree());
        // A cancelled dialog changes nothing and asks nothing.
        trigger(a, qPrintable(action));
        QVERIFY(!a.auxiliaryWindow().isVisible());
        QCOMPARE(outlineOf(a.document().tree()), before);
        // The first attempt had no answer queued and so was cancelled. With a file queued the
        // prompt appears, which shows the order: the file dialog comes first, the question after
        // it.
        accept(f, file);
        trigger(a, qPrintable(action));
        QCOMPARE(shownPrompt(a), QString("changedPrompt"));
        // The same prompt panel serves opening and starting a new project. The pending number
        // tells them apart: 4 here, 5 in newProjectSavesToItsFileWithoutAsking.
        QCOMPARE(a.run.pendingPrompt, 4);
        QCOMPARE(outlineOf(a.document().tree()), before);
        // "Отмена" hides the prompt and changes nothing else.
        trigger(a, "cancelExitAction");
        QVERIFY(!a.auxiliaryWindow().isVisible());
        QCOMPARE(outlineOf(a.document().tree()), before);
        QVERIFY(a.document().isModified());
        // "Не сохранять" opens the chosen file.
        accept(f, file);
        // The earlier answer was used up by the round that ended in cancel, so the file had to be
        // queued once more.
        trigger(a, qPrintable(action));
        trigger(a, "discardChangesAction");
        QVERIFY(!a.auxiliaryWindow().isVisible());
        // Only the captions of the file remain. The label added at the beginning is gone, so the
        // file replaced the project and was not merged into it.
        QCOMPARE(captionsShown(a), (QStringList{"a0", "b0"}));
        QCOMPARE(a.document().fileName(), file);
        QVERIFY(!a.document().isModified());
    }

    // Escape on the auxiliary window cancels: a prompt as "Отмена" does, a
    // message by closing it.
    void escapeCancelsThePromptAndClosesMessages() {
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, "Текст");
        QVERIFY(a.document().isModified());
        const QStringList before = outlineOf(a.document().tree());
        trigger(a, "newProjectAction"); // "Новый проект"
        QCOMPARE(shownPrompt(a), QString("changedPrompt"));
        // The key goes straight to the auxiliary window, so the result does not depend on which
        // window the desktop has made active.
        QTest::keyClick(&a.auxiliaryWindow(), Qt::Key_Escape);
        QVERIFY(!a.auxiliaryWindow().isVisible());
        QCOMPARE(outlineOf(a.document().tree()), before);
        QVERIFY(a.document().isModified());
        // Cancelling must not fall through to a save, which for a project without a name would
        // have opened a file dialog.
        QCOMPARE(f.dialogs->asked, 0);
        // A message has no action waiting behind it, so here Escape has nothing to call off and
        // just hides the window.
        a.WindowCommand(WindowCode::Error, QStringLiteral("Ошибка"));
        QVERIFY(a.auxiliaryWindow().isVisible());
        QTest::keyClick(&a.auxiliaryWindow(), Qt::Key_Escape);
        QVERIFY(!a.auxiliaryWindow().isVisible());
    }

    // Two programs with one file: the second is told that the first has it
    // open, and its save asks before writing over what the first saved.
    void twoProgramsOneFile() {
        QTemporaryDir dir;
        QString file;
        {
            AppFixture maker;
            file = savedProjectWithTwoTexts(maker, dir.path());
        }
        // Two App objects in one process play the two programs. They have separate documents and
        // dialog queues and share nothing here but the file on disk.
        AppFixture first, second;
        // The order matters: `first` opens the file before `second`, so the notice is expected in
        // the second one only.
        for (AppFixture* f : {&first, &second}) {
            f->app->document().tree().select(f->app->document().tree().root());
            accept(*f, file);
            trigger(*f->app, "openProjectDialogAction");
            QCOMPARE(f->app->document().fileName(), file); // opened either way
        }
        QVERIFY(!first.app->auxiliaryWindow().isVisible());
        QVERIFY(message(*second.app).contains("открыт в другой программе"));
        // Writing the caption directly bypasses the editing routines, so objectsChanged must
        // follow. It is that notice which marks the document modified.
        auto edit = [](App& a, const char* name, const QString& caption) {
            TObjectNode* n = nodeNamed(a, name);
            n->object->label.caption = caption;
            a.document().objectsChanged(n);
        };
        // Reads the file afresh at each call, to compare what is on disk before and after the
        // second program's attempts.
        auto bytes = [&] {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        edit(*first.app, "A", "первая программа");
        first.app->WindowCommand(WindowCode::Save);
        // Nobody else has written the file since the first program opened it, so its save has
        // nothing to ask about.
        QVERIFY(first.dialogs->questions.isEmpty());
        const QByteArray firstSaved = bytes();
        QCOMPARE(captionsInFile(*first.app, file), (QStringList{"первая программа", "b0"}));

        edit(*second.app, "B", "вторая");
        // No choice is queued, so the question counts as cancelled. The file must keep the first
        // program's bytes, and the second document must stay modified so that its edit is not
        // taken for saved.
        second.app->WindowCommand(WindowCode::Save); // cancelled
        QCOMPARE(second.dialogs->questions.size(), 1);
        QVERIFY(second.dialogs->questions.first().startsWith("Файл изменён другой программой"));
        QCOMPARE(bytes(), firstSaved);
        QVERIFY(second.app->document().isModified());

        const QString elsewhere = dir.filePath("elsewhere.morvcl");
        // Answers to questions and answers to file dialogs have separate queues. This save needs
        // both: choice 1 for the question, then a name for the dialog it leads to.
        second.dialogs->choices.push_back(1); // "Сохранить в другом файле"
        accept(second, elsewhere);
        second.app->WindowCommand(WindowCode::Save);
        QCOMPARE(bytes(), firstSaved);
        // The second program still has "a0", the caption it read at opening. The first program's
        // text is not merged in, and each file holds one program's state.
        QCOMPARE(captionsInFile(*second.app, elsewhere), (QStringList{"a0", "вторая"}));
        QCOMPARE(second.app->document().fileName(), elsewhere);
        QVERIFY(!second.app->document().isModified());
    }

    void newProjectSavesToItsFileWithoutAsking() {
        QTemporaryDir dir;
        AppFixture f;
        App& a = *f.app;
        const QString file = savedProjectWithTwoTexts(f, dir.path());
        QCOMPARE(a.mainWindow().windowTitle(), "Morvantile_CL: " + file);
        a.document().tree().select(nodeNamed(a, "A"));
        a.page().ElementCommand(ElementCode::Delete);
        QVERIFY(a.document().isModified());
        // Saving the project above has already used a dialog, so the count is remembered and
        // compared instead of being expected to be zero.
        const int asked = f.dialogs->asked;
        trigger(a, "newProjectAction");
        QCOMPARE(shownPrompt(a), QString("changedPrompt"));
        QCOMPARE(a.run.pendingPrompt, 5);
        // Saves and then carries out the waiting command. As the file name is known no dialog may
        // open, and the file is checked for the deletion: A is gone and "b0" is left.
        trigger(a, "saveAndContinueAction");
        QCOMPARE(f.dialogs->asked, asked);
        QCOMPARE(captionsInFile(a, file), QStringList{"b0"});
        QCOMPARE(outlineOf(a.document().tree()), QStringList{"Проект"});
        QCOMPARE(a.mainWindow().windowTitle(), QString("Morvantile_CL"));
        // A new project must forget the old name, otherwise the next save would write an empty
        // project over the file just saved.
        QVERIFY(a.document().fileName().isEmpty());
        QVERIFY(!a.document().isModified());
        QVERIFY(!a.auxiliaryWindow().isVisible());
    }

    void closingANeverSavedModifiedProject_data() {
        QTest::addColumn<bool>("acceptName");
        QTest::newRow("a name is given") << true;
        QTest::newRow("the dialog is cancelled") << false;
    }
    void closingANeverSavedModifiedProject() {
        QFETCH(bool, acceptName);
        QTemporaryDir dir;
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        TObjectNode* text = f.add(Kind::Text, "Текст");
        text->object->label.caption = "saved";
        a.document().objectsChanged(text);
        // close() returns false when the window refuses the close event. The refusal keeps the
        // program alive while the prompt waits for an answer.
        QVERIFY(!a.mainWindow().close());
        QCOMPARE(shownPrompt(a), QString("savingPrompt"));
        auto* prompt = qobject_cast<PromptPanel*>(a.auxiliaryWindow().panel("savingPrompt"));
        // The cast gives null when the panel is missing or of another class. The check ends the
        // routine before the lines below use the pointer.
        QVERIFY(prompt && !prompt->sheetPicture().isNull());
        // The prompt's picture has the sheet's own width and height, so it shows the page
        // unscaled.
        QCOMPARE(prompt->sheetPicture().size(),
                 QSize(a.document().sheet().width(), a.document().sheet().height()));
        // No file name yet: "Сохранить в другом файле" is not offered.
        QVERIFY(prompt->findChild<QToolButton*>("saveThenCloseAsActionButton")->isHidden());
        const QString file = dir.filePath("closed.morvcl");
        // In the other row nothing is queued, so the save dialog that opens next is cancelled.
        if (acceptName)
            accept(f, file);
        trigger(a, "saveAndCloseAction");
        QCOMPARE(f.dialogs->asked, 1);
        // A cancelled dialog leaves the prompt up, to choose again.
        QCOMPARE(a.auxiliaryWindow().isVisible(), !acceptName);
        // The window closes only if the save went through. A cancelled dialog must neither end the
        // program nor leave a file behind.
        QCOMPARE(a.mainWindow().isVisible(), !acceptName);
        QCOMPARE(QFile::exists(file), acceptName);
        if (acceptName)
            QCOMPARE(captionsInFile(a, file), QStringList{"saved"});
    }

    void saveAsAnotherFileIsOfferedOnlyWithAFileName() {
        QTemporaryDir dir;
        AppFixture f;
        App& a = *f.app;
        savedProjectWithTwoTexts(f, dir.path());
        nodeNamed(a, "A")->object->label.caption = "changed";
        a.document().objectsChanged(nodeNamed(a, "A"));
        QVERIFY(a.document().isModified());
        a.WindowCommand(WindowCode::SavingPrompt);
        // isHidden tells whether the button itself was hidden, whatever its parents do, so it can
        // be asked of a panel that is not on screen.
        auto* saving = a.auxiliaryWindow().panel("savingPrompt");
        QVERIFY(!saving->findChild<QToolButton*>("saveThenCloseAsActionButton")->isHidden());
        a.WindowCommand(WindowCode::ChangedPromptNew);
        QVERIFY(!a.auxiliaryWindow()
                     .panel("changedPrompt")
                     ->findChild<QToolButton*>("saveThenContinueAsActionButton")
                     ->isHidden());
    }

    void closingEndsTheProgramWhateverTheOtherWindowShows() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        // Nothing has been edited, so closing has nothing to ask. The about panel in the other
        // window must not be taken for a prompt that holds the program open.
        a.WindowCommand(WindowCode::About); // the about panel
        QVERIFY(a.auxiliaryWindow().isVisible());
        QVERIFY(a.mainWindow().close());
        // By default Qt ends the application when its last visible window closes, so an auxiliary
        // window left open would keep the program running.
        QVERIFY(!a.auxiliaryWindow().isVisible());
    }

    void exitWithoutSavingEndsAfterThePrompt() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        f.add(Kind::Text, "Текст");
        QVERIFY(a.document().isModified());
        QVERIFY(!a.mainWindow().close());
        // The second attempt must pass without asking again, although the project is still
        // modified when the action is triggered.
        trigger(a, "exitWithoutSavingAction");
        QVERIFY(!a.mainWindow().isVisible());
        QVERIFY(!a.auxiliaryWindow().isVisible());
    }

    void saveACopyChangesNothingOfTheProject() {
        QTemporaryDir dir;
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, "Текст");
        QVERIFY(a.document().isModified());
        const QString copy = dir.filePath("copy.MorvDv");
        accept(f, copy);
        trigger(a, "saveProjectCopyAction");
        QVERIFY(QFile::exists(copy));
        // A copy does not become the project's file. The title, the empty name and the modified
        // mark all stay, so closing still asks to save the project itself.
        QCOMPARE(a.mainWindow().windowTitle(), QString("Morvantile_CL"));
        QVERIFY(a.document().fileName().isEmpty());
        QVERIFY(a.document().isModified());
    }

    void saveFromTheFileMenuUsesTheKnownName() {
        QTemporaryDir dir;
        AppFixture f;
        App& a = *f.app;
        const QString file = savedProjectWithTwoTexts(f, dir.path());
        nodeNamed(a, "A")->object->label.caption = "changed";
        a.document().objectsChanged(nodeNamed(a, "A"));
        // Taken after the set-up has used its one dialog. An unchanged count afterwards shows that
        // the save went to the known name.
        const int asked = f.dialogs->asked;
        a.WindowCommand(WindowCode::Save);
        QCOMPARE(f.dialogs->asked, asked);
        QCOMPARE(captionsInFile(a, file), (QStringList{"changed", "b0"}));
        QVERIFY(!a.document().isModified());
    }

    // Ctrl+O with an element selected: its file goes into that element.
    void openWithAnElementSelectedInserts() {
        QTemporaryDir dir;
        QString file;
        {
            AppFixture maker;
            file = savedProjectWithTwoTexts(maker, dir.path());
        }
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, "Группа");
        a.document().tree().select(group);
        accept(f, file);
        trigger(a, "openProjectDialogAction");
        // The two labels of the file become children of the group, and the project keeps its own
        // name, here none. Taking over the file's name would make the next save write the whole
        // project over the inserted file.
        QCOMPARE(group->childCount(), 2);
        QVERIFY(a.document().fileName().isEmpty());
        QCOMPARE(a.mainWindow().windowTitle(), QString("Morvantile_CL"));
        // The inserted elements are in no file yet: closing must ask.
        QVERIFY(a.document().isModified());
        // Field 1 of the status bar shows "*" while the document is modified and is empty
        // otherwise.
        QCOMPARE(a.mainWindow().statusText(1), QStringLiteral("*"));
    }

    // A file that fails to open leaves the open project as it was, and its
    // file name: "Сохранить " then writes where the project came from.
    void aFailedOpenLeavesTheProjectAsItWas_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("another cipher") << "key";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("not a project") << "text";
    }
    void aFailedOpenLeavesTheProjectAsItWas() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        AppFixture f;
        App& a = *f.app;
        const QString good = savedProjectWithTwoTexts(f, dir.path());
        const QString bad = dir.filePath("bad.morvcl");
        if (kind == "key") {
            // A well-formed container written with a key other than the project's, so reading gets
            // past the container's form and fails at its content. The other two rows are no
            // containers at all.
            WriteContainer(bad, QByteArray(200, 'x'), QByteArray("другой шифр"), 1);
        } else {
            QFile out(bad);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(kind == "damaged" ? QByteArray(300, '\x07') : QByteArray("просто текст\r\n"));
        }
        // The state is recorded before the attempt, so that tree, title and number of history
        // steps can be compared one by one afterwards.
        const QStringList tree = outlineOf(a.document().tree());
        const QString title = a.mainWindow().windowTitle();
        const int steps = a.document().history().size();
        accept(f, bad);
        // Selects the root so that the open would replace the whole project, the case in which a
        // half-done load could do the most harm.
        a.document().tree().select(a.document().tree().root());
        trigger(a, "openProjectDialogAction");
        QVERIFY(a.auxiliaryWindow().isVisible());
        QVERIFY(!message(a).isEmpty());
        QCOMPARE(a.document().fileName(), good);
        QCOMPARE(a.mainWindow().windowTitle(), title);
        QCOMPARE(outlineOf(a.document().tree()), tree);
        QCOMPARE(a.document().history().size(), steps);
        // Read after the failed open and compared at the end, to show that the save which follows
        // goes to the good file and leaves this one alone.
        const QByteArray badBytes = [&] {
            QFile in(bad);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        nodeNamed(a, "A")->object->label.caption = "after";
        a.document().objectsChanged(nodeNamed(a, "A"));
        a.WindowCommand(WindowCode::Save);
        QCOMPARE(captionsInFile(a, good), (QStringList{"after", "b0"}));
        QFile in(bad);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), badBytes);
    }

    void startUpOpensTheFileOfTheCommandLine_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a project") << "good";
        QTest::newRow("another cipher") << "key";
        QTest::newRow("damaged") << "damaged";
    }
    void startUpOpensTheFileOfTheCommandLine() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString file;
        {
            AppFixture maker;
            file = savedProjectWithTwoTexts(maker, dir.path());
        }
        // The file is overwritten after the maker has gone, so the path is the one a project was
        // saved to and just the content is wrong.
        if (kind == "key")
            WriteContainer(file, QByteArray(200, 'x'), QByteArray("другой шифр"), 1);
        if (kind == "damaged") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(300, '\x07'));
        }
        // The arguments follow the usual convention: the program's name first, then the file to
        // open.
        AppFixture f({"morvantile", file});
        App& a = *f.app;
        // Holds for each row: neither a loaded file nor a failed one counts as an edit, so closing
        // right after start-up does not ask.
        QVERIFY(!a.document().isModified());
        if (kind == "good") {
            QCOMPARE(a.mainWindow().windowTitle(), "Morvantile_CL: " + file);
            QCOMPARE(a.document().fileName(), file);
            QCOMPARE(captionsShown(a), (QStringList{"a0", "b0"}));
            QCOMPARE(a.document().history().size(), 1); // the history begins at the file
            QVERIFY(!a.mainWindow().action("undoAction")->isEnabled());
        } else {
            QCOMPARE(a.mainWindow().windowTitle(), QString("Morvantile_CL"));
            QVERIFY(a.document().fileName().isEmpty());
            // After a failure the program goes on with an empty project, just the root, and
            // without the name of the file, so a save cannot overwrite it.
            QCOMPARE(outlineOf(a.document().tree()), QStringList{"Проект"});
            QVERIFY(a.auxiliaryWindow().isVisible());
            QVERIFY(!message(a).isEmpty());
        }
    }

    void aSettingsFolderThatCannotBeWrittenDoesNotStopStartUp() {
        QTemporaryDir home;
        // The settings folder is a file: nothing can be written inside it.
        QFile blocker(home.path() + "/Morvantile_CL");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AppFixture f({}, home.path());
        App& a = *f.app;
        // Start-up went on to the bars and the first hint.
        QVERIFY(a.mainWindow().statusBar()->isVisibleTo(&a.mainWindow()));
        QVERIFY(!a.mainWindow().hintLabel()->text().isEmpty());
        QVERIFY(a.auxiliaryWindow().isVisible());
        QVERIFY(!message(a).isEmpty());
    }

    // --- the element clipboard ---

    void pasteIsOfferedAfterTheFirstCutOrCopy() {
        AppFixture f;
        App& a = *f.app;
        QAction* paste = a.mainWindow().action("pasteElementAction");
        QVERIFY(!paste->isEnabled());
        // Copying with the root selected must leave the clipboard empty, and paste stays disabled
        // because there would be nothing to insert.
        a.document().tree().select(a.document().tree().root());
        a.store().StorageCommand(StorageCode::Copy); // the project node is never copied
        QVERIFY(!paste->isEnabled());
        QVERIFY(a.store().elementClipboard().isEmpty());
        click(a, f.add(Kind::Text, "Текст"));
        trigger(a, "copyElementAction");
        QVERIFY(paste->isEnabled());
    }

    // After a calendar is built it is the selected element; a paste still
    // lands beside it, never among its months.
    void pasteNeverLandsInACalendar() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* text = f.add(Kind::Text, "Текст");
        click(a, text);
        trigger(a, "copyElementAction"); // "Копировать"
        buildCalendar(f, CalendarKind::LinearYearVerticalExtended);
        TObjectNode* calendar = a.document().tree().root()->lastChild();
        QVERIFY(isCalendarKind(calendar->kind));
        // Opening a month puts the insertion place inside the calendar. That is the hardest case
        // for the paste, which has to go up to the calendar's parent.
        click(a, calendar->child(1));     // a month group
        trigger(a, "pasteElementAction"); // "Вставить"
        // A paste selects what it inserted, so the selection leads to the new element. Comparing
        // it with `text` rules out that the original was merely still selected.
        TObjectNode* pasted = a.document().tree().selected();
        QVERIFY(pasted && pasted != text && pasted->kind == Kind::Text);
        QCOMPARE(pasted->parent(), a.document().tree().root());
    }

    void aCopiedGroupPastesAsOftenAsWanted() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, "Группа");
        f.add(Kind::Rectangle, "Прямоугольник", QRect(1, 2, 30, 10));
        // Selecting the group again before each further add keeps the new element inside it, so
        // the group ends with three children.
        a.document().tree().select(group);
        f.add(Kind::Ellipse, "Эллипс", QRect(40, 50, 20, 20));
        a.document().tree().select(group);
        f.add(Kind::Image, "Изображение", QRect(70, 80, 10, 10));
        click(a, group);
        trigger(a, "copyElementAction");
        // Opening the group made it the place of insertion. Without this line the copy would go
        // into the group it came from instead of beside it.
        a.page().setInsertionParent(a.document().tree().root());
        // Clears the modified mark left by building the group, so the check after the paste tests
        // the paste alone.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        trigger(a, "pasteElementAction");
        QVERIFY(a.document().isModified());
        a.page().setInsertionParent(a.document().tree().root());
        trigger(a, "pasteElementAction");
        QCOMPARE(a.document().tree().root()->childCount(), 3);
        QStringList names;
        // Each paste stands one step further off the original.
        const int step = CmToPx(0.3, a.document().pixelsPerCm());
        // Index 0 is the original, which has not moved; 1 and 2 are the pastes. If a step were 12
        // pixels, the rectangle from (1, 2) would stand at (13, 14) in the first copy and at (25,
        // 26) in the second.
        for (int g = 0; g < 3; ++g) {
            TObjectNode* copy = a.document().tree().root()->child(g);
            QCOMPARE(copy->childCount(), 3);
            QCOMPARE(copy->child(0)->object->bounds(), QRect(1, 2, 30, 10).translated(g * step, g * step));
            QCOMPARE(copy->child(1)->object->bounds(), QRect(40, 50, 20, 20).translated(g * step, g * step));
            QCOMPARE(copy->child(2)->object->bounds(), QRect(70, 80, 10, 10).translated(g * step, g * step));
            for (int i = 0; g > 0 && i < 3; ++i)
                names << copy->child(i)->object->name;
        }
        names.removeDuplicates();
        // Two copies of three children give six names, and the count stays six only if none
        // repeats. The original's names are left out by g > 0.
        QCOMPARE(names.size(), 6); // every pasted object has a name of its own
        QVERIFY(names.first().startsWith("ID"));
        QCOMPARE(a.document().tree().selected(), a.document().tree().root()->child(2));
    }

    void cutThenPasteRestoresAtTheOldPlace() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* s = f.add(Kind::Square, "Квадрат", QRect(30, 40, 20, 20));
        f.add(Kind::Text, "Текст");
        const QString oldName = s->object->name;
        click(a, s);
        trigger(a, "cutElementAction");
        // The count includes the root: after the cut, the root and the text are left.
        QCOMPARE(a.document().tree().count(), 2);
        a.page().setInsertionParent(a.document().tree().root());
        trigger(a, "pasteElementAction");
        TObjectNode* back = a.document().tree().root()->child(1);
        QCOMPARE(back->kind, Kind::Square);
        // Unlike a paste after a copy, the first paste after a cut is not shifted, since the
        // original no longer stands there. The object still gets a new name.
        QCOMPARE(back->object->bounds(), QRect(30, 40, 20, 20));
        QVERIFY(back->object->name != oldName);
    }

    void duplicateMovesTheWholeCalendarAndLeavesTheClipboard() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* day = f.addCalendarLabel(QRect(100, 100, 20, 10));
        // The label lies in a month and the month in the calendar, so two steps up lead to the
        // whole calendar.
        TObjectNode* calendar = day->parent()->parent();
        a.document().tree().select(a.document().tree().root());
        TObjectNode* text = f.add(Kind::Text, "Текст", QRect(5, 5, 10, 10));
        click(a, text);
        trigger(a, "copyElementAction");
        click(a, calendar);
        trigger(a, "duplicateElementAction");
        // The root's children are now the calendar at 0, the text at 1 and the duplicate at 2. The
        // paste below becomes number 3.
        TObjectNode* copy = a.document().tree().root()->child(2);
        QCOMPARE(copy->kind, calendar->kind);
        const int step = CmToPx(0.3, a.document().pixelsPerCm());
        // The shift must reach the day labels two levels down, because each object holds its own
        // bounds and moving the outer node would not move them.
        QCOMPARE(copy->child(0)->child(0)->object->bounds(), QRect(100, 100, 20, 10).translated(step, step));
        QCOMPARE(day->object->bounds(), QRect(100, 100, 20, 10));
        // A paste still inserts the copied text, one step off it.
        a.page().setInsertionParent(a.document().tree().root());
        trigger(a, "pasteElementAction");
        QCOMPARE(a.document().tree().root()->child(3)->kind, Kind::Text);
        // One step, not two: the duplicate neither replaces the copied text nor counts as a paste
        // of it.
        QCOMPARE(a.document().tree().root()->child(3)->object->bounds(),
                 text->object->bounds().translated(step, step));
    }

    void aShortCopyAfterALongOnePastesOnlyItself() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, "Группа");
        // The group and its five labels put six elements on the clipboard. The later copy has just
        // one, so anything left over from the first would raise the count by more than one.
        for (int i = 0; i < 5; ++i) {
            a.document().tree().select(group);
            f.add(Kind::Text, "Текст");
        }
        click(a, group);
        trigger(a, "copyElementAction");
        a.document().tree().select(a.document().tree().root());
        TObjectNode* single = f.add(Kind::Ellipse, "Эллипс");
        click(a, single);
        trigger(a, "copyElementAction");
        const int before = a.document().tree().count();
        a.page().setInsertionParent(a.document().tree().root());
        trigger(a, "pasteElementAction");
        QCOMPARE(a.document().tree().count(), before + 1);
        QCOMPARE(a.document().tree().selected()->kind, single->kind);
    }

    // Whatever a routine changes that the file stores marks the project
    // changed: the mark follows from the document's notice, not from each routine.
    void routineEditsMarkTheProjectChanged_data() {
        QTest::addColumn<RoutineEdit>("routine");
        // For routines that need no open element and act on the sheet or create something
        // themselves.
        auto none = [](AppFixture&) {};
        auto text = [](AppFixture& f) { openNew(f, Kind::Text); };
        auto square = [](AppFixture& f) { openNew(f, Kind::Square); };
        auto calendar = [](AppFixture& f) { buildCalendar(f, CalendarKind::YearHorizontal); };
        // clang-format off
        QTest::newRow("text colour") << RoutineEdit{text, [](AppFixture& f) {
            // The colour is queued first, because the command asks the colour dialog for it at
            // once.
            f.dialogs->colors.push_back(clRed);
            f.app->page().TextCommand(TextCode::ChooseTextColor);
        }};
        QTest::newRow("text alignment") << RoutineEdit{text, [](AppFixture& f) {
            f.app->page().TextCommand(TextCode::AlignmentButtons, static_cast<int>(TAlignment::taCenter));
        }};
        QTest::newRow("text transparency") << RoutineEdit{text, [](AppFixture& f) {
            // The new value is worked out from the present one, so the edit is a real change
            // whatever a new label starts with: an opaque label is asked to become transparent.
            // The proportions and outline rows below use the same idea.
            f.app->page().TextCommand(TextCode::TransparencyButton, openObject(f).label.isOpaque());
        }};
        QTest::newRow("picture proportions") << RoutineEdit{[](AppFixture& f) { openNew(f, Kind::Image); },
                                                            [](AppFixture& f) {
            f.app->page().ImageCommand(ImageCode::ProportionalButton, !openObject(f).image.proportional);
        }};
        QTest::newRow("fill colour") << RoutineEdit{square, [](AppFixture& f) {
            f.dialogs->colors.push_back(clRed);
            f.app->page().ShapeCommand(ShapeCode::ChooseFillColor);
        }};
        QTest::newRow("outline width") << RoutineEdit{square, [](AppFixture& f) {
            f.app->page().ShapeCommand(ShapeCode::OutlineWidth, openObject(f).shape.penWidth + 3);
        }};
        QTest::newRow("shape kind") << RoutineEdit{square, [](AppFixture& f) {
            f.app->page().ChangeShapeKind(Kind::Circle, QStringLiteral("Круг"));
        }};
        QTest::newRow("line kind") << RoutineEdit{[](AppFixture& f) { openNew(f, Kind::FrameRaised); },
                                                  [](AppFixture& f) {
            f.app->page().ChangeLineKind(Kind::HLineLowered, QStringLiteral("Горизонтальная линия"));
        }};
        QTest::newRow("rename") << RoutineEdit{square, [](AppFixture& f) {
            f.app->page().RenameOpenElement(QStringLiteral("Мой квадрат"));
        }};
        QTest::newRow("new group") << RoutineEdit{none, [](AppFixture& f) {
            f.app->page().ChooseKindByMenuItem(Kind::Group, QStringLiteral("Группа"));
            // A group is created by the command itself; no click on the page is needed to place
            // it.
            f.app->page().KindCommand(KindCode::Create);
        }};
        QTest::newRow("sheet colour") << RoutineEdit{none, [](AppFixture& f) {
            f.dialogs->colors.push_back(clYellow);
            f.app->sheet().SheetCommand(SheetCode::BackgroundColor);
        }};
        QTest::newRow("orientation") << RoutineEdit{none, [](AppFixture& f) {
            f.app->sheet().SheetCommand(SheetCode::Portrait);
        }};
        QTest::newRow("detail scale") << RoutineEdit{none, [](AppFixture& f) { f.app->sheet().SetDetailScale(2, true); }};
        // Here building the calendar is the edit. In the rows that follow, the same lambda is the
        // preparation and a command on the finished calendar is the edit.
        QTest::newRow("new calendar") << RoutineEdit{none, calendar};
        QTest::newRow("calendar fonts") << RoutineEdit{calendar, [](AppFixture& f) {
            f.app->calendars().CalendarCommand(CalendarCode::AllFontsSmaller);
        }};
        QTest::newRow("calendar move") << RoutineEdit{calendar, [](AppFixture& f) {
            f.app->calendars().CalendarCommand(CalendarCode::MoveAll, QPoint(3, 0));
        }};
        QTest::newRow("calendar colour") << RoutineEdit{calendar, [](AppFixture& f) {
            f.dialogs->colors.push_back(rgbToColor(10, 20, 200));
            f.app->calendars().CalendarCommand(CalendarCode::DayColor);
        }};
        // clang-format on
    }
    void routineEditsMarkTheProjectChanged() {
        QFETCH(RoutineEdit, routine);
        AppFixture f;
        App& a = *f.app;
        // The preparation goes before the mark, the edit after it. In the other order, the
        // elements added here would already make the project modified and the final check would
        // pass without the edit.
        routine.prepare(f);
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        QCOMPARE(a.mainWindow().statusText(1), QString());
        routine.edit(f);
        QVERIFY(a.document().isModified());
        QCOMPARE(a.mainWindow().statusText(1), QStringLiteral("*"));
    }

    // Every kind of edit marks the project changed, so closing asks before it is lost.
    void everyEditMarksTheProjectChanged_data() {
        QTest::addColumn<QString>("edit");
        for (const char* e : {"create", "frame text", "frame image", "frame shape", "frame line", "typing",
                              "delete", "hide", "order", "paste", "duplicate"})
            QTest::newRow(e) << QString::fromLatin1(e);
    }
    void everyEditMarksTheProjectChanged() {
        QFETCH(QString, edit);
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        auto open = [&](TObjectKind kind) {
            TObjectNode* n = f.add(kind, "Элемент", QRect(40, 40, 30, 30));
            a.document().tree().select(n);
            a.page().ElementCommand(ElementCode::Open);
            return n;
        };
        // Drags the frame and checks the move as well as the mark. The pointer goes from (5, 5) to
        // (25, 15), that is by (20, 10), so the element moves from (40, 40) to (60, 50). A failed
        // QCOMPARE leaves just this lambda, but the row still counts as failed.
        auto frameDrag = [&](TObjectKind kind) {
            TObjectNode* n = open(kind);
            a.history().HistoryCommand(HistoryCode::MarkSaved);
            a.page().FramePress(1, QPoint(5, 5));
            a.page().FrameMove(1, QPoint(25, 15));
            a.page().FrameRelease();
            QCOMPARE(n->object->bounds().topLeft(), QPoint(60, 50));
        };
        if (edit == "create") {
            // Begins with a fresh project, so there is no earlier change to clear and no mark to
            // set.
            a.page().ChooseKindByMenuItem(Kind::Text, "Текст");
            a.page().PlaceClick(QPoint(10, 10));
        } else if (edit == "frame text") {
            frameDrag(Kind::Text);
        } else if (edit == "frame image") {
            frameDrag(Kind::Image);
        } else if (edit == "frame shape") {
            frameDrag(Kind::Ellipse);
        } else if (edit == "frame line") {
            frameDrag(Kind::FrameRaised);
        } else if (edit == "typing") {
            open(Kind::Text);
            // Adding and opening the label has modified the project, so the mark is set between
            // that and the typing.
            a.history().HistoryCommand(HistoryCode::MarkSaved);
            type(a, "новый текст");
        } else {
            // The circle is added before the square, which gives the square an element below it. A
            // lone element could not step back and nothing would change.
            if (edit == "order")
                f.add(Kind::Circle, "Круг"); // something to step behind
            TObjectNode* n = f.add(Kind::Square, "Квадрат");
            click(a, n);
            // The copy is made before the mark, so that the paste further down is the only thing
            // that can modify the project.
            if (edit == "paste")
                trigger(a, "copyElementAction");
            a.history().HistoryCommand(HistoryCode::MarkSaved);
            if (edit == "delete")
                trigger(a, "deleteElementAction");
            else if (edit == "hide")
                a.page().ElementCommand(ElementCode::ToggleVisibility);
            else if (edit == "order")
                a.page().ElementCommand(ElementCode::StepBack);
            else if (edit == "paste") {
                a.page().setInsertionParent(a.document().tree().root());
                trigger(a, "pasteElementAction");
            } else if (edit == "duplicate")
                trigger(a, "duplicateElementAction");
        }
        QVERIFY(a.document().isModified());
        // The mark has a purpose: the window refuses to close and asks about saving, so the edit
        // is not lost silently.
        QVERIFY(!a.mainWindow().close());
        QCOMPARE(shownPrompt(a), QString("savingPrompt"));
    }
};

// Supplies main() with a QApplication and runs the slots. The include after it is needed because a
// Q_OBJECT class defined in a source file has its generated code compiled into that same file.
QTEST_MAIN(TestProjectLife)
#include "tst_projectlife.moc"
