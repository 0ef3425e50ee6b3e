#pragma once

// The component names that code looks controls up by. Each value is the
// control's objectName, the name the window layouts give it, which tests and
// findChild use as well. The action table and the menu tables that create the
// controls spell the same names out.

// Actions of the main window.
namespace ActionName {
// project
inline constexpr char OpenDialog[] = "FileOpen1";     // the file dialog behind "Открыть"
inline constexpr char SaveAsDialog[] = "FileSaveAs1"; // "Сохранить как..."
inline constexpr char SaveCopyDialog[] = "FileSaveAs3";
inline constexpr char SaveThenCloseDialog[] =
    "FileSaveAs4"; // "Сохранить в другом файле" of the saving prompt
inline constexpr char SaveThenContinueDialog[] = "FileSaveAs6"; // the same of the changed prompt
inline constexpr char Exit[] = "FileExit1";
inline constexpr char NewProject[] = "Action1";
inline constexpr char Open[] = "Action76";
inline constexpr char Output[] = "Action39";
inline constexpr char Save[] = "FileSave1";    // "Сохранить " of the "Файл" menu
inline constexpr char Print[] = "ActionPrint"; // the print panel
inline constexpr char Help[] = "Action92";
inline constexpr char Assistant[] = "Action45"; // the assistant's tool button
inline constexpr char Wizard[] = "Action104";
// settings: the "Сервис" menu and the "Настройка" drop-down
inline constexpr char WizardAtStart[] = "Action105";
inline constexpr char AssistantSwitch[] = "Action88"; // the stored assistant switch
inline constexpr char ThemeModernBlue[] = "Action89";
inline constexpr char ThemeModernGray[] = "Action44";
inline constexpr char ThemeStandard[] = "Action90";
inline constexpr char StatusBar[] = "Action93";
inline constexpr char Rulers[] = "Action94";
inline constexpr char ObjectTree[] = "Action95";
inline constexpr char Encryption[] = "Action96"; // its mark shows whether encryption is on
// the saving prompt and the changed prompt
inline constexpr char SaveAndClose[] = "Action70";
inline constexpr char SaveAndContinue[] = "Action77";
inline constexpr char ExitWithoutSaving[] = "Action73";
inline constexpr char CancelPrompt[] = "Action74";
inline constexpr char DiscardChanges[] = "Action75";
// history
inline constexpr char Undo[] = "Action58";
inline constexpr char Redo[] = "Action59";
// element operations
inline constexpr char ToFront[] = "Action61";
inline constexpr char ToBack[] = "Action62";
inline constexpr char StepForward[] = "Action63";
inline constexpr char StepBack[] = "Action64";
inline constexpr char CutElement[] = "Action65";
inline constexpr char CopyElement[] = "Action66";
inline constexpr char PasteElement[] = "Action67";
inline constexpr char DuplicateElement[] = "Action68";
inline constexpr char DeleteElement[] = "Action69";
inline constexpr char Visibility[] = "Action79";
inline constexpr char FinishEdit[] = "Action00"; // on every object panel
// sheet
inline constexpr char SheetSettings[] = "Action34";
inline constexpr char Landscape[] = "Action35";
inline constexpr char Portrait[] = "Action36";
inline constexpr char Trim[] = "Action37";
inline constexpr char BackgroundColor[] = "Action40";
inline constexpr char BackgroundPicture[] = "Action41";
inline constexpr char BackgroundFromClipboard[] = "Action42";
inline constexpr char DefaultBackground[] = "Action43";
// the view's zoom
inline constexpr char ZoomIn[] = "ActionZoomIn";
inline constexpr char ZoomOut[] = "ActionZoomOut";
inline constexpr char ZoomActual[] = "ActionZoom100";
inline constexpr char ZoomFit[] = "ActionZoomFit";
// the standard editing commands of the focused text editor
inline constexpr char EditCut[] = "EditCut1";
inline constexpr char EditCopy[] = "EditCopy1";
inline constexpr char EditPaste[] = "EditPaste1";
inline constexpr char EditUndo[] = "EditUndo1";
inline constexpr char EditSelectAll[] = "EditSelectAll1";
inline constexpr char EditDelete[] = "EditDelete1";
} // namespace ActionName

// Controls of the main window.
namespace ControlName {
inline constexpr char SheetCanvas[] = "Panel1";
inline constexpr char SheetButton[] = "ToolButton4"; // "Параметры листа", a check button
inline constexpr char ShapeButton[] = "ToolButton14";
inline constexpr char LineButton[] = "ToolButton15";
inline constexpr char CalendarButton[] = "ToolButton41";
inline constexpr char PositionMenu[] = "PopupMenu2";
inline constexpr char CalendarMenu[] = "PopupMenu3";
inline constexpr char ShapeMenu[] = "PopupMenu4";
inline constexpr char LineMenu[] = "PopupMenu5";
inline constexpr char BackgroundMenu[] = "PopupMenu8";
inline constexpr char StandardSizeMenu[] = "PopupMenu9";
inline constexpr char SettingsMenu[] = "PopupMenu10";
inline constexpr char DetailScaleMenu[] = "PopupMenu11";
inline constexpr char TreeMenu[] = "PopupMenu12";
inline constexpr char ElementMenu[] = "PopupMenuElement"; // a right click on an element of the sheet
inline constexpr char SheetMenu[] = "PopupMenuSheet";     // a right click on the empty sheet
// The theme pictures: behind the command area, behind the sheet (one per
// theme) and in the corner of the canvas area.
inline constexpr char HeaderPicture[] = "Image4";
inline constexpr char BlueBackdrop[] = "Image8";
inline constexpr char GrayBackdrop[] = "Image10";
inline constexpr char CornerPicture[] = "Image2";
} // namespace ControlName

// Panels of the auxiliary window.
namespace PanelName {
inline constexpr char Output[] = "GroupBox1";
inline constexpr char Print[] = "GroupBox2";
inline constexpr char SavingPrompt[] = "GroupBox5";
inline constexpr char ChangedPrompt[] = "GroupBox7";
inline constexpr char Message[] = "GroupBox11";
inline constexpr char Wizard[] = "GroupBox12";
inline constexpr char Encryption[] = "GroupBox17";
inline constexpr char About[] = "GroupBox18";
} // namespace PanelName
