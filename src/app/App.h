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
#include "page/commands/PageCodes.h"
#include "persist/commands/PersistCodes.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class CheckpointFolder;
class ProjectFileGuard;
class QPrinter;
class QTimer;
struct ProjectContent;
class TForm1;
class TForm2;
class QToolButton;

// What stays between two steps of a task the user is in the middle of, outside
// the page's and the calendars' editing (which their editors keep).
struct EditingState {
    // Dragging the sheet's corner handle SpeedButton1.
    struct SheetDrag {
        bool dragging = false;
        QPoint pressAt;
    } sheetDrag;
};

// What the program keeps for the whole run, apart from the project.
struct RunState {
    int theme = 89;
    bool firstActivationDone = false;
    QString commandLineFile;
    QString helpFile;
    QString settingsFolder;
    ProgramSettings settings; // built-in values kept in the settings folder
    bool preferencesFailureReported = false;
    bool checkpointFailureReported = false; // a step that could not be written is reported once a run
    QByteArray elementClipboard;            // the last cut or copied elements, kept for the run
    int pastesOfClipboard = 0;              // how often they were pasted: each paste stands further off
    QImage outputPicture;                   // Image0: the sheet as last rendered for the output panel
    int outputFilterIndex = 1;              // the picture-save dialog's filter, kept for the run
    int pendingPrompt = 0;                  // which prompt asked about the changed project: what follows it
    QString pendingOpenFile;                // the file to open once the changed prompt is answered
    bool previewDrawPending = false;        // the project panel's preview is drawn anew when idle
};

// Whether a project that replaces the open one continues its edit history or begins it anew.
enum class HistoryStart { Continue, Anew };

// The program: it owns the document, the editing state and both windows. Every
// event handler calls one of the command routines below with a named code (the
// enums of ShellCodes.h, PageCodes.h, CalendarCodes.h, PersistCodes.h and
// OutputCodes.h) and the values the code acts on; a code a routine does not
// know is a wiring mistake (unknownCode). Each routine is defined in the folder
// of its subsystem.
class App {
public:
    // `dialogs` may be null: the real Qt dialogs are used then.
    explicit App(std::unique_ptr<Dialogs> dialogs = nullptr, const QStringList& arguments = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    TForm1& form1() { return *m_form1; }
    TForm2& form2() { return *m_form2; }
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
    EditingState edit; // the sheet's corner drag
    RunState run;      // what the program keeps for the run: settings, modes, the element clipboard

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
    // After the changed prompt (Action75 and saving from it): open another project or start anew.
    void ContinueAfterChangedPrompt();
    void ExitWithoutSaving(); // Action73
    // Writing the project over `fileName` is safe: the file has not changed
    // since it was opened or saved here, or the user chose to overwrite it.
    // "Сохранить в другом файле" runs `elsewhereDialog` instead.
    bool MayWriteProjectFile(const QString& fileName, const char* elsewhereDialog);
    void triggerAction(const char* name);

    // --- persistence ---
    // OpenFile, InsertFile (into the selected node): `fileName`. WriteFile writes
    // the selected node's subtree (the whole project when it is the root).
    void StorageCommand(StorageCode code, const QString& fileName = {});
    // The subtree of `node`, or the whole project when it is the root, to a file.
    void WriteSubtreeFile(const TObjectNode& node, const QString& fileName, Durability durability);
    // WriteSubtree: the selected node's subtree into `stream`; ReadIntoNode,
    // ReadAsChild, ReadAsSibling: the elements `stream` holds into the tree.
    void TransferCommand(StreamCode code, QByteArray& stream);
    // ProjectPreview, GroupPreview.
    void TransferCommand(PreviewCode code);
    void HistoryCommand(HistoryCode code);
    void EncryptionCommand(EncryptionCode code);
    // "Отменить": the step before the one on screen comes back.
    void Undo();
    // Undoes step by step back to history step `step` (a cancelled dialog's
    // changes); what was undone is given up, not left to be redone.
    void UndoBackTo(int step);
    // The checkpoint file of history slot `slot` in this program's own checkpoint folder.
    QString checkpointFile(int slot);
    // This program's own checkpoint folder, with the latest steps' contents in memory.
    CheckpointFolder& checkpointFolder();
    // The project was replaced by a file or a new one (quietly): the state on
    // screen becomes a step that its file holds. `Anew` forgets the steps before it.
    void RecordReplacedProject(HistoryStart start = HistoryStart::Continue);
    // The content replaces the whole project (open, or an undo step coming back).
    void ShowProjectContent(ProjectContent& content);
    // The window's title: the project's title and its file.
    void showTitle();
    // At start: unsaved work left by a program that did not end properly is
    // offered back. True when a project was recovered.
    bool OfferRecovery();
    // The run's checkpoint folder notes which state is on screen while it is unsaved.
    void noteForRecovery();

    QByteArray activeKey() const; // the key every project file is read and written with
    // CopyPicture, CopyShapeStyle, CopyLineStyle: from `source` to `target`.
    void TransferCommand(TransferCode code, const TPageObject& source, TPageObject& target);

    // --- sheet and output ---
    void SheetCommand(SheetCode code, const QString& text = {});
    void SetDetailScale(int scale, bool rulersVisible);
    // Dragging the sheet's corner handle SpeedButton1, at `pos` in the handle's coordinates.
    void SheetCornerPress(QPoint pos);
    void SheetCornerMove(QPoint pos);
    void SheetCornerRelease();
    void OutputCommand(OutputCode code);
    void PrintCommand(OutputCode code); // the printer's codes of OutputCommand
    QPrinter& printer();                // the printer of the run, made when first needed

private:
    // What follows from a change of the project: the repaint and the status bar.
    void documentChanged(DocumentChanges what, const QRect& area);
    void showModifiedMark(bool modified);
    void forgetReferencesInto(const TObjectNode* subtree);
    // Writes the state on screen as the history's next step; false when it could not be written.
    enum class StepOf { SameProject, NewProject };
    bool TakeCheckpoint(StepOf of = StepOf::SameProject);
    void RestoreCheckpoint(const EditHistory::Step& step);
    void StepThroughHistory(bool back);
    // A change wants to become a step: at once when the program is idle, or after a pause in typing.
    void scheduleStep(ChangePace pace);

    std::unique_ptr<Document> m_document;
    std::unique_ptr<CheckpointFolder> checkpoints;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QTimer> m_stepTimer;
    std::unique_ptr<ProjectFileGuard> m_fileGuard; // the project's file as this program last saw it

    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<PageHostAdapter> m_pageHost;
    std::unique_ptr<PageEditor> m_page;
    std::unique_ptr<CalendarHostAdapter> m_calendarHost;
    std::unique_ptr<CalendarEditor> m_calendars;
};
