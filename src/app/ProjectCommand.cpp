// The project's life cycle: start-up, new, open, insert, save, save a copy, and
// closing the program.
#include "ActionTable.h"
#include "App.h"
#include "AuxiliaryWindow.h"
#include "MainWindow.h"
#include "RecentFilesMenu.h"
#include "base/ProgramError.h"
#include "page/widgets/ElementTreeView.h"
#include "persist/ProgramSettings.h"
#include "persist/ProjectFileGuard.h"
#include "ui/BusyCursor.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QDir>

void App::showTitle() {
    const Document& d = document();
    mainWindow().setWindowTitle(d.fileName().isEmpty() ? d.title()
                                                       : d.title() + QStringLiteral(": ") + d.fileName());
}

void App::FormActivate() {
    if (run.firstActivationDone)
        return;
    run.firstActivationDone = true;
    ProjectCommand(ProjectCode::StartUp);
}

bool App::FormClose() {
    if (m_leavingWithoutSaving || !document().isModified())
        return true;
    WindowCommand(WindowCode::SavingPrompt); // the saving prompt decides
    return false;
}

void App::triggerAction(const char* name) {
    if (QAction* a = mainWindow().action(QString::fromLatin1(name)))
        a->trigger();
}

bool App::PrepareOpen() {
    // A modified project is asked about once the file is chosen (ProjectCode::Open).
    if (document().tree().root())
        document().tree().select(document().tree().root());
    return true;
}

void App::OpenProjectFile(const QString& fileName, HistoryStart start) {
    const BusyCursor busy;
    page().SelectionCommand(SelectionCode::EndEdit);
    history().HistoryCommand(HistoryCode::Checkpoint); // the last change before the open stays one step back
    {
        // Replacing the project is no edit: the file's state becomes a step of its own below.
        Document::Quiet quiet(document());
        store().StorageCommand(StorageCode::OpenFile, fileName);
        // Only a file that was read becomes the project's file: "Сохранить " must
        // never write the open project over a file that failed to open.
        document().setFileName(fileName);
    }
    history().RecordReplacedProject(start);
    showTitle();
    if (!m_fileGuard->take(fileName))
        WindowCommand(
            WindowCode::Information,
            QStringLiteral("Файл «%1» открыт в другой программе Morvantile_CL. Если сохранять его и "
                           "там, и здесь, одни изменения заменят другие.")
                .arg(fileName));
    document().tree().select(document().tree().root());
    mainWindow().treeView()->showRootLevel();
    rememberRecentFile(*this, fileName);
}

void App::SaveProject(const QString& fileName) {
    const BusyCursor busy;
    page().SelectionCommand(SelectionCode::EndEdit);
    if (!document().tree().root())
        return;                                        // before start-up there is no project to save
    history().HistoryCommand(HistoryCode::Checkpoint); // what is saved is a step that undo can come back to
    store().WriteSubtreeFile(*document().tree().root(), fileName, Durability::Flushed);
    m_fileGuard->take(fileName);
    document().setFileName(fileName);
    showTitle();
    history().HistoryCommand(HistoryCode::MarkSaved);
    rememberRecentFile(*this, fileName);
}

void App::ProjectCommand(ProjectCode code, const QString& fileName) {
    switch (code) {
    case ProjectCode::StartUp: {
        sheet().SetDetailScale(1, true);
        run.helpFile = QStringLiteral("Morvantile_cl.chm");
        store().forgetElementClipboard();
        ResetProject();
        restoreDialogFolder(*this);
        PreferencesCommand(PreferencesCode::ReadAndApply);
        HintCommand(HintCode::StartHint);
        if (!run.commandLineFile.isEmpty()) {
            // The history begins at the file; the empty project before it is no step.
            handle([this] { OpenProjectFile(run.commandLineFile, HistoryStart::Anew); });
            history().OfferRecovery();
            return;
        }
        if (history().OfferRecovery())
            return; // the recovered project is shown, not the wizard
        if (QAction* wizardAtStart = mainWindow().action(QString::fromLatin1(ActionName::WizardAtStart));
            wizardAtStart && wizardAtStart->isChecked()) {
            calendars().WizardCommand(WizardCode::Prepare);
            calendars().WizardCommand(WizardCode::FormatStep);
        }
        return;
    }
    case ProjectCode::Save:
        if (MayWriteProjectFile(fileName, ActionName::SaveAsDialog))
            SaveProject(fileName);
        return;
    case ProjectCode::SaveThenClose:
        if (!MayWriteProjectFile(fileName, ActionName::SaveThenCloseDialog))
            return;
        SaveProject(fileName);
        auxiliaryWindow().hide();
        mainWindow().close();
        return;
    case ProjectCode::SaveThenOpenOrNew:
        if (!MayWriteProjectFile(fileName, ActionName::SaveThenContinueDialog))
            return;
        SaveProject(fileName);
        ContinueAfterChangedPrompt();
        return;
    case ProjectCode::Open: {
        TObjectNode* x = document().tree().selected();
        if (x && x->kind != Kind::Project) {
            // An insert is an edit of the open project: one undo step, marked modified.
            page().SelectionCommand(SelectionCode::EndEdit);
            history().HistoryCommand(HistoryCode::Checkpoint);
            document().tree().select(x);
            store().StorageCommand(StorageCode::InsertFile, fileName);
            history().HistoryCommand(HistoryCode::Checkpoint);
        } else if (document().isModified()) {
            // The file opens once the changed prompt has been answered.
            run.pendingOpenFile = fileName;
            WindowCommand(WindowCode::ChangedPromptOpen);
        } else {
            OpenProjectFile(fileName);
        }
        return;
    }
    case ProjectCode::New:
        if (document().isModified())
            WindowCommand(WindowCode::ChangedPromptNew);
        else
            ResetProject();
        return;
    case ProjectCode::SaveCopy:
        // The selected element alone, or the whole project.
        page().SelectionCommand(SelectionCode::EndEdit);
        store().StorageCommand(StorageCode::WriteFile, fileName);
        return;
    }
    unknownCode("ProjectCommand", code);
}

void App::ContinueAfterChangedPrompt() {
    if (document().tree().root())
        document().tree().select(document().tree().root());
    WindowCommand(WindowCode::EndEditAndHide);
    if (run.pendingPrompt == static_cast<int>(WindowCode::ChangedPromptOpen)) {
        const QString file = std::exchange(run.pendingOpenFile, QString());
        if (!file.isEmpty())
            OpenProjectFile(file);
    } else {
        ResetProject();
    }
}

void App::ExitWithoutSaving() {
    m_leavingWithoutSaving = true; // the changes are given up: the window closes
    auxiliaryWindow().hide();
    mainWindow().close();
    m_leavingWithoutSaving = false;
}

void App::ResetProject() {
    run.settingsFolder = settingsFolderPath();
    QDir().mkpath(run.settingsFolder); // failure shows later, when a file is written there
    run.settings = ProgramSettings::load(run.settingsFolder);

    history().HistoryCommand(HistoryCode::Checkpoint); // the last change before stays one step back
    {
        Document::Quiet quiet(document()); // a new project is no edit
        document().setFileName({});
        if (!document().tree().isEmpty())
            page().ElementCommand(ElementCode::ClearTree);
        page().ProjectNodeCommand(ProjectNodeCode::Create);
        page().ProjectNodeCommand(ProjectNodeCode::Open);
        document().tree().select(document().tree().root());
        page().ElementCommand(ElementCode::Open);
    }
    history().RecordReplacedProject();
    m_fileGuard->take({});
    showTitle();
    calendars().loadCalendarTables();
}

bool App::MayWriteProjectFile(const QString& fileName, const char* elsewhereDialog) {
    if (fileName != document().fileName() || !m_fileGuard->changedElsewhere(fileName))
        return true;
    const int answer = dialogs().choose(
        QStringLiteral("Файл изменён другой программой после того, как был открыт или сохранён здесь: «%1». "
                       "Записать проект поверх него?")
            .arg(fileName),
        {QStringLiteral("Перезаписать"), QStringLiteral("Сохранить в другом файле"),
         QStringLiteral("Отмена")});
    if (answer == 0)
        return true;
    if (answer == 1)
        triggerAction(elsewhereDialog);
    return false;
}
