#pragma once

#include "CalendarBuilder.h"
#include "page/PageObject.h"

#include <map>

// The look a user gave a calendar — each role's font, colour, size and place —
// read back from its labels, so that the calendar can be built again for
// other dates and keep it. Nothing beyond the labels is stored: the cell grid
// is measured from the dates, and each role is compared with a fresh build of
// the dates the calendar shows.

// How the labels of one role differ from a fresh build.
struct RoleLook {
    TFont font;        // face, style and colour; the size is the builder's plus sizeDelta
    int sizeDelta = 0; // points
    QPoint offset;     // from where the builder puts the label, at the same origin
    bool shown = true; // false: the user deleted every label of the role
};

struct CalendarLook {
    TObjectKind kind = 0;
    CalendarDates dates; // what the calendar shows now
    int cellWidth = 0;   // the grid and the builder's font size of the calendar
    int cellHeight = 0;
    int fontSize = 0;
    std::map<int, RoleLook> roles; // by TCalendarRole
};

// The dates a calendar shows, read from its title, month name or years. Throws
// ProgramError with a message for the user when they cannot be read.
CalendarDates calendarDatesShown(const TObjectNode& calendar, const CalendarNames& names);

// Throws ProgramError when the calendar's dates or its grid cannot be read.
CalendarLook readCalendarLook(const TObjectNode& calendar, const CalendarNames& names);

// Replaces the calendar's labels by a build of `dates` in `look`: the same grid
// and, role by role, the same font, colour, size change and offset. A role the
// user had deleted stays deleted. One batch of tree changes.
void rebuildCalendar(TObjectTree& tree, TObjectNode* calendar, const CalendarLook& look,
                     const CalendarDates& dates, const CalendarNames& names);
