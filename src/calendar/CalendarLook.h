#pragma once

#include "CalendarBuilder.h"
#include "page/PageObject.h"

#include <QStringList>
#include <map>

// The look a user gave a calendar — each role's font, colour, size, place and
// visibility, and every single label that differs from its role — read back
// from its labels, so that the calendar can be built again for other dates and
// keep it. Nothing beyond the labels is stored: the cell grid is measured from
// the dates, and each label is compared with a fresh build of the dates the
// calendar shows.

// How the labels of one role differ from a fresh build: what most of them share.
struct RoleLook {
    TFont font;        // face, style and colour; the size is the builder's plus sizeDelta
    int sizeDelta = 0; // points
    QPoint offset;     // from where the builder puts the label (stretched by the calendar's scale)
    bool shown = true; // false: the user deleted every label of the role
    bool visible = true;
};

// One label that differs from its role: a single day (a holiday in its own
// colour) kept by the day it stands for.
struct LabelEdit {
    RoleLook look;
    QString day; // how the user is told of the day when the new dates lack it
};

struct CalendarLook {
    TObjectKind kind = 0;
    CalendarDates dates; // what the calendar shows now
    CalendarMarks marks; // its holidays, days from a file and week numbers, as its labels show them
    int cellWidth = 0;   // the grid and the builder's font size of the calendar
    int cellHeight = 0;
    int fontSize = 0;
    // A frame resize since the build stretches the builder's places by these.
    double scaleX = 1.0;
    double scaleY = 1.0;
    QRect box;                          // the outer rectangle of the calendar's labels
    std::map<int, RoleLook> roles;      // by TCalendarRole
    std::map<QString, LabelEdit> edits; // by the day (or place) the label stands for
};

// What a rebuild could not carry over: the days of single-label edits that the
// new dates do not have.
struct RebuildReport {
    QStringList droppedDays;
    // One sentence for the status line; empty when everything was kept.
    QString message() const;
};

// The dates a calendar shows, read from its title, month name or years. Throws
// ProgramError with a message for the user when they cannot be read.
CalendarDates calendarDatesShown(const TObjectNode& calendar, const CalendarNames& names);

// What a calendar marks, read from the roles of its labels: the holidays are
// on when every holiday on a weekday is a day off; week numbers when it shows
// any; a weekday shown as a day off, a weekend day or holiday shown as a
// working day and a marked date are days of the year shown (a file of days
// given again brings them to other years).
CalendarMarks calendarMarksShown(const TObjectNode& calendar, const CalendarDates& dates,
                                 const CalendarNames& names);

// Throws ProgramError when the calendar's dates or its grid cannot be read.
CalendarLook readCalendarLook(const TObjectNode& calendar, const CalendarNames& names);

// Where the calendar's labels go when its grid follows the dates' font at
// `size`: each label keeps its offset from where a fresh build puts it
// (stretched as the calendar is), so that the rows and columns spread or
// gather exactly as a build at that size lays them out. Labels a fresh build
// does not have are left out. Nothing is changed here.
std::map<const TObjectNode*, QPoint> placesOnGrid(const TObjectNode& calendar, const CalendarLook& look,
                                                  int size, const CalendarNames& names);

// Replaces the calendar's labels by a build of `dates` in `look`: the same
// grid, scale and box, role by role the same look, and each single-label edit
// on the label of the same day. A role the user had deleted stays deleted;
// elements the user put inside the calendar stay (in the group of the same
// name, or right after the calendar). When the new dates do not fit the box,
// a smaller font is taken; when even the smallest does not, ProgramError is
// thrown and nothing changes. One batch of tree changes.
RebuildReport rebuildCalendar(TObjectTree& tree, TObjectNode* calendar, const CalendarLook& look,
                              const CalendarDates& dates, const CalendarNames& names);
