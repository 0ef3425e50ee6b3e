#pragma once

#include "CalendarLayout.h"
#include "page/PageObject.h"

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
void moveLabels(const std::vector<TPageObject*>& labels, int dx, int dy);
void setFontColour(const std::vector<TPageObject*>& labels, TColor colour);
// Each label takes `font` as a whole but keeps its own colour and size: only the
// face and the style change.
void setFontFace(const std::vector<TPageObject*>& labels, const TFont& font);
