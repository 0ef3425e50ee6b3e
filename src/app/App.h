#pragma once

#include "base/ProgrammingError.h"
#include "base/RoutineArgument.h"
#include "base/SaveFile.h"
#include "base/Sheet.h"
#include "calendar/CalendarMarks.h"
#include "calendar/CalendarTables.h"
#include "page/ObjectTree.h"
#include "page/Snapping.h"
#include "page/SubtreeOperations.h"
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
class TForm1;
class TForm2;
class QToolButton;

// What applying the selection frame does for the open element: the command
// that the frame-apply action Action0 runs.
enum class FrameApply {
    None,     // nothing is open
    Text,     // Action3's command: the label moves into the frame, its font scaled
    Object,   // Action29's command: a picture, shape or line takes the frame
    Composite // Action57's command: a group's or calendar's objects follow the frame
};

// The selection frame's drag and what applying it does for the open element.
struct FrameState {
    bool dragging = false;
    QPoint dragStart;
    bool compositeDrag = false; // the press happened on a group or calendar
    QRect frameAtPress;
    FrameApply action0 = FrameApply::None;
    SnapLines snapLines; // what the drag may snap to, found at the press
};

// Which element is being edited and what the next new one will be.
struct EditingState {
    TObjectKind currentKind = 0;
    TPageObject* currentObject = nullptr;
    QString newCaption;
    TObjectNode* insertionParent = nullptr;
    QToolButton* pressedButton = nullptr;
    bool styleChangeMode = false;
    // The element whose panel and frame are shown. The tree's selection may move
    // (arrow keys) without opening anything; the frame and the name editor act on this one.
    TObjectNode* openNode = nullptr;
    // The calendar the input panel asks new dates for; none while a new calendar is placed.
    TObjectNode* calendarForNewDates = nullptr;
    QPoint calendarPlace;         // where the new calendar the input panel asks dates for will stand
    bool placingCalendar = false; // the input panel asks the dates of a new calendar
    TObjectKind wizardKind = 0;   // the calendar kind chosen on the wizard's step 3
    int wizardStartStep = -1; // the history's step when the wizard started; "Отмена" goes back to it
    FrameState frame;
    SubtreeBox subtreeBox;
    QRect groupRect;               // the open group's or calendar's objects
    TColor keptBackColor = clGray; // the background a text gets back when it stops being transparent
};

// What the program keeps for the whole run, apart from the project.
struct RunState {
    int theme = 89;
    bool wizardMode = false;
    bool firstActivationDone = false;
    QString commandLineFile;
    QString helpFile;
    QString settingsFolder;
    ProgramSettings settings;          // built-in values kept in the settings folder
    CalendarNames calendarNames;       // the calendar tables and names, loaded by ResetProject
    CalendarMarksChoice calendarMarks; // holidays, week numbers and a days file for new calendars
    bool preferencesFailureReported = false;
    int pendingPrompt = 0;   // which prompt asked about the changed project: what follows it
    QString pendingOpenFile; // the file to open once the changed prompt is answered
};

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

    // Runs an event handler's work: a ProgramError ends it and is shown as an error message.
    void handle(const std::function<void()>& work);

    // The open project: tree, sheet, title, file name, key, preview and history.
    Document& document() { return *m_document; }
    const Document& document() const { return *m_document; }

    // --- state beside the project ---
    EditingState edit; // the element being edited, the frame, the placement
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

    // --- page objects and editing ---
    void ElementCommand(ElementCode code, int value = 0, const QString& text = {});
    void KindCommand(KindCode code, const RoutineArgument& argument = {});
    void ProjectNodeCommand(ProjectNodeCode code);
    void HideObjectPanels();
    void ObjectClicked(TPageObject* object);
    // Action56: the open element (or the selected one) takes the name typed in Memo1.
    void RenameOpenElement(const QString& name);
    // Any element, renamed in the tree; a name is one line.
    void RenameElement(TObjectNode* node, const QString& name);
    void ChooseKindByButton(QToolButton* button);
    void ChooseKindByMenuItem(int imageIndex, const QString& caption);
    // A kind menu opens: placement ends and its creation button shows pressed.
    void KindMenuOpening(QToolButton* button);
    // "Группа": a group is created and opened at once, without a placement click.
    void CreateGroupByButton(QToolButton* button);
    void TreeDrop(TObjectNode* target);
    void SelectionCommand(SelectionCode code, int x = 0, int y = 0);
    // FollowMouse: the placement overlay's pointer stands at `at`.
    void PlacementCommand(PlacementCode code, QPoint at = {});
    void TextCommand(TextCode code, const RoutineArgument& argument = {});
    void TextEditorChanged(); // Memo3: the open label follows the editor
    void ImageCommand(ImageCode code, const RoutineArgument& argument = {});
    void ShapeCommand(ShapeCode code, const RoutineArgument& argument = {});
    void LineCommand(LineCode code, const RoutineArgument& argument = {});
    void GroupCommand(GroupCode code);
    void ChangeShapeKind(TObjectKind kind, const QString& caption);
    // The shapes menu has closed: a later choice creates a shape again.
    void EndShapeKindChange();
    void ChangeLineKind(TObjectKind kind, const QString& text);
    bool placementActive() const;
    // The selection frame's mouse work and the commands behind it.
    void FramePress(int handle, QPoint pos);
    void FrameMove(int handle, QPoint pos);
    void FrameRelease();
    void RunAction0();
    void ApplyFrameToObject();  // Action29
    void PlaceClick(QPoint at); // Action4: a click on the placement overlay at `at`
    // A picture file dropped on the sheet at `at` becomes a new picture element there, opened.
    void DropPicture(const QString& fileName, QPoint at);
    // The object being edited when it is of class `c`, otherwise null.
    TPageObject* openObject(ObjectClass c) const;
    // `object` was edited in place (it stood at `before`): the document hears of it.
    // Typing becomes one undo step at a pause.
    void objectEdited(const TPageObject* object, const QRect& before = {},
                      ChangePace pace = ChangePace::Step);
    // The status bar's element panels name the open element and its frame's size.
    void showOpenElementStatus();
    // A kind routine's new object, named, in a new node of the current kind.
    void AddNewObject(std::unique_ptr<TPageObject> object);
    // A new node of the current kind and caption, with `object` (none: a group or
    // calendar), in the insertion parent; it becomes the selected node.
    TObjectNode* AddElementNode(std::unique_ptr<TPageObject> object);
    // The common start of opening a visual element: checkpoint, its panel with the
    // node's name, and what applying the frame does from now on.
    void ShowObjectPanel(QWidget* panel, FrameApply frameApply);
    QRect frameRect() const;
    QSize canvasSize() const;

    // --- calendars ---
    // The move commands move by `step` (−1, 0 or +1 on each axis).
    void CalendarCommand(CalendarCode code, QPoint step = {});
    // A calendar of `kind` for the input panel's dates and marks, its top-left
    // corner at `at`, fitted into `room` (the free area from there); it becomes
    // the selected node. Refused with a message when no font fits the dates.
    void BuildCalendarAt(TObjectKind kind, QPoint at, QSize room);
    void WizardCommand(WizardCode code);
    void ShowCalendarInput(QPoint at);
    // Panel3 and Shape9 hidden; the dates they asked for are no longer asked.
    void HideCalendarInput();
    void SpinEdit3Change();                       // "Ok" is enabled exactly while to >= from
    void BitBtn1Click();                          // "Ok": build the calendar and open it
    void BitBtn2Click();                          // "Отмена": the input panel hides, nothing is built
    void CalendarNameEdited(const QString& name); // Memo2Change: the open calendar's new name
    // A switch of "Праздники", "Номера недель" or the days file put away, on
    // the input panel or the wizard: both show it, and it is remembered.
    void CalendarMarksEdited(const CalendarMarksChoice& choice);
    // "Дни из файла…": a file is asked for, read, its bad lines told, and remembered.
    void ChooseDaysFile();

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
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm1> m_form1;

    // The subsystems' controllers, and the hosts through which they reach the windows.
    std::unique_ptr<PersistHost> m_persistHost;
    std::unique_ptr<HistoryKeeper> m_history;
    std::unique_ptr<ProjectStore> m_store;
    std::unique_ptr<OutputHost> m_outputHost;
    std::unique_ptr<SheetController> m_sheet;
    std::unique_ptr<OutputController> m_output;
};
