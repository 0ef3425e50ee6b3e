#pragma once

// The codes of the application shell's command routines. Each value is the
// number the routine has always used, so a code can be read back from a
// table or a stored preference.

// ProjectCommand: the project's life cycle.
enum class ProjectCode {
    StartUp = 0,           // the first activation of the main window
    Save = 1,              // save the project under the given file name
    Open = 2,              // open the given file, or insert it into the selected group
    New = 5,               // a new empty project, after the changed prompt if needed
    SaveCopy = 11,         // save the selected node's elements under the given file name
    SaveThenClose = 21,    // save from the saving prompt, then close the program
    SaveThenOpenOrNew = 31 // save from the changed prompt, then open or start a project
};

// WindowCommand: the auxiliary window's panels, messages, help, themes and bars.
enum class WindowCode {
    EndEditAndHide = 0,    // the current edit ends and the auxiliary window hides
    ShowWindow = 2,        // the auxiliary window with whatever panel is in front
    SavingPrompt = 3,      // closing while modified
    ChangedPromptOpen = 4, // "Открыть" while modified
    ChangedPromptNew = 5,  // "Новый проект" while modified
    SaveFromSavingPrompt = 7,
    SaveFromChangedPrompt = 8,
    Save = 9,         // "Сохранить " of the "Файл" menu
    Hide = 10,        // only the auxiliary window hides
    Information = 20, // a message in blue
    Error = 21,       // a message in red
    About = 22,
    WebSite = 23,
    Help = 50,
    ThemeModernBlue = 89,
    ThemeStandard = 90,
    ThemeModernGray = 91,
    StatusBarMark = 101,  // the status bar follows its check mark
    RulersMark = 102,     // the rulers follow their check mark
    ObjectTreeMark = 103, // the object tree follows its check mark
    EncryptionPanel = 105
};

// A theme as it is kept in the preferences (89, 90 or 91) is the code that applies it.
inline WindowCode themeCode(int theme) {
    return static_cast<WindowCode>(theme);
}

// PreferencesCommand: the preference files of the settings folder.
enum class PreferencesCode {
    ReadAndApply = 1, // all six files, at start-up
    Write = 2         // the theme, the assistant and the wizard-at-start switches
};

// ZoomCommand: the view's zoom of the sheet. Nothing of the project changes with it.
enum class ZoomCode {
    ZoomIn = 1,   // one step larger, around the given point of the view (none: its centre)
    ZoomOut = 2,  // one step smaller, likewise
    Actual = 3,   // 100 %
    FitSheet = 4, // the whole sheet in the visible area
    Percent = 5   // the given per cent, kept within 10 … 800
};

// HintCommand: the assistant's hint box and its line of text.
enum class HintCode {
    FollowButton = 0,    // the box shows while the assistant button is pressed
    ToggleAssistant = 1, // the assistant switch is inverted, applied and stored
    ApplyAssistant = 2,  // the stored switch is applied
    StartHint = 10,      // the hints below, one text each
    PlacementHint = 11,
    FrameHint = 12,
    IdleHint = 13,
    TreeHint = 14,
    SheetResizeHint = 15,
    ChosenHint = 16 // what is open: the element's name and what can be done with it; else IdleHint
};
