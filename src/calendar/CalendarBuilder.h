#pragma once

#include "CalendarLayout.h"

#include <QString>

// The calendar layout generator. A calendar is a calendar node with group
// nodes and one text-label node per label below it; every label node carries
// its TCalendarRole. Positions are (top, left) in sheet pixels.
//
// Before a build the caller sets layout.originX/originY and
// build.insertionParent (the calendar node), fits the cells and calls the
// builder of the kind; buildCalendar() does the last two.

// The dates a build reads, as the year inputs hold them.
struct CalendarDates {
    int year = 2015;
    int month = 1;
    int fromYear = 2000;
    int toYear = 2015;
};

// A group node under insertionParent that becomes the insertion parent, and back.
void AddCalendarGroup(CalendarBuild& b, const QString& text);
void CloseCalendarGroup(CalendarBuild& b);
// A calendar label at (top, left) under insertionParent; it becomes currentObject.
// A one-character text stands a fifth of a cell further right.
void AddCalendarLabel(CalendarBuild& b, const QString& text, int top, int left, TCalendarRole role,
                      TColor colour);

// One month as a table of weeks; `digitEntry` as "731" (weekday of the 1st, days).
void BuildMonthBlock(CalendarBuild& b, const QString& name, const QString& digitEntry, bool showWeekdays,
                     bool vertical);
// One month as a single line under a strip of layout.maxSpan weekday names.
void BuildMonthLine(CalendarBuild& b, const QString& name, const QString& digitEntry, bool showWeekdays,
                    bool vertical);

void BuildYearCalendar(CalendarBuild& b, int year, bool vertical, bool extended);
void BuildLinearYearCalendar(CalendarBuild& b, int year, bool vertical, bool extended);
// The one-month kinds.
void BuildMonthCalendar(CalendarBuild& b, TObjectKind kind, int year, int month);
// The multi-year kinds; a span that one table cannot hold builds nothing.
void BuildMultiYearCalendar(CalendarBuild& b, TObjectKind kind, int fromYear, int toYear);

// The builder of a calendar kind of the table (CalendarKinds.h) with its
// inputs; other kinds build nothing.
void BuildCalendarOfKind(CalendarBuild& b, TObjectKind kind, const CalendarDates& dates);

// Fits the cells to the free area and builds the kind, as one batch of tree
// changes, so that no view follows the build label by label.
void buildCalendar(CalendarBuild& b, TObjectKind kind, const CalendarDates& dates, int availWidth,
                   int availHeight);

// Empty when a calendar of `kind` for `dates` fits a free area of that size;
// otherwise a message that says so. Only a multi-year table can outgrow its
// area, as its years need room at any font size (all years 0 … 9999 on a
// sheet of A4): it is built aside and measured.
QString calendarAreaProblem(TObjectKind kind, const CalendarDates& dates, int availWidth, int availHeight,
                            const CalendarNames& names);
