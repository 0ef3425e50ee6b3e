#pragma once

#include "CalendarLayout.h"
#include "CalendarTables.h"
#include "page/PageObject.h"

#include <QSize>
#include <vector>

// The groups of calendar labels the styling commands act on, by the role kept
// as each label node's state number.
enum class CalendarRoleGroup {
    All,         // every label, whatever its role
    Titles,      // 9
    MonthNames,  // 10
    Dates,       // weekday names, dates and week numbers: 11, 12, 13, 19, 20, 110, 120, 121
    Days,        // Monday … Friday names and dates: 11, 12
    Weekends,    // Saturday and Sunday names and dates, days off: 110, 120
    MarkedDays,  // shortened and marked days of a days file: 121
    WeekNumbers, // 13
    FontSource,  // where "all labels" takes the font from: 11, 12, 110, 120
    FontTarget   // what "all labels" gives the font to: 9, 10, and the dates
};

bool inRoleGroup(int role, CalendarRoleGroup group);

// The label objects of `group` below `calendar` at any depth, in tree order;
// group nodes are looked through.
std::vector<TPageObject*> calendarLabels(const TObjectNode* calendar, CalendarRoleGroup group);

// Each label's font grows by `delta` points from its own size, never below 1 point.
void changeFontSizes(const std::vector<TPageObject*>& labels, int delta);

// What a font-size step of a calendar did.
enum class CalendarSizeStep {
    Changed,
    Unchanged, // nothing in the group to change
    NoRoom     // neither the sheet nor the cells had room: nothing changed
};

// The labels of `group` in `calendar` grow (or shrink) by `delta` points, as
// changeFontSizes. When the dates change size (the dates or all labels), the
// calendar's rows and columns spread or gather with them, so that dates never
// run into each other: each label keeps its offset from where a build at the
// new size puts it (elements the user put inside stay where they are). A
// calendar that lay on the sheet (`sheet`, the sheet's size in pixels) and
// grows past its right or bottom edge is moved back onto it. When the spread
// calendar would be larger than the sheet, the labels grow where they stand
// instead, as long as no date comes to overlap another that it did not overlap
// before; otherwise nothing changes. Titles and month names alone change size
// where they stand.
CalendarSizeStep stepCalendarFontSizes(TObjectNode* calendar, CalendarRoleGroup group, int delta, QSize sheet,
                                       const CalendarNames& names);
void moveLabels(const std::vector<TPageObject*>& labels, int dx, int dy);
void setFontColour(const std::vector<TPageObject*>& labels, TColor colour);
// Each label takes `font` as a whole but keeps its own colour and size: only the
// face and the style change.
void setFontFace(const std::vector<TPageObject*>& labels, const TFont& font);
