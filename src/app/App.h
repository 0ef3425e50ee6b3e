#pragma once

#include "EditorHosts.h"
#include "base/ProgrammingError.h"
#include "base/RoutineArgument.h"
#include "base/SaveFile.h"
#include "base/Sheet.h"
#include "calendar/CalendarMarks.h"
#include "calendar/CalendarTables.h"
#include "calendar/commands/CalendarEditor.h"
#include "page/ObjectTree.h"
#include "page/Snapping.h"
#include "page/SubtreeOperations.h"
#include "page/commands/PageEditor.h"
#include "persist/Document.h"
#include "persist/ProgramSettings.h"
#include "ui/Dialogs.h"
// The codes of the command routines.
#include "ShellCodes.h"
#include "calendar/commands/CalendarCodes.h"
#include "output/commands/OutputCodes.h"
#include "output/commands/OutputController.h"
#include "output/commands/SheetController.h"
#include "page/commands/PageCodes.h"
#include "persist/commands/HistoryKeeper.h"
#include "persist/commands/PersistCodes.h"
#include "persist/commands/ProjectStore.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class ProjectFileGuard;
class OutputHost;
class PersistHost;
struct ProjectContent;
class MainWindow;
class AuxiliaryWindow;
class QToolButton;

// What the program keeps for the whole run, apart from the project.
struct RunState {
    int theme = 89;
    bool firstActivationDone = false;
    QString commandLineFile;
    QString helpFile;
    QString settingsFolder;
    ProgramSettings settings; // built-in values kept in the settings folder
    bool preferencesFailureReported = false;
    int pendingPrompt = 0;   // which prompt asked about the changed project: what follows it
    QString pendingOpenFile; // the file to open once the changed prompt is answered
};

// The program: it owns the document, both windows and the subsystems'
// controllers, which hold the routines and the editing state (page(),
// calendars(), history(), store(), sheet(), output()). Every event handler calls
// a routine with a named code (the enums of ShellCodes.h and of each
// subsystem's codes header) and the values the code acts on; a code a routine
// does not know is a wiring mistake (unknownCode). App's own routines are the
// shell's: the program's life cycle, the window, zoom, preferences and hints.
class App {
public:
    // `dialogs` may be null: the real Qt dialogs are used then.
    explicit App(std::unique_ptr<Dialogs> dialogs = nullptr, const QStringList& arguments = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    MainWindow& mainWindow() { return *m_mainWindow; }
    AuxiliaryWindow& auxiliaryWindow() { return *m_auxiliaryWindow; }
    Dialogs& dialogs() { return *m_dialogs; }
    // The page's editing: the element tree, the kinds, the selection frame and placement.
    PageEditor& page() { return *m_page; }
    const PageEditor& page() const { return *m_page; }
    // The calendars: the input panel, the build, the styling commands and the wizard.
    CalendarEditor& calendars() { return *m_calendars; }
    const CalendarEditor& calendars() const { return *m_calendars; }

    // Runs an event handler's work: a ProgramError ends it and is shown as an error message.
    void handle(const std::function<void()>& work);

    // The open project: tree, sheet, title, file name, key, preview and history.
    Document& document() { return *m_document; }
    const Document& document() const { return *m_document; }

    // --- state beside the project ---
    RunState run; // what the program keeps for the run: settings, the theme, the pending prompt

    // --- application shell ---
    // Save, SaveThenClose, SaveThenOpenOrNew, Open and SaveCopy act on `fileName`.
    void ProjectCommand(ProjectCode code, const QString& fileName = {});
    // "Открыть": false when the changed prompt asks first; otherwise the project
    // node is selected, so that the file dialog to come opens a whole project.
    bool PrepareOpen();
    void WindowCommand(WindowCode code, const QString& text = {});
    // ZoomIn and ZoomOut may take the QPoint of the view to zoom around; Percent takes an int.
    void ZoomCommand(ZoomCode code, const RoutineArgument& argument = {});
    void ResetProject();
    void PreferencesCommand(PreferencesCode code);
    // Keeps a preference for the next run; a settings folder that cannot be
    // written is reported once and the program goes on.
    void SavePreference(const QString& name, const QString& text);
    void HintCommand(HintCode code);
    void FormActivate();
    // True when the window may close now.
    bool FormClose();
    // Project life cycle helpers of the routines above and the prompts' buttons.
    void OpenProjectFile(const QString& fileName, HistoryStart start = HistoryStart::Continue);
    void SaveProject(const QString& fileName);
    // After the changed prompt (discardChangesAction and saving from it): open another project or start anew.
    void ContinueAfterChangedPrompt();
    void ExitWithoutSaving(); // exitWithoutSavingAction
    // Writing the project over `fileName` is safe: the file has not changed
    // since it was opened or saved here, or the user chose to overwrite it.
    // "Сохранить в другом файле" runs `elsewhereDialog` instead.
    bool MayWriteProjectFile(const QString& fileName, const char* elsewhereDialog);
    void triggerAction(const char* name);

    // --- persistence ---
    // Project files, the element clipboard, the preview and the key.
    ProjectStore& store() { return *m_store; }
    // The edit history: undo and redo, checkpoints, recovery.
    HistoryKeeper& history() { return *m_history; }
    // The window's title: the project's title and its file.
    void showTitle();
    // The status bar's first two panels: the modified mark and the sheet's size.
    void showModifiedMark(bool modified);

    // --- sheet and output ---
    SheetController& sheet() { return *m_sheet; }
    OutputController& output() { return *m_output; }

private:
    // What follows from a change of the project: the repaint and the status bar.
    void documentChanged(DocumentChanges what, const QRect& area);
    void forgetReferencesInto(const TObjectNode* subtree);

    std::unique_ptr<Document> m_document;
    bool m_leavingWithoutSaving = false; // "Выйти без сохранения": closing asks nothing more
    std::unique_ptr<ProjectFileGuard> m_fileGuard; // the project's file as this program last saw it

    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<AuxiliaryWindow> m_auxiliaryWindow;
    std::unique_ptr<MainWindow> m_mainWindow;

    // The subsystems' controllers, and the hosts through which they reach the windows.
    std::unique_ptr<PersistHost> m_persistHost;
    std::unique_ptr<HistoryKeeper> m_history;
    std::unique_ptr<ProjectStore> m_store;
    std::unique_ptr<OutputHost> m_outputHost;
    std::unique_ptr<SheetController> m_sheet;
    std::unique_ptr<OutputController> m_output;
    std::unique_ptr<PageHostAdapter> m_pageHost;
    std::unique_ptr<PageEditor> m_page;
    std::unique_ptr<CalendarHostAdapter> m_calendarHost;
    std::unique_ptr<CalendarEditor> m_calendars;
};
