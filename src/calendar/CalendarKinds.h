#pragma once

#include "page/ObjectKind.h"

#include <QString>
#include <optional>
#include <span>

// The calendar kinds that are built. The numbers are stored in project files
// and named on the command line.
namespace CalendarKind {
constexpr TObjectKind YearVertical = 180;
constexpr TObjectKind YearHorizontal = 181;
constexpr TObjectKind YearVerticalExtended = 182;
constexpr TObjectKind YearHorizontalExtended = 183;
constexpr TObjectKind LinearYearVertical = 184;
constexpr TObjectKind LinearYearHorizontal = 185;
constexpr TObjectKind LinearYearVerticalExtended = 186;
constexpr TObjectKind LinearYearHorizontalExtended = 187;
constexpr TObjectKind MonthTableVertical = 188;
constexpr TObjectKind MonthTableHorizontal = 189;
constexpr TObjectKind MonthLineVertical = 190;
constexpr TObjectKind MonthLineHorizontal = 191;
constexpr TObjectKind MultiYearVertical = 192;
constexpr TObjectKind MultiYearHorizontal = 193;
} // namespace CalendarKind

// How a kind lays out its dates: the builder it runs, the dates it asks for
// and the icon it shows.
enum class CalendarForm {
    Year,       // twelve month tables
    LinearYear, // twelve months, each a line of days
    MonthTable, // one month as a table of weeks
    MonthLine,  // one month as a line of days
    MultiYear,  // a table of years with month letters, and the seven possible months
};

// The dates the input panel and the command line ask for.
enum class CalendarDatesAsked { Year, YearAndMonth, YearSpan };

enum class CalendarOrientation { Vertical, Horizontal };

// The number of columns and rows the free area is divided into to find the
// cell size; a multi-year kind adds to it as its span grows (CalendarFitDivisors).
struct CalendarFit {
    int columns = 0;
    int rows = 0;
};

struct CalendarKindRow {
    TObjectKind kind;
    const char* caption;     // the menu item; new calendars are named after it
    const char* submenuName; // the submenu of the calendar menu that holds the item
    const char* submenuTitle;
    CalendarForm form;
    CalendarOrientation orientation;
    bool extended; // every month shows its weekday names, and the months stand further apart
    CalendarFit fit;
};

// The built calendar kinds in the order of their numbers, which is also the
// order of the calendar menu, submenu by submenu.
std::span<const CalendarKindRow> calendarKinds();

// The row of `kind`; nullptr for a kind that is not one of the built calendars
// (the kinds above them up to Kind::LastCalendar are still calendars to the tree).
const CalendarKindRow* calendarKindRow(TObjectKind kind);

inline bool isCalendarTypeKind(TObjectKind kind) {
    return calendarKindRow(kind) != nullptr;
}

// The caption of calendar kind `kind`; empty for a kind that is not a calendar.
QString calendarKindCaption(TObjectKind kind);

// None for a kind that is not a built calendar.
std::optional<CalendarDatesAsked> calendarDatesAsked(TObjectKind kind);
inline bool isOneMonthCalendar(TObjectKind kind) {
    return calendarDatesAsked(kind) == CalendarDatesAsked::YearAndMonth;
}
inline bool isMultiYearCalendar(TObjectKind kind) {
    return calendarDatesAsked(kind) == CalendarDatesAsked::YearSpan;
}
// Vertical for a kind that is not a built calendar.
CalendarOrientation calendarOrientation(TObjectKind kind);

// The numbers of the kinds that `which` accepts, as the help names them: a run
// of three or more consecutive numbers as "first–last", shorter ones one by one,
// all separated by commas.
QString calendarKindNumbers(bool (*which)(TObjectKind));
