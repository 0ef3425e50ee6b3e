// The project's life cycle: start-up, new, open, insert, save, save a copy, and
// closing the program.
#include "ActionTable.h"
#include "App.h"
#include "TForm1.h"
#include "TForm2.h"
#include "base/ProgramError.h"
#include "page/widgets/ElementTreeView.h"
#include "persist/ProgramSettings.h"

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
    ProjectCommand(0);
}

bool App::FormClose() {
    if (!project.modified)
        return true;
    WindowCommand(3); // the saving prompt decides
    return false;
}

void App::triggerAction(const char* name) {
    if (QAction* a = form1().action(QString::fromLatin1(name)))
        a->trigger();
}

void App::OpenProjectFile(const QString& fileName) {
    SelectionCommand(0);
    StorageCommand(12, fileName);
    // Only a file that was read becomes the project's file: "Сохранить " must
    // never write the open project over a file that failed to open.
    project.fileName = fileName;
    showTitle(*this);
    tree.select(tree.root());
    form1().treeView()->showRootLevel();
}

void App::SaveProject(const QString& fileName) {
    SelectionCommand(0);
    tree.select(tree.root());
    StorageCommand(11, fileName);
    project.fileName = fileName;
    showTitle(*this);
    HistoryCommand(9);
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
            handle([this] {
                OpenProjectFile(commandLineFile);
                HistoryCommand(51);
            });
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
    case 1:
        SaveProject(dialogFile(*this, "FileSaveAs1"));
        break;
    case 21:
        SaveProject(dialogFile(*this, "FileSaveAs4"));
        form2().hide();
        form1().close();
        break;
    case 31:
        SaveProject(dialogFile(*this, "FileSaveAs6"));
        ContinueAfterChangedPrompt();
        break;
    case 2: {
        const QString file = dialogFile(*this, "FileOpen1");
        TObjectNode* x = tree.selected();
        if (x && x->kind != Kind::Project) {
            SelectionCommand(0);
            tree.select(x);
            StorageCommand(13, file);
        } else {
            OpenProjectFile(file);
        }
        HistoryCommand(51);
        HistoryCommand(9);
        break;
    }
    case 5:
        if (project.modified)
            WindowCommand(5);
        else
            ResetProject();
        break;
    case 11:
        SelectionCommand(0);
        StorageCommand(11, dialogFile(*this, "FileSaveAs3"));
        break;
    default:
        qWarning("ProjectCommand: unknown code %d", code);
        break;
    }
}

void App::ContinueAfterChangedPrompt() {
    if (tree.root())
        tree.select(tree.root());
    if (project.pendingPrompt == 4) {
        triggerAction("FileOpen1");
    } else {
        WindowCommand(0);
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
        ElementCommand(12);
    ProjectNodeCommand(1);
    ProjectNodeCommand(2);
    HistoryCommand(9);
    tree.select(tree.root());
    ElementCommand(6);
    form1().setWindowTitle(project.title);
    LoadCalendarTables(calendarNames);
}
