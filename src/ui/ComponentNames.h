#pragma once

// The component names that code looks controls up by. Each value is the
// control's objectName, the name the window layouts give it, which tests and
// findChild use as well. The action table and the menu tables that create the
// controls spell the same names out.

// Actions of the main window.
namespace ActionName {
// project
inline constexpr char OpenDialog[] = "openProjectDialogAction"; // the file dialog behind "Открыть"
inline constexpr char SaveAsDialog[] = "saveProjectAsAction";   // "Сохранить как..."
inline constexpr char SaveCopyDialog[] = "saveProjectCopyAction";
inline constexpr char SaveThenCloseDialog[] =
    "saveThenCloseAsAction"; // "Сохранить в другом файле" of the saving prompt
inline constexpr char SaveThenContinueDialog[] = "saveThenContinueAsAction"; // the same of the changed prompt
inline constexpr char Exit[] = "exitAction";
inline constexpr char NewProject[] = "newProjectAction";
inline constexpr char Open[] = "openProjectAction";
inline constexpr char Output[] = "outputAction";
inline constexpr char Save[] = "saveProjectAction"; // "Сохранить " of the "Файл" menu
inline constexpr char Print[] = "ActionPrint";      // the print panel
inline constexpr char Help[] = "helpAction";
inline constexpr char Assistant[] = "assistantAction"; // the assistant's tool button
inline constexpr char Wizard[] = "wizardAction";
// settings: the "Сервис" menu and the "Настройка" drop-down
inline constexpr char WizardAtStart[] = "wizardAtStartAction";
inline constexpr char AssistantSwitch[] = "assistantSwitchAction"; // the stored assistant switch
inline constexpr char ThemeModernBlue[] = "themeModernBlueAction";
inline constexpr char ThemeModernGray[] = "themeModernGrayAction";
inline constexpr char ThemeStandard[] = "themeStandardAction";
inline constexpr char StatusBar[] = "statusBarAction";
inline constexpr char Rulers[] = "rulersAction";
inline constexpr char ObjectTree[] = "objectTreeAction";
inline constexpr char Encryption[] = "encryptionAction"; // its mark shows whether encryption is on
// the saving prompt and the changed prompt
inline constexpr char SaveAndClose[] = "saveAndCloseAction";
inline constexpr char SaveAndContinue[] = "saveAndContinueAction";
inline constexpr char ExitWithoutSaving[] = "exitWithoutSavingAction";
inline constexpr char CancelPrompt[] = "cancelExitAction";
inline constexpr char DiscardChanges[] = "discardChangesAction";
// history
inline constexpr char Undo[] = "undoAction";
inline constexpr char Redo[] = "redoAction";
// element operations
inline constexpr char ToFront[] = "toFrontAction";
inline constexpr char ToBack[] = "toBackAction";
inline constexpr char StepForward[] = "stepForwardAction";
inline constexpr char StepBack[] = "stepBackAction";
inline constexpr char CutElement[] = "cutElementAction";
inline constexpr char CopyElement[] = "copyElementAction";
inline constexpr char PasteElement[] = "pasteElementAction";
inline constexpr char DuplicateElement[] = "duplicateElementAction";
inline constexpr char DeleteElement[] = "deleteElementAction";
inline constexpr char Visibility[] = "visibilityAction";
inline constexpr char FinishEdit[] = "finishEditAction"; // on every object panel
// sheet
inline constexpr char SheetSettings[] = "sheetSettingsAction";
inline constexpr char Landscape[] = "landscapeAction";
inline constexpr char Portrait[] = "portraitAction";
inline constexpr char Trim[] = "trimAction";
inline constexpr char BackgroundColor[] = "backgroundColorAction";
inline constexpr char BackgroundPicture[] = "backgroundPictureAction";
inline constexpr char BackgroundFromClipboard[] = "backgroundFromClipboardAction";
inline constexpr char DefaultBackground[] = "defaultBackgroundAction";
// the view's zoom
inline constexpr char ZoomIn[] = "ActionZoomIn";
inline constexpr char ZoomOut[] = "ActionZoomOut";
inline constexpr char ZoomActual[] = "zoomActualAction";
inline constexpr char ZoomFit[] = "ActionZoomFit";
// the standard editing commands of the focused text editor
inline constexpr char EditCut[] = "editCutAction";
inline constexpr char EditCopy[] = "editCopyAction";
inline constexpr char EditPaste[] = "editPasteAction";
inline constexpr char EditUndo[] = "editUndoAction";
inline constexpr char EditSelectAll[] = "editSelectAllAction";
inline constexpr char EditDelete[] = "editDeleteAction";
} // namespace ActionName

// Controls of the main window.
namespace ControlName {
inline constexpr char SheetCanvas[] = "sheetCanvasWidget";
inline constexpr char SheetButton[] = "sheetSettingsButton"; // "Параметры листа", a check button
inline constexpr char ShapeButton[] = "shapeButton";
inline constexpr char LineButton[] = "lineButton";
inline constexpr char CalendarButton[] = "calendarButton";
inline constexpr char PositionMenu[] = "positionMenu";
inline constexpr char CalendarMenu[] = "calendarMenu";
inline constexpr char ShapeMenu[] = "shapeMenu";
inline constexpr char LineMenu[] = "lineMenu";
inline constexpr char BackgroundMenu[] = "backgroundMenu";
inline constexpr char StandardSizeMenu[] = "standardSizeMenu";
inline constexpr char SettingsMenu[] = "settingsMenu";
inline constexpr char DetailScaleMenu[] = "detailScaleMenu";
inline constexpr char TreeMenu[] = "treeMenu";
inline constexpr char ElementMenu[] = "PopupMenuElement"; // a right click on an element of the sheet
inline constexpr char SheetMenu[] = "PopupMenuSheet";     // a right click on the empty sheet
// The theme pictures: behind the command area, behind the sheet (one per
// theme) and in the corner of the canvas area.
inline constexpr char HeaderPicture[] = "headerImage";
inline constexpr char BlueBackdrop[] = "blueBackdrop";
inline constexpr char GrayBackdrop[] = "grayBackdrop";
inline constexpr char CornerPicture[] = "cornerPicture";
} // namespace ControlName

// Panels of the auxiliary window.
namespace PanelName {
inline constexpr char Output[] = "outputPane";
inline constexpr char Print[] = "printPane";
inline constexpr char SavingPrompt[] = "savingPrompt";
inline constexpr char ChangedPrompt[] = "changedPrompt";
inline constexpr char Message[] = "messagePane";
inline constexpr char Wizard[] = "wizardPane";
inline constexpr char Encryption[] = "encryptionPane";
inline constexpr char About[] = "aboutPane";
} // namespace PanelName
