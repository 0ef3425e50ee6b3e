/*
 * Keeps the list of recent projects in a preference file and shows it as a menu. No copy stays in
 * memory: the menu is rebuilt from the file whenever it is about to show, and a change reads the
 * list, alters it and saves it whole. The folder functions carry the dialogs' folder from one run
 * to the next.
 */
#include "RecentFilesMenu.h"

#include "App.h"
#include "MainWindow.h"
#include "persist/PreferenceFile.h"
#include "persist/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {
const QString FolderFile = QStringLiteral("lastdir.dat");

void keepList(App& app, const QStringList& list) {
    app.SavePreference(QString::fromLatin1(RecentFiles::FileName), RecentFiles::text(list));
}

void openRecent(App& app, const QString& file) {
    // A file that has vanished is dropped from the stored list and reported before PrepareOpen is
    // asked; when PrepareOpen returns false, nothing is opened.
    if (!QFileInfo(file).isFile()) {
        keepList(app, RecentFiles::without(RecentFiles::read(app.run.settingsFolder), file));
        app.WindowCommand(WindowCode::Error,
                          QStringLiteral("Файл «%1» не найден. Он убран из списка последних проектов.")
                              .arg(QDir::toNativeSeparators(file)));
        return;
    }
    if (app.PrepareOpen())
        app.ProjectCommand(ProjectCode::Open, file);
}

void fill(App& app, QMenu* menu) {
    menu->clear();
    const QStringList list = RecentFiles::read(app.run.settingsFolder);
    if (list.isEmpty()) {
        menu->addAction(QStringLiteral("Список пуст"))->setEnabled(false);
        return;
    }
    int number = 0;
    for (const QString& file : list) {
        ++number;
        // The name is filled in last, so a "%1" in it is not taken for a place marker. Its
        // ampersands are doubled: a third file A&B gives "&3 A&&B", shown as "3 A&B".
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(
            QFileInfo(file).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("MenuItemRecent%1").arg(number));
        item->setToolTip(QDir::toNativeSeparators(file));
        item->setStatusTip(QDir::toNativeSeparators(file));
        QObject::connect(item, &QAction::triggered, item,
                         [&app, file] { app.handle([&] { openRecent(app, file); }); });
    }
}
} // namespace

void connectRecentFilesMenu(App& app, MainWindow& form) {
    auto* menu = form.menuBar()->findChild<QMenu*>(QStringLiteral("MenuRecent"));
    if (!menu)
        programmingMistake(QStringLiteral("no menu MenuRecent"));
    menu->setToolTipsVisible(true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&app, menu] { fill(app, menu); });
}

void rememberRecentFile(App& app, const QString& file) {
    keepList(app, RecentFiles::with(RecentFiles::read(app.run.settingsFolder), file));
    app.dialogs().setFolder(QFileInfo(file).absolutePath());
}

void restoreDialogFolder(App& app) {
    const QString folder = ReadPreference(app.run.settingsFolder, FolderFile, QString());
    // A folder that no longer exists is passed over, and the dialogs keep the one they have.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        app.dialogs().setFolder(folder);
}

void keepDialogFolder(App& app) {
    if (!app.dialogs().folder().isEmpty())
        app.SavePreference(FolderFile, app.dialogs().folder());
}
