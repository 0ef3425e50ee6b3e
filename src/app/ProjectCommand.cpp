// The project's life cycle: start-up and the new empty project.
#include "App.h"
#include "TForm1.h"
#include "page/widgets/ElementTreeView.h"
#include "persist/ProgramSettings.h"

#include <QDir>

void App::FormActivate() {
    if (firstActivationDone)
        return;
    firstActivationDone = true;
    ProjectCommand(0);
}

bool App::FormClose() {
    if (!project.modified)
        return true;
    WindowCommand(3); // the saving prompt decides
    return false;
}

void App::ProjectCommand(int code) {
    switch (code) {
    case 0: {
        SetDetailScale(1, true);
        helpFile = QStringLiteral("Morvantile_cl.chm");
        elementClipboard.clear();
        ResetProject();
        PreferencesCommand(1);
        HintCommand(10);
        if (!commandLineFile.isEmpty()) {
            project.fileName = commandLineFile;
            form1().setWindowTitle(project.title + QStringLiteral(": ") + commandLineFile);
            StorageCommand(12, project.fileName);
            tree.select(tree.root());
            form1().treeView()->showRootLevel();
            HistoryCommand(9);
            return;
        }
        HistoryCommand(9);
        if (QAction* wizardAtStart = form1().action(QStringLiteral("Action105"));
            wizardAtStart && wizardAtStart->isChecked()) {
            WizardCommand(9);
            WizardCommand(1);
        }
        break;
    }
    default:
        break;
    }
}

void App::ResetProject() {
    settingsFolder = settingsFolderPath();
    QDir().mkpath(settingsFolder); // failure shows later, when a file is written there
    settings = ProgramSettings::load(settingsFolder);

    project.fileName.clear();
    if (!tree.isEmpty())
        ElementCommand(12);
    ProjectNodeCommand(1);
    ProjectNodeCommand(2);
    HistoryCommand(9);
    tree.select(tree.root());
    ElementCommand(6);
    form1().setWindowTitle(project.title);
    LoadCalendarTables(calendarNames);
}
