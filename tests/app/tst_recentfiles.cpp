// The last projects opened or saved are offered in "Файл" from one run to the
// next; the window opens as it was left and file dialogs in the last folder used.
#include "AppFixture.h"
#include "app/AuxiliaryWindow.h"
#include "app/CommandArea.h"
#include "app/MessagePanel.h"
#include "app/WindowPlacement.h"
#include "persist/RecentFiles.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

namespace {
QMenu* recentMenu(App& a) {
    return a.mainWindow().menuBar()->findChild<QMenu*>(QStringLiteral("MenuRecent"));
}

// The menu's items as the user sees them when it opens.
QList<QAction*> recentItems(App& a) {
    QMenu* menu = recentMenu(a);
    emit menu->aboutToShow();
    return menu->actions();
}

void saveAs(AppFixture& f, const QString& file) {
    f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
    f.app->mainWindow().action(QString::fromLatin1(ActionName::SaveAsDialog))->trigger();
    QTest::qWait(1);
}
} // namespace

class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    void keptAcrossARestart() {
        QTemporaryDir config, projects;
        QStringList files;
        {
            AppFixture f({}, config.path());
            QCOMPARE(recentItems(*f.app).size(), 1);
            QVERIFY(!recentItems(*f.app).first()->isEnabled()); // "Список пуст"
            for (const char* name : {"a.morvcl", "b.morvcl", "c.morvcl"}) {
                files << projects.filePath(QString::fromLatin1(name));
                saveAs(f, files.last());
            }
            saveAs(f, files[0]); // saved again: first once more, not twice
            QVERIFY(f.app->mainWindow().close());
        }
        AppFixture g({}, config.path());
        const QList<QAction*> items = recentItems(*g.app);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("&1 a.morvcl"));
        QCOMPARE(items[1]->text(), QStringLiteral("&2 c.morvcl"));
        QCOMPARE(items[2]->text(), QStringLiteral("&3 b.morvcl"));
        // The file dialogs start in the folder the projects were saved in.
        QCOMPARE(g.app->dialogs().folder(), QFileInfo(projects.path()).absoluteFilePath());
        // Choosing one opens it.
        items[2]->trigger();
        QCOMPARE(g.app->document().fileName(), QFileInfo(files[1]).absoluteFilePath());
        QVERIFY(g.app->mainWindow().windowTitle().endsWith(QStringLiteral("b.morvcl")));
    }

    // Only the last eight are kept, newest first.
    void eightAtMost() {
        QStringList list;
        for (int i = 1; i <= 10; ++i)
            list = RecentFiles::with(list, QStringLiteral("/p/%1.morvcl").arg(i));
        QCOMPARE(list.size(), RecentFiles::Count);
        QCOMPARE(list.first(), QStringLiteral("/p/10.morvcl"));
        QCOMPARE(list.last(), QStringLiteral("/p/3.morvcl"));
        list = RecentFiles::with(list, QStringLiteral("/p/./5.morvcl"));
        QCOMPARE(list.size(), RecentFiles::Count);
        QCOMPARE(list.first(), QStringLiteral("/p/5.morvcl"));
        QCOMPARE(list.count(QStringLiteral("/p/5.morvcl")), 1);
    }

    // A file that is gone is taken off the list when chosen, with a message; the project stays.
    void aMissingFileIsRemoved() {
        QTemporaryDir projects;
        AppFixture f;
        const QString gone = projects.filePath(QStringLiteral("gone.morvcl"));
        const QString kept = projects.filePath(QStringLiteral("kept.morvcl"));
        saveAs(f, gone);
        saveAs(f, kept);
        QVERIFY(QFile::remove(gone));
        QList<QAction*> items = recentItems(*f.app);
        QCOMPARE(items.size(), 2);
        items[1]->trigger();
        auto* message = qobject_cast<MessagePanel*>(
            f.app->auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message)));
        QVERIFY(f.app->auxiliaryWindow().isVisible());
        QVERIFY2(message->message().contains(QStringLiteral("gone.morvcl")), qPrintable(message->message()));
        QCOMPARE(f.app->document().fileName(), QFileInfo(kept).absoluteFilePath());
        items = recentItems(*f.app);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->text(), QStringLiteral("&1 kept.morvcl"));
    }

    // The window's size, place and maximised state come back at the next start.
    void windowComesBackAsLeft_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void windowComesBackAsLeft() {
        QFETCH(bool, maximised);
        QTemporaryDir config;
        const QSize size(700, 520);
        {
            AppFixture f({}, config.path());
            MainWindow& w = f.app->mainWindow();
            w.setWindowState(Qt::WindowNoState);
            w.resize(size);
            if (maximised)
                w.setWindowState(Qt::WindowMaximized);
            QVERIFY(w.close());
        }
        AppFixture g({}, config.path());
        MainWindow& w = g.app->mainWindow();
        WindowPlacement::restore(w, g.app->run.settingsFolder); // as the program does before showing it
        QCOMPARE(bool(w.windowState() & Qt::WindowMaximized), maximised);
        if (!maximised)
            QCOMPARE(w.size(), size);
    }

    // At the first start every command panel fits beside the command area, or the window is maximised.
    void firstStartShowsEveryPanel() {
        AppFixture f;
        MainWindow& w = f.app->mainWindow();
        WindowPlacement::restore(w, f.app->run.settingsFolder);
        auto* band = w.findChild<CommandBand*>();
        QVERIFY(band);
        const bool maximised = w.windowState() & Qt::WindowMaximized;
        if (!maximised)
            QVERIFY(w.width() >= band->neededWidth());
        else
            QVERIFY(w.screen()->availableGeometry().width() < band->neededWidth() + 40 ||
                    w.screen()->availableGeometry().height() < 600);
    }
};

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
