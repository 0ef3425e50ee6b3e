#pragma once

// The codes of the calendar routines. Each value is the number the routine has
// always used; codes that nothing handles yet are named so that the work to
// come uses them.

// CalendarCommand: building a calendar and restyling it by role.
enum class CalendarCode {
    Build = 1, // the calendar of the current kind from the year inputs
    Open = 2,  // finish the build or open a selected calendar
    AllFontsBigger = 11,
    AllFontsSmaller = 12,
    DateFontsBigger = 13,
    DateFontsSmaller = 14,
    TitleFontsBigger = 15,
    TitleFontsSmaller = 16,
    MonthNameFontsBigger = 17,
    MonthNameFontsSmaller = 18,
    ApplyFrame = 21, // a group's or calendar's objects follow its dragged frame
    MoveAll = 51,    // by the given step, then the frame fits the calendar again
    MoveDates = 52,
    MoveTitles = 53,
    MoveMonthNames = 54,
    TitleColor = 71,
    MonthNameColor = 72,
    DayColor = 73,
    WeekendColor = 74,
    MarkedDayColor = 75,  // the marked days of a days file
    WeekNumberColor = 76, // the week numbers
    AllFont = 80,
    TitleFont = 81,
    MonthNameFont = 82,
    DateFont = 83,
    AskNewDates = 90,     // the input panel asks other dates for the open calendar
    BuildForNewDates = 91 // its "Ok": the calendar is built again for them in its own look
};

// WizardCommand: the five steps of the calendar wizard.
enum class WizardCode {
    Close = 0,  // the auxiliary window closes, and the wizard ends
    Cancel = 6, // "Отмена": the project goes back to what it was when the wizard started, then Close
    FormatStep = 1,         // step 1: the sheet format
    OrientationStep = 2,    // step 2
    KindStep = 3,           // step 3: the calendar type
    DatesStep = 4,          // step 4: the years and the month
    DoneStep = 5,           // step 5
    Prepare = 9,            // the wizard's panel, emptied, in the auxiliary window
    FormatEdited = 11,      // the format field changed
    KindChosen = 31,        // a calendar type chosen while the wizard runs
    DatesEdited = 41,       // a date input changed: the main window's inputs follow
    BuildCalendar = 50,     // "Ok" of step 4
    ToggleStartSwitch = 91, // wizardAtStartAction: the wizard at start, on or off
    StartSwitchEdited = 92  // the wizard's own check box for the same switch
};
