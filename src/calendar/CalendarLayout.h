#pragma once

#include "CalendarKinds.h"
#include "CalendarMarks.h"
#include "CalendarTables.h"
#include "base/Color.h"

#include <QSize>
#include <cstdint>

class TObjectTree;
class TObjectNode;
struct TPageObject;

// The role of a calendar label, kept as the state number of its node so that
// the styling commands find all dates, all month names or the title of a
// calendar. The numbers are stored in project files.
enum TCalendarRole : std::int32_t {
    crTitle = 9,         // year title; the two titles of a multi-year calendar
    crMonthName = 10,    // month names and abbreviations; the years of a multi-year calendar
    crWorkdayName = 11,  // "Пн" … "Пт"
    crWeekendName = 110, // "Сб", "Вс"
    crDate = 12,         // Monday … Friday; the letter entries of a multi-year calendar
    crWeekendDate = 120, // Saturday, Sunday; public holidays and days off of a days file
    crMarkedDate = 121,  // shortened pre-holiday days and other dates of a days file
    crWeekNumber = 13,   // the ISO week numbers beside a month
};

constexpr TColor WorkdayColor = clBlack;
constexpr TColor WeekendColor = rgbToColor(255, 0, 0);
constexpr TColor HeaderColor = rgbToColor(0, 0, 255);
constexpr TColor MarkedDayColor = rgbToColor(0, 128, 0);
constexpr TColor WeekNumberColor = rgbToColor(128, 128, 128);

// The generator's working state. It lives for the run and is never reset as a
// whole: each build sets what it uses (the caller sets the origin).
struct CalendarLayout {
    int originX = 0; // where the next part is placed, in sheet pixels
    int originY = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int fontSize = 0;   // points, of the ordinary calendar labels
    int blockWidth = 0; // extent of the last month block or line from its origin
    int blockHeight = 0;
    int maxSpan = 0;            // weekday cells of a linear calendar
    bool fullMonthName = false; // month lines show the full name (one-month linear calendars)
};

// The number of columns and rows the free area is divided into for a kind.
// For the multi-year kinds `yearSpan` is to − from. Both are 0 for a kind
// that is not a calendar type.
CalendarFit CalendarFitDivisors(TObjectKind kind, int yearSpan);

// The size of the bold "999" the fit measures cells with, at `fontSize` points.
QSize CalendarProbeSize(int fontSize);

// Derives the cell size and the font size from the free area: a bold "999"
// probe grows until it fills the cell in the divided direction and shrinks
// until it fits the other. Sets cellWidth, cellHeight and fontSize.
void FitCalendarCells(CalendarLayout& layout, TObjectKind kind, int yearSpan, int availWidth,
                      int availHeight);

// Font sizes the probe of FitCalendarCells() stays within.
constexpr int MinCalendarFontSize = 1;
constexpr int MaxCalendarFontSize = 2000;

// Everything a build reads and moves besides the layout: the tree it writes
// into, the node the next node goes under, and the label made last.
struct CalendarBuild {
    TObjectTree& tree;
    CalendarLayout& layout;
    const CalendarNames& names;
    TObjectNode* insertionParent = nullptr;
    TPageObject* currentObject = nullptr;
    // The holidays, days and week numbers the calendar shows; none when null.
    const CalendarMarks* marks = nullptr;
    // The year and month of the month being laid out; 0 for a month template,
    // whose dates stand for no day of a year.
    int year = 0;
    int month = 0;
};
