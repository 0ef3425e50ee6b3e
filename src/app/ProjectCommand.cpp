// The project's life cycle: start-up and the new empty project.
#include "App.h"
#include "TForm1.h"
#include "page/widgets/ElementTreeView.h"
#include "persist/ProgramSettings.h"
#include "ui/ComponentNames.h"

#include <QDir>

void App::FormActivate() {
    if (firstActivationDone)
        return;
    firstActivationDone = true;
    ProjectCommand(ProjectCode::StartUp);
}

bool App::FormClose() {
    if (!project.modified)
        return true;
    WindowCommand(WindowCode::SavingPrompt); // the saving prompt decides
    return false;
}

void App::ProjectCommand(ProjectCode code) {
    switch (code) {
    case ProjectCode::StartUp: {
        SetDetailScale(1, true);
        helpFile = QStringLiteral("Morvantile_cl.chm");
        elementClipboard.clear();
        ResetProject();
        PreferencesCommand(PreferencesCode::ReadAndApply);
        HintCommand(HintCode::StartHint);
        if (!commandLineFile.isEmpty()) {
            project.fileName = commandLineFile;
            form1().setWindowTitle(project.title + QStringLiteral(": ") + commandLineFile);
            StorageCommand(StorageCode::OpenFile, project.fileName);
            tree.select(tree.root());
            form1().treeView()->showRootLevel();
            HistoryCommand(HistoryCode::MarkSaved);
            return;
        }
        HistoryCommand(HistoryCode::MarkSaved);
        if (QAction* wizardAtStart = form1().action(QString::fromLatin1(ActionName::WizardAtStart));
            wizardAtStart && wizardAtStart->isChecked()) {
            WizardCommand(WizardCode::Prepare);
            WizardCommand(WizardCode::FormatStep);
        }
        break;
    }
    case ProjectCode::Save:
    case ProjectCode::Open:
    case ProjectCode::New:
    case ProjectCode::SaveCopy:
    case ProjectCode::SaveThenClose:
    case ProjectCode::SaveThenOpenOrNew:
        break; // FIXME: saving, opening and the new project are not built yet
    default:
        warnUnknownCode("ProjectCommand", code);
        break;
    }
}

bool App::PrepareOpen() {
    if (project.modified) {
        WindowCommand(WindowCode::ChangedPromptOpen);
        return false;
    }
    if (tree.root())
        tree.select(tree.root());
    return true;
}

void App::ResetProject() {
    settingsFolder = settingsFolderPath();
    QDir().mkpath(settingsFolder); // failure shows later, when a file is written there
    settings = ProgramSettings::load(settingsFolder);

    project.fileName.clear();
    if (!tree.isEmpty())
        ElementCommand(ElementCode::ClearTree);
    ProjectNodeCommand(ProjectNodeCode::Create);
    ProjectNodeCommand(ProjectNodeCode::Open);
    HistoryCommand(HistoryCode::MarkSaved);
    tree.select(tree.root());
    ElementCommand(ElementCode::Open);
    form1().setWindowTitle(project.title);
    LoadCalendarTables(calendarNames);
}
