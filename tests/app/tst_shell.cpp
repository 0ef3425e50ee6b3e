// The program's shell: preferences at start-up, themes, bars, the assistant,
// messages, the about panel, help and the web site, and the routing of codes.
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/AboutPanel.h"
#include "app/AuxiliaryWindow.h"
#include "app/HelpWindow.h"
#include "app/MessagePanel.h"
#include "app/ProjectPanel.h"
#include "base/ProgramError.h"
#include "output/widgets/Ruler.h"
#include "page/widgets/SelectionFrame.h"
#include "persist/PreferenceFile.h"

#include <QAction>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

// One call of a command routine, for the table of codes below.
struct RoutineCall {
    // A plain function pointer takes only lambdas that capture nothing. The rows of the table are
    // filled before a test builds its App, so a row gets the App as an argument when the test body
    // runs it.
    void (*call)(App& app);
};
// Qt keeps table values as QVariant, so addColumn and QFETCH need this type registered as a
// metatype.
Q_DECLARE_METATYPE(RoutineCall)

// What a command could change: the tree, the editing state, the frame, the windows.
static QStringList routineState(App& a) {
    // The state is flattened into a list of strings so that two snapshots can be compared in one
    // step and a failure points at the first entry that differs. Entries are told apart only by
    // position, so both snapshots must come from this same routine.
    QStringList s = outlineOf(a.document().tree());
    // A node without an object adds just its kind. A node with one adds a second entry with its
    // visibility and bounds, so losing an object changes the length of the list too.
    a.document().tree().forEach([&](TObjectNode* n) {
        s << QString::number(n->kind);
        if (n->object)
            s << QStringLiteral("%1 %2")
                     .arg(n->object->visible)
                     .arg(QVariant(n->object->bounds()).toString());
    });
    s << (a.document().tree().selected() ? a.document().tree().selected()->text : QString("<none>"))
      << (a.page().insertionParent() ? a.page().insertionParent()->text : QString("<none>"))
      << QString::number(a.page().currentKind()) << QString::number(a.page().currentObject() != nullptr)
      << QString::number(a.document().isModified()) << QString::number(a.auxiliaryWindow().isVisible())
      << QString::number(a.mainWindow().selectionFrame()->isShown())
      << QString::number(a.mainWindow().selectionFrame()->handlesShown())
      << QVariant(a.mainWindow().selectionFrame()->rect()).toString() << a.mainWindow().hintLabel()->text();
    // Panel 3 names the open element and panel 4 gives its size, so a command that drops or
    // renames the element shows up here.
    for (int panel = 1; panel <= 4; ++panel)
        s << a.mainWindow().statusText(panel);
    // isHidden reads the panel's own state. isVisible would be false for every panel while the
    // main window has not been shown, and the snapshot would then miss a panel that opened or
    // closed.
    for (const QString& name : a.mainWindow().kindPanelNames())
        s << name + (a.mainWindow().kindPanel(name)->isHidden() ? " hidden" : " shown");
    return s;
}

// Catches what the program asks the desktop to open, so no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // URLs are appended in the order they were asked for, so last() is the latest request.
    QList<QUrl> opened;
public slots:
    // Qt finds this slot at run time by the name passed to setUrlHandler. Renaming it without
    // changing that string breaks the catching with no compile error.
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data fills the
// table for the slot it is named after. The tests share m_urls, so those that check it clear it
// first.
class TestShell : public QObject {
    Q_OBJECT
    UrlCatcher m_urls;

    // An unreadable file gives the marker "<missing>" rather than an empty array, so a comparison
    // that fails shows whether the file was absent or merely empty.
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The program's folder inside the preferences home. A test that prepares a preference must
    // write it here before it builds the fixture.
    static QString prefsDir(const QTemporaryDir& home) { return home.path() + "/Morvantile_CL"; }
    // Each bool counts as 0 or 1. The standard theme must give 0 and the two modern themes 1; a
    // result of 2 would mean that one backdrop was left showing under the other.
    static int visibleBackdrops(App& a) {
        int n = 0;
        for (const char* name : {"blueBackdrop", "grayBackdrop"})
            n += !a.mainWindow().picture(name)->isHidden();
        return n;
    }

private slots:
    void initTestCase() {
        // From here on openUrl calls the catcher for these schemes instead of the desktop. "file"
        // is needed as well as the web schemes because the help file is opened through a local
        // file URL.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, &m_urls, "open");
    }
    void cleanupTestCase() {
        // Qt's handler table is global and refers to m_urls, a member of this object, so the
        // entries are removed while the object still exists.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void firstRunWritesEveryDefault() {
        AppFixture f({}, {}, WizardAtStart::AsStored);
        App& a = *f.app;
        const QString dir = prefsDir(f.config);
        // The five switches share one content, which the tests below also find after a switch is
        // turned on. interface.dat differs because it stores the theme.
        const QList<std::pair<const char*, QByteArray>> files = {
            {"assistent.dat", QByteArray::fromHex("020000002d31")},
            {"amaster.dat", QByteArray::fromHex("020000002d31")},
            {"interface.dat", QByteArray::fromHex("020000003839")},
            {"smenu.dat", QByteArray::fromHex("020000002d31")},
            {"sline.dat", QByteArray::fromHex("020000002d31")},
            {"stree.dat", QByteArray::fromHex("020000002d31")},
        };
        // Whole files are compared, so a stray or missing byte fails as well as a wrong value.
        for (const auto& [name, bytes] : files)
            QCOMPARE(bytesOf(dir + "/" + name), bytes);
        MainWindow& w = a.mainWindow();
        // The window is never shown in this test, so the checks use isHidden, which does not
        // depend on the window being on screen.
        QVERIFY(!w.hintBox()->isHidden());
        QVERIFY(!w.statusBar()->isHidden());
        QVERIFY(!w.horizontalRuler()->isHidden() && !w.verticalRuler()->isHidden());
        QVERIFY(!w.leftPanel()->isHidden());
        // The theme is kept as a number: 89 is modern blue, 90 standard and 91 modern gray, as the
        // steps of the theme test pair them with their actions.
        QCOMPARE(a.run.theme, 89);
        QVERIFY(w.action("themeModernBlueAction")->isChecked());
        QVERIFY(!w.picture("blueBackdrop")->isHidden());
        // With the blue backdrop already known to show, a count of 1 proves that the gray one is
        // hidden.
        QCOMPARE(visibleBackdrops(a), 1);
        QVERIFY(w.action("wizardAtStartAction")->isChecked());
        // Start-up's last step: the wizard starts, on its first page.
        QVERIFY(a.calendars().wizardMode());
        QCOMPARE(a.auxiliaryWindow().currentPanel()->objectName(), QStringLiteral("wizardPane"));
    }

    // Each row writes one preference file and names the menu action that must reflect it. The
    // values of a row must follow the order and types of the columns, or Qt Test stops the run.
    void storedPreferencesApplyAtStart_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("checked");
        QTest::newRow("status bar off")
            << "smenu.dat" << QByteArray::fromHex("0100000030") << "statusBarAction" << false;
        QTest::newRow("rulers off") << "sline.dat" << QByteArray::fromHex("0100000030") << "rulersAction"
                                    << false;
        QTest::newRow("tree off") << "stree.dat" << QByteArray::fromHex("0100000030") << "objectTreeAction"
                                  << false;
        QTest::newRow("assistant off")
            << "assistent.dat" << QByteArray::fromHex("0100000030") << "assistantSwitchAction" << false;
        // This row and the next hold content that cannot be used as a switch. Both expect a
        // checked action, the same state as on a first run with no file at all.
        QTest::newRow("damaged file: default")
            << "smenu.dat" << QByteArray::fromHex("050000002d31") << "statusBarAction" << true;
        QTest::newRow("not a number: default")
            << "stree.dat" << QByteArray::fromHex("0200000078") << "objectTreeAction" << true;
    }
    void storedPreferencesApplyAtStart() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, action);
        QFETCH(bool, checked);
        // Declared before the fixture, so it is destroyed after it and the folder exists for as
        // long as the program runs.
        QTemporaryDir home;
        // QFile creates a file but not its folder, so the path must exist before the write.
        QDir().mkpath(prefsDir(home));
        {
            // The inner block closes the file at its end, which flushes the bytes to disk before
            // the program reads them.
            QFile out(prefsDir(home) + "/" + file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        // Start-up happens while the fixture is constructed, so the file has to be complete by
        // now. The second argument makes the program use the prepared home.
        AppFixture f({}, home.path());
        MainWindow& w = f.app->mainWindow();
        QCOMPARE(w.action(action)->isChecked(), checked);
        // The action's check mark alone would not prove that the preference was applied, so each
        // switch is also checked on the widget it controls. Only the branch of the current row
        // runs.
        if (action == "statusBarAction")
            QCOMPARE(w.statusBar()->isHidden(), !checked);
        if (action == "rulersAction")
            QCOMPARE(w.horizontalRuler()->isHidden(), !checked);
        if (action == "objectTreeAction")
            QCOMPARE(w.leftPanel()->isHidden(), !checked);
        // The assistant has two actions. The stored switch must set assistantAction too, or that
        // action would disagree with the hint box.
        if (action == "assistantSwitchAction") {
            QCOMPARE(w.hintBox()->isHidden(), !checked);
            QCOMPARE(w.action("assistantAction")->isChecked(), checked);
        }
        // Start-up went on to its end whatever the file held: its last step starts the wizard.
        QVERIFY(f.app->calendars().wizardMode());
        QCOMPARE(f.app->auxiliaryWindow().currentPanel()->objectName(), QStringLiteral("wizardPane"));
        // The file must decode after start-up, the damaged row's included, so bad content does not
        // stay on disk for the next start.
        QVERIFY(decodePreference(bytesOf(prefsDir(home) + "/" + file)).has_value());
    }

    // The button and the menu switch both hide the hint box, but only the switch writes the
    // preference. The test reads the file after each to tell them apart.
    void assistantButtonHidesForTheRunOnly() {
        AppFixture f;
        App& a = *f.app;
        const QString file = prefsDir(f.config) + "/assistent.dat";
        QToolButton* button = a.mainWindow().toolButton("assistantButton");
        button->click();
        QVERIFY(a.mainWindow().hintBox()->isHidden());
        // The box is hidden, yet the file still holds the "on" content written at first start, so
        // the next start would show the box again.
        QCOMPARE(bytesOf(file), QByteArray::fromHex("020000002d31"));
        button->click();
        QVERIFY(!a.mainWindow().hintBox()->isHidden());
        // The menu switch stores it.
        a.mainWindow().action("assistantSwitchAction")->trigger();
        QVERIFY(!a.mainWindow().action("assistantSwitchAction")->isChecked());
        QVERIFY(a.mainWindow().hintBox()->isHidden());
        // The button was not clicked this time. It has to follow the menu switch, or its next
        // click would start from the wrong state.
        QVERIFY(!button->isChecked());
        QCOMPARE(bytesOf(file), QByteArray::fromHex("0100000030"));
        // Hints keep changing while the box is hidden.
        a.HintCommand(HintCode::TreeHint);
        // The label is read directly, so this holds while its box is hidden: the text is already
        // current when the box is shown again.
        QCOMPARE(a.mainWindow().hintLabel()->text(),
                 QString("Это дерево всех размещенных объектов. Здесь объекты "
                         "можно выбирать и перетаскивать (мышью)"));
    }

    void themesKeepOneBackdropAndSurviveARestart() {
        // Declared outside the inner block so that both runs share the folder. The block destroys
        // the first App before the second one starts and reads what was stored.
        QTemporaryDir home;
        {
            AppFixture f({}, home.path());
            App& a = *f.app;
            // The steps visit all three themes and end on gray. Ending on blue would prove nothing
            // after the restart, because 89 is also the default.
            const QList<std::pair<const char*, int>> steps = {{"themeModernGrayAction", 91},
                                                              {"themeStandardAction", 90},
                                                              {"themeModernBlueAction", 89},
                                                              {"themeModernGrayAction", 91}};
            for (const auto& [action, code] : steps) {
                a.mainWindow().action(action)->trigger();
                QCOMPARE(a.run.theme, code);
                // For code 90 the count is 0, and the header image and the auxiliary window's
                // backdrop are hidden. For 91 the count is 1 and the gray picture is the one
                // shown; for 89 the count is 1 with gray hidden, so it must be blue.
                QCOMPARE(visibleBackdrops(a), code == 90 ? 0 : 1);
                QCOMPARE(a.mainWindow().picture("grayBackdrop")->isHidden(), code != 91);
                QCOMPARE(a.mainWindow().picture("headerImage")->isHidden(), code == 90);
                QCOMPARE(a.auxiliaryWindow().backdrop()->isHidden(), code == 90);
                QVERIFY(!a.mainWindow()
                             .picture("cornerPicture")
                             ->isHidden()); // the corner picture stays in every theme
                // Counting the checked actions catches a theme that stays ticked after another is
                // chosen, which a look at the new one alone would miss.
                int checkedThemes = 0;
                for (const char* t :
                     {"themeModernBlueAction", "themeModernGrayAction", "themeStandardAction"})
                    checkedThemes += a.mainWindow().action(t)->isChecked();
                QCOMPARE(checkedThemes, 1);
            }
        }
        AppFixture again({}, home.path());
        QCOMPARE(again.app->run.theme, 91);
        QVERIFY(again.app->mainWindow().action("themeModernGrayAction")->isChecked());
        // A label can be shown without a picture. This makes sure the stored theme also loaded its
        // image at start-up.
        QVERIFY(!again.app->mainWindow().picture("grayBackdrop")->pixmap().isNull());
    }

    void barsHideAndStore() {
        AppFixture f;
        App& a = *f.app;
        // The sheet's width is taken in centimetres because hiding the rulers may change the
        // pixels and the scale, while their quotient must stay the same. The casts keep it from
        // being an integer division, and QCOMPARE allows doubles a tiny rounding difference.
        const double widthCm = a.document().sheet().width() / double(a.document().pixelsPerCm());
        a.mainWindow().action("rulersAction")->trigger();
        QVERIFY(a.mainWindow().horizontalRuler()->isHidden() && a.mainWindow().verticalRuler()->isHidden());
        QCOMPARE(a.document().sheet().width() / double(a.document().pixelsPerCm()), widthCm);
        QCOMPARE(bytesOf(prefsDir(f.config) + "/sline.dat"), QByteArray::fromHex("0100000030"));
        a.mainWindow().action("objectTreeAction")->trigger();
        QVERIFY(a.mainWindow().leftPanel()->isHidden());
        // isVisibleTo asks whether the box would show if the left panel's parent were shown, so a
        // hidden widget in between counts. isHidden on the box would look at the box alone.
        QVERIFY(!a.mainWindow().hintBox()->isVisibleTo(a.mainWindow().leftPanel()->parentWidget()));
        a.mainWindow().action("statusBarAction")->trigger();
        QVERIFY(a.mainWindow().statusBar()->isHidden());
        a.mainWindow().action("statusBarAction")->trigger();
        QVERIFY(!a.mainWindow().statusBar()->isHidden());
        QCOMPARE(bytesOf(prefsDir(f.config) + "/smenu.dat"), QByteArray::fromHex("020000002d31"));
    }

    void messagesShowInColourAndOkKeepsTheEdit() {
        AppFixture f;
        App& a = *f.app;
        QVERIFY(!a.mainWindow().projectPanel()->isHidden()); // the project node is open
        const QString text = "Проект зашифрован. Для доступа включите шифрование проекта";
        a.WindowCommand(WindowCode::Error, text);
        // The cast gives null when another kind of panel is current, so the check below must come
        // before the panel is used.
        auto* panel = qobject_cast<MessagePanel*>(a.auxiliaryWindow().currentPanel());
        QVERIFY(panel);
        QVERIFY(a.auxiliaryWindow().isVisible());
        QCOMPARE(panel->message(), text);
        // This pointer is used again after the second message, which relies on the program reusing
        // the panel and its label instead of building new ones.
        auto* line = panel->findChild<QLabel*>("messageLine");
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        a.WindowCommand(WindowCode::Information, "Готово");
        QCOMPARE(panel->message(), QString("Готово"));
        // The same label goes from red for an error to blue for information, so the colour has to
        // be set for every message and not only for errors.
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        panel->findChild<QToolButton*>("messageOkButton")->click();
        QVERIFY(!a.auxiliaryWindow().isVisible());
        QVERIFY(!a.mainWindow().projectPanel()->isHidden()); // no edit was ended
    }

    void errorsOfCommandsBecomeMessages() {
        AppFixture f;
        App& a = *f.app;
        // handle runs the callable and turns a ProgramError into a message panel with the error's
        // text. A ProgrammingError is not treated so: it passes through, as the test of wiring
        // mistakes relies on.
        a.handle([] { throw ProgramError("Не удалось прочитать файл."); });
        QCOMPARE(qobject_cast<MessagePanel*>(a.auxiliaryWindow().currentPanel())->message(),
                 QString("Не удалось прочитать файл."));
    }

    void aboutPanel() {
        AppFixture f;
        App& a = *f.app;
        a.WindowCommand(WindowCode::About);
        QGroupBox* about = a.auxiliaryWindow().currentPanel();
        QCOMPARE(about->objectName(), QString("aboutPane"));
        QCOMPARE(about->findChild<QLabel*>("aboutTitle")->text(), QString("Morvantile_CL"));
        // The text is in paragraphs that wrap at the panel's width (tst_window checks them whole).
        const QStringList lines =
            about->findChild<QPlainTextEdit*>("aboutTextView")->toPlainText().split('\n');
        // The view returns one line for each paragraph however it wraps on screen, so the count
        // does not depend on the panel's width. The empty paragraph between the first two texts
        // counts as one of the five.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.first().startsWith("Программа для быстрого создания документов, содержащих календари "
                                         "различного формата."));
        QCOMPARE(lines.at(3), QString("Проект может быть сохранен в виде специализированного файла."));
        about->findChild<QPushButton*>("aboutOkButton")->click();
        QVERIFY(!a.auxiliaryWindow().isVisible());
        // Closing the window with its close box clears the wizard's mode.
        a.calendars().WizardCommand(WizardCode::FormatStep); // the wizard runs
        a.WindowCommand(WindowCode::About);
        // close() goes through the window's close event, as the close box does, while hide() would
        // bypass it. The about panel is on top at this point, so the mode must be cleared
        // whichever panel is current.
        a.auxiliaryWindow().close();
        QVERIFY(!a.calendars().wizardMode());
    }

    // The manual shows in the program's own help window, on its contents page,
    // with back and forward; nothing is asked of the desktop.
    void helpShowsTheManualInItsOwnWindow() {
        AppFixture f;
        App& a = *f.app;
        // Earlier tests may have left URLs in the shared catcher, and the checks for an empty list
        // below need a clean start.
        m_urls.opened.clear();
        // This test sends real mouse events, which need the window on screen, unlike the tests
        // that only read isHidden.
        a.mainWindow().show();
        QTest::mouseClick(a.mainWindow().toolButton("ToolButtonHelp"), Qt::LeftButton); // "?"
        QVERIFY(m_urls.opened.isEmpty());
        // The help window is found by type among the main window's children, so it must be created
        // with the main window as its parent.
        auto* help = a.mainWindow().findChild<HelpWindow*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QTextBrowser* browser = help->browser();
        QCOMPARE(browser->source(), QUrl("qrc:/help/index.html"));
        QCOMPARE(browser->documentTitle(), QString("Руководство Morvantile_CL"));
        QVERIFY(browser->toPlainText().contains("Календари"));
        auto* back = help->findChild<QToolButton*>("HelpBack");
        auto* forward = help->findChild<QToolButton*>("HelpForward");
        // The contents page is the first in the history, so there is nothing to go back to.
        // Following one page enables back, and going back enables forward.
        QVERIFY(!back->isEnabled());
        browser->setSource(QUrl("qrc:/help/calendars.html")); // as a link followed
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl("qrc:/help/index.html"));
        QVERIFY(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl("qrc:/help/calendars.html"));
        QTest::mouseClick(help->findChild<QToolButton*>("HelpContents"), Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl("qrc:/help/index.html"));
        // "Справка" → "Инструкция" shows the same window on the contents page again.
        browser->setSource(QUrl("qrc:/help/calendars.html"));
        // The window is hidden while it shows another page, so the menu action has to both show it
        // again and return it to the contents.
        help->hide();
        a.mainWindow().action("helpAction")->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(browser->source(), QUrl("qrc:/help/index.html"));
        // Opening help twice must not leave two windows. The test's help and browser pointers also
        // depend on the first one being kept.
        QCOMPARE(a.mainWindow().findChildren<HelpWindow*>().size(), 1);
        QVERIFY(m_urls.opened.isEmpty());
    }

    // With a manual on disk (installed, or beside the program in the build folder)
    // the help window shows that copy, and its contents button comes back to it.
    void helpShowsTheManualFoundOnDisk() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // QVERIFY returns from the function it stands in, here the lambda, which is why the lambda
        // must return nothing.
        auto write = [&folder](const char* name, const QByteArray& html) {
            QFile page(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write(html);
        };
        write("index.html", "<html><head><title>Руководство с диска</title></head>"
                            "<body><p>Оглавление с диска</p><a href=\"page.html\">Дальше</a></body></html>");
        write("page.html", "<html><body><p>Вторая страница</p></body></html>");
        const QUrl contents = QUrl::fromLocalFile(folder.filePath(QStringLiteral("index.html")));
        // The owner deletes the window made with new. builtIn, later in this test, lies on the
        // stack with the same owner: it is destroyed first and leaves the owner's list of
        // children, so the owner does not delete it again. That needs the owner to be declared
        // first.
        QWidget owner;
        auto* help = new HelpWindow(&owner, folder.path());
        QCOMPARE(help->contentsPage(), contents);
        help->showContents();
        QTextBrowser* browser = help->browser();
        QCOMPARE(browser->source(), contents);
        QCOMPARE(browser->documentTitle(), QString("Руководство с диска"));
        QVERIFY(browser->toPlainText().contains("Оглавление с диска"));
        // page.html has no title of its own, so the window's title is checked now, while the
        // contents page is shown.
        QCOMPARE(help->windowTitle(), QString("Руководство с диска"));
        // The other pages load from the same folder.
        browser->setSource(contents.resolved(QUrl("page.html"))); // as the link followed
        QCOMPARE(browser->source(), QUrl::fromLocalFile(folder.filePath(QStringLiteral("page.html"))));
        QVERIFY(browser->toPlainText().contains("Вторая страница"));
        QTest::mouseClick(help->findChild<QToolButton*>("HelpContents"), Qt::LeftButton);
        // The button must come back to the copy on disk and not to the built-in page, so the
        // window has to remember which contents page it was created with.
        QCOMPARE(browser->source(), contents);
        // Without a manual folder the window keeps to the copy built into the program.
        HelpWindow builtIn(&owner, QString());
        QCOMPARE(builtIn.contentsPage(), HelpWindow::BuiltInContentsPage);
        builtIn.showContents();
        QCOMPARE(builtIn.browser()->source(), QUrl("qrc:/help/index.html"));
        QCOMPARE(builtIn.browser()->documentTitle(), QString("Руководство Morvantile_CL"));
    }

    // Before any panel was asked for, showing the auxiliary window shows the output panel.
    void theAuxiliaryWindowStartsOnTheOutputPanel() {
        AppFixture f;
        App& a = *f.app;
        // This command names no panel, so the window shows whatever is current. The check holds
        // only while nothing before it, such as the wizard at start-up, has chosen a panel.
        a.WindowCommand(WindowCode::ShowWindow);
        QVERIFY(a.auxiliaryWindow().isVisible());
        QCOMPARE(a.auxiliaryWindow().currentPanel()->objectName(), QString("outputPane"));
        QCOMPARE(a.auxiliaryWindow().currentPanel(), a.auxiliaryWindow().panel("outputPane"));
    }

    void helpFileAndWebSiteAreOpenedByTheDesktop() {
        AppFixture f;
        App& a = *f.app;
        m_urls.opened.clear();
        // A help file of the name set at start-up in the current folder is opened by the desktop.
        QTemporaryDir cwd;
        // The current folder belongs to the whole process, so it is saved here and put back before
        // the results are compared. A failed comparison then cannot leave later tests in a
        // temporary folder.
        const QString before = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        // The name is relative, so the file lands in the folder just made current. It may stay
        // empty, because the catcher records the URL and nobody opens the file.
        QFile chm("Morvantile_cl.chm");
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();
        a.WindowCommand(WindowCode::Help);
        QDir::setCurrent(before);
        // Only the file name is compared, so the result does not depend on how the path of the
        // temporary folder is written.
        QCOMPARE(QFileInfo(m_urls.opened.last().toLocalFile()).fileName(), QString("Morvantile_cl.chm"));
        a.WindowCommand(WindowCode::WebSite);
        QCOMPARE(m_urls.opened.last(), QUrl(a.run.settings.webSite));
    }

    // A code no routine knows, or a code sent without the value it needs, is a
    // wiring mistake: it stops a debug build before anything changes. Codes
    // sent on purpose that do nothing go quietly.
    void wiringMistakesStopBeforeAnyChange_data() {
        // A row pairs a call with the exact text of the exception it must raise. The casts make
        // codes outside the enumerations, and the expected text repeats the number, as with 999 or
        // -1.
        QTest::addColumn<RoutineCall>("call");
        QTest::addColumn<QString>("warning"); // empty: none at all
        QTest::newRow("ElementCommand")
            << RoutineCall{[](App& a) { a.page().ElementCommand(static_cast<ElementCode>(999)); }}
            << "ElementCommand: unknown code 999";
        QTest::newRow("SelectionCommand")
            << RoutineCall{[](App& a) { a.page().SelectionCommand(static_cast<SelectionCode>(4)); }}
            << "SelectionCommand: unknown code 4";
        QTest::newRow("WindowCommand")
            << RoutineCall{[](App& a) { a.WindowCommand(static_cast<WindowCode>(104), "текст"); }}
            << "WindowCommand: unknown code 104";
        QTest::newRow("HistoryCommand")
            << RoutineCall{[](App& a) { a.history().HistoryCommand(static_cast<HistoryCode>(-1)); }}
            << "HistoryCommand: unknown code -1";
        QTest::newRow("StorageCommand")
            << RoutineCall{[](App& a) { a.store().StorageCommand(static_cast<StorageCode>(14), "x.morvcl"); }}
            << "StorageCommand: unknown code 14";
        QTest::newRow("TransferCommand")
            << RoutineCall{[](App& a) { a.store().TransferCommand(static_cast<PreviewCode>(1)); }}
            << "TransferCommand: unknown code 1";
        // A misspelt action, menu or button name.
        QTest::newRow("missing action")
            << RoutineCall{[](App& a) { a.mainWindow().action(QStringLiteral("noSuchAction")); }}
            << "no action noSuchAction";
        QTest::newRow("missing menu")
            << RoutineCall{[](App& a) { a.mainWindow().popupMenu(QStringLiteral("noSuchMenu")); }}
            << "no menu noSuchMenu";
        QTest::newRow("missing button")
            << RoutineCall{[](App& a) { a.mainWindow().toolButton(QStringLiteral("noSuchButton")); }}
            << "no button noSuchButton";
        // A code sent without the value it acts on.
        QTest::newRow("TextCommand without a file")
            << RoutineCall{[](App& a) { a.page().TextCommand(TextCode::LoadFile); }}
            << "TextCommand: argument of the wrong type";
        // Here a value is sent, but a point where a width is needed. The check is therefore on the
        // value's type and not just on its presence.
        QTest::newRow("ShapeCommand with a point for a width")
            << RoutineCall{[](App& a) { a.page().ShapeCommand(ShapeCode::OutlineWidth, QPoint(1, 2)); }}
            << "ShapeCommand: argument of the wrong type";
        // KindCommand passes the code on; the routine of the project node does not know it.
        QTest::newRow("KindCommand") << RoutineCall{[](App& a) {
            a.page().KindCommand(static_cast<KindCode>(9));
        }} << "ProjectNodeCommand: unknown code 9";
        // The code is known but does nothing, so the expected text is empty: no exception and no
        // change.
        QTest::newRow("HistoryCommand's element touch")
            << RoutineCall{[](App& a) { a.history().HistoryCommand(HistoryCode::ElementTouched); }} << "";
    }
    void wiringMistakesStopBeforeAnyChange() {
        QFETCH(RoutineCall, call);
        QFETCH(QString, warning);
        AppFixture f;
        App& a = *f.app;
        // The tree gets a group and a text, and one is opened, so the snapshot holds a selection,
        // an open element and a frame that a faulty command could disturb.
        f.add(Kind::Group, "Группа");
        f.add(Kind::Text, "Текст");
        a.page().ElementCommand(ElementCode::Open);
        // What the KindCommand row acts on: the project's kind chosen, its placement cancelled.
        a.page().ChooseKindByMenuItem(Kind::Project, QStringLiteral("Проект"));
        a.page().PlacementCommand(PlacementCode::Stop);
        // Taken after the preparation and right before the call, so that any difference comes from
        // the call alone.
        const QStringList before = routineState(a);
        // Without an element open, "nothing changed" would say little. This confirms that the
        // preparation left a frame to lose.
        QVERIFY(a.mainWindow().selectionFrame()->isShown());
        QString stopped;
        try {
            // The call goes through handle, as the program's commands do. If handle turned the
            // mistake into a message, the auxiliary window would open and the snapshots would
            // differ.
            a.handle([&] { call.call(a); });
        } catch (const ProgrammingError& e) {
            stopped = QString::fromStdString(e.what());
        }
        // When nothing was thrown, stopped is still a null string, which compares equal to the
        // empty text of the last row.
        QCOMPARE(stopped, warning);
        QCOMPARE(routineState(a), before);
    }
};

// The classes with Q_OBJECT are defined in this source file, so their generated moc code is
// included below, after the definitions it needs.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
