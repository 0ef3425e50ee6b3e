#include "CalendarStyling.h"

#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

#include <algorithm>

bool inRoleGroup(int role, CalendarRoleGroup group) {
    switch (group) {
    case CalendarRoleGroup::All:
        return true;
    case CalendarRoleGroup::Titles:
        return role == crTitle;
    case CalendarRoleGroup::MonthNames:
        return role == crMonthName;
    case CalendarRoleGroup::Dates:
        return role == crWorkdayName || role == crDate || role == 19 || role == 20 || role == crWeekendName ||
               role == crWeekendDate || role == crMarkedDate || role == crWeekNumber;
    case CalendarRoleGroup::Days:
        return role == crWorkdayName || role == crDate;
    case CalendarRoleGroup::Weekends:
        return role == crWeekendName || role == crWeekendDate;
    case CalendarRoleGroup::MarkedDays:
        return role == crMarkedDate;
    case CalendarRoleGroup::WeekNumbers:
        return role == crWeekNumber;
    case CalendarRoleGroup::FontSource:
        return role == crWorkdayName || role == crDate || role == crWeekendName || role == crWeekendDate;
    case CalendarRoleGroup::FontTarget:
        return role == crTitle || role == crMonthName || inRoleGroup(role, CalendarRoleGroup::Dates);
    }
    return false;
}

std::vector<TPageObject*> calendarLabels(const TObjectNode* calendar, CalendarRoleGroup group) {
    std::vector<TPageObject*> out;
    if (!calendar)
        return out;
    for (int i = 0; i < calendar->childCount(); ++i)
        TObjectTree::forEachIn(calendar->child(i), [&](TObjectNode* n) {
            if (isVisualKind(n->kind) && n->object && n->object->objectClass == ObjectClass::Label &&
                inRoleGroup(n->stateNumber, group))
                out.push_back(n->object.get());
        });
    return out;
}

void changeFontSizes(const std::vector<TPageObject*>& labels, int delta) {
    for (TPageObject* o : labels) {
        o->label.font.setSize(std::max(o->label.font.size() + delta, MinCalendarFontSize));
        autoSizeLabel(*o);
    }
}

void moveLabels(const std::vector<TPageObject*>& labels, int dx, int dy) {
    for (TPageObject* o : labels) {
        o->left += dx;
        o->top += dy;
    }
}

void setFontColour(const std::vector<TPageObject*>& labels, TColor colour) {
    for (TPageObject* o : labels) {
        o->label.font.color = colour;
        o->label.parentFont = false;
    }
}

void setFontFace(const std::vector<TPageObject*>& labels, const TFont& font) {
    for (TPageObject* o : labels) {
        const TColor colour = o->label.font.color;
        const int size = o->label.font.size();
        o->label.font = font;
        o->label.font.color = colour;
        o->label.font.setSize(size);
        o->label.parentFont = false;
        autoSizeLabel(*o);
    }
}
