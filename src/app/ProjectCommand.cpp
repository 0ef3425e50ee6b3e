// The project's life cycle: start-up, new, open, insert, save, save a copy, and
// closing the program.
#include "ActionTable.h"
#include "App.h"
#include "TForm1.h"
#include "TForm2.h"
#include "base/ProgramError.h"
#include "page/widgets/ElementTreeView.h"
#include "persist/ProgramSettings.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QDir>

namespace {
QString dialogFile(App& app, const char* action) {
    QAction* a = app.form1().action(QString::fromLatin1(action));
    return a ? dialogFileName(a) : QString();
}

void showTitle(App& app) {
    app.form1().setWindowTitle(app.project.fileName.isEmpty()
                                   ? app.project.title
                                   : app.project.title + QStringLiteral(": ") + app.project.fileName);
}
} // namespace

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

void App::triggerAction(const char* name) {
    if (QAction* a = form1().action(QString::fromLatin1(name)))
        a->trigger();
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

void App::OpenProjectFile(const QString& fileName) {
    SelectionCommand(SelectionCode::EndEdit);
    StorageCommand(StorageCode::OpenFile, fileName);
    // Only a file that was read becomes the project's file: "Сохранить " must
    // never write the open project over a file that failed to open.
    project.fileName = fileName;
    showTitle(*this);
    tree.select(tree.root());
    form1().treeView()->showRootLevel();
}

void App::SaveProject(const QString& fileName) {
    SelectionCommand(SelectionCode::EndEdit);
    tree.select(tree.root());
    StorageCommand(StorageCode::WriteFile, fileName);
    project.fileName = fileName;
    showTitle(*this);
    HistoryCommand(HistoryCode::MarkSaved);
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
            handle([this] {
                OpenProjectFile(commandLineFile);
                HistoryCommand(HistoryCode::Checkpoint);
            });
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
        SaveProject(dialogFile(*this, ActionName::SaveAsDialog));
        break;
    case ProjectCode::SaveThenClose:
        SaveProject(dialogFile(*this, ActionName::SaveThenCloseDialog));
        form2().hide();
        form1().close();
        break;
    case ProjectCode::SaveThenOpenOrNew:
        SaveProject(dialogFile(*this, ActionName::SaveThenContinueDialog));
        ContinueAfterChangedPrompt();
        break;
    case ProjectCode::Open: {
        const QString file = dialogFile(*this, ActionName::OpenDialog);
        TObjectNode* x = tree.selected();
        if (x && x->kind != Kind::Project) {
            SelectionCommand(SelectionCode::EndEdit);
            tree.select(x);
            StorageCommand(StorageCode::InsertFile, file);
        } else {
            OpenProjectFile(file);
        }
        HistoryCommand(HistoryCode::Checkpoint);
        HistoryCommand(HistoryCode::MarkSaved);
        break;
    }
    case ProjectCode::New:
        if (project.modified)
            WindowCommand(WindowCode::ChangedPromptNew);
        else
            ResetProject();
        break;
    case ProjectCode::SaveCopy:
        SelectionCommand(SelectionCode::EndEdit);
        StorageCommand(StorageCode::WriteFile, dialogFile(*this, ActionName::SaveCopyDialog));
        break;
    default:
        warnUnknownCode("ProjectCommand", code);
        break;
    }
}

void App::ContinueAfterChangedPrompt() {
    if (tree.root())
        tree.select(tree.root());
    if (project.pendingPrompt == 4) {
        triggerAction(ActionName::OpenDialog);
    } else {
        WindowCommand(WindowCode::EndEditAndHide);
        ResetProject();
    }
}

void App::ExitWithoutSaving() {
    project.modified = false;
    form2().hide();
    form1().close();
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
