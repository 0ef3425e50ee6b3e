#pragma once

#include <QString>

class App;
class MainWindow;

// "Последние проекты" of the "Файл" menu: the project files last opened or
// saved, newest first. A file that is gone is taken off the list when chosen.
void connectRecentFilesMenu(App& app, MainWindow& form);
// `file` was opened or saved: it heads the list, and file dialogs start in its folder.
void rememberRecentFile(App& app, const QString& file);
// At start: file dialogs start in the folder the last run left them in.
void restoreDialogFolder(App& app);
// At the end of a run: the folder file dialogs were last left in is kept.
void keepDialogFolder(App& app);
