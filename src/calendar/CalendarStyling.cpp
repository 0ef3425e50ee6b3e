/*
 * Picks the labels of a calendar by the role number on their nodes and edits their fonts, colours
 * and places directly. calendarLabels hands out plain pointers into the tree's objects, so a list
 * is good only while those nodes keep their objects. Most edits are one pass over such a list. A
 * size step of the dates or of all labels goes further: it tries a re-spaced grid, then larger
 * labels at their old places, and finally puts back copies taken at the start.
 */
#include "CalendarStyling.h"

#include "CalendarLook.h"
#include "base/ProgramError.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

#include <algorithm>
#include <map>
#include <set>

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
        // Recursion keeps this group in step with Dates: a role added there, as 19 and 20 are, is
        // a font target too.
        return role == crTitle || role == crMonthName || inRoleGroup(role, CalendarRoleGroup::Dates);
    }
    return false;
}

// The walk starts at the children, so the calendar's own node is never in the result. A null
// calendar gives an empty list.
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
        // Labels stopped by the lower limit lose their distance from the others: with a limit of
        // 1, sizes 2 and 5 stepped by -3 become 1 and 2, and a step of +3 then gives 4 and 5.
        o->label.font.setSize(std::max(o->label.font.size() + delta, MinCalendarFontSize));
        autoSizeLabel(*o);
    }
}

namespace {
// Every object strictly below the calendar, groups looked through.
std::vector<TPageObject*> objectsBelow(const TObjectNode* calendar) {
    std::vector<TPageObject*> out;
    for (int i = 0; i < calendar->childCount(); ++i)
        TObjectTree::forEachIn(calendar->child(i), [&](TObjectNode* n) {
            if (isVisualKind(n->kind) && n->object)
                out.push_back(n->object.get());
        });
    return out;
}

QRect boundsOf(const std::vector<TPageObject*>& objects) {
    QRect box;
    // A QRect of zero width and height is null and a union ignores it, so an object without extent
    // counts as one pixel and its place still matters.
    for (const TPageObject* o : objects)
        box |= QRect(o->left, o->top, std::max(o->width, 1), std::max(o->height, 1));
    return box;
}

// Moves the objects back onto `sheet` when they stick out of it; false when
// they are larger than the sheet (then nothing moved).
bool bringOnto(const std::vector<TPageObject*>& objects, const QRect& sheet) {
    const QRect now = boundsOf(objects);
    if (sheet.contains(now))
        return true;
    if (now.width() > sheet.width() || now.height() > sheet.height())
        return false;
    // The calendar fits by now, so it can stick out on one side at most and only one of the two
    // terms is not zero. On a sheet spanning 0 to 99, a calendar spanning 90 to 109 gets dx = -10.
    const int dx = std::min(0, sheet.right() - now.right()) + std::max(0, sheet.left() - now.left());
    const int dy = std::min(0, sheet.bottom() - now.bottom()) + std::max(0, sheet.top() - now.top());
    for (TPageObject* o : objects) {
        o->left += dx;
        o->top += dy;
    }
    return true;
}

// The pairs of labels (by their index, the smaller first) whose boxes overlap;
// swept from left to right.
std::set<std::pair<size_t, size_t>> overlappingPairs(const std::vector<TPageObject*>& labels) {
    std::vector<size_t> order(labels.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return labels[a]->left < labels[b]->left; });
    std::set<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < order.size(); ++i) {
        const TPageObject& a = *labels[order[i]];
        // Sorting by left edge lets the inner loop stop at the first label that starts at or past
        // the right edge of `a`; no later one can reach it. Boxes that merely share an edge do not
        // overlap: left 0 with width 10 is clear of left 10.
        for (size_t j = i + 1; j < order.size() && labels[order[j]]->left < a.left + a.width; ++j) {
            const TPageObject& b = *labels[order[j]];
            // The pair holds indices into `labels`, not sweep positions, so sets taken before and
            // after a move can be compared as long as the same list is passed.
            if (b.top < a.top + a.height && a.top < b.top + b.height)
                out.insert(std::minmax(order[i], order[j]));
        }
    }
    return out;
}
} // namespace

CalendarSizeStep stepCalendarFontSizes(TObjectNode* calendar, CalendarRoleGroup group, int delta, QSize sheet,
                                       const CalendarNames& names) {
    const std::vector<TPageObject*> labels = calendarLabels(calendar, group);
    if (labels.empty())
        return CalendarSizeStep::Unchanged;
    if (group != CalendarRoleGroup::All && group != CalendarRoleGroup::Dates) {
        changeFontSizes(labels, delta);
        return CalendarSizeStep::Changed;
    }
    const std::vector<TPageObject*> objects = objectsBelow(calendar);
    // Whole objects are copied, not just places, since the last resort below must undo fonts and
    // automatic sizes as well. Bounds and overlaps are also taken here, before any font changes.
    std::vector<TPageObject> before;
    before.reserve(objects.size());
    for (const TPageObject* o : objects)
        before.push_back(*o);
    const QRect was = boundsOf(objects);
    const std::vector<TPageObject*> dates = calendarLabels(calendar, CalendarRoleGroup::Dates);
    const std::set<std::pair<size_t, size_t>> touching = overlappingPairs(dates);

    // The rows and columns follow the dates' font as a build at the new size
    // lays them out; a calendar whose grid cannot be read grows where it stands.
    std::map<const TObjectNode*, QPoint> places;
    try {
        // The look must be read while the labels still have their old sizes, because it describes
        // how they differ from a build at the present font size.
        const CalendarLook look = readCalendarLook(*calendar, names);
        const int size = std::max(look.fontSize + delta, MinCalendarFontSize);
        // At the smallest size a further shrink leaves the grid font as it is; `places` then stays
        // empty and no label is moved.
        if (size != look.fontSize)
            places = placesOnGrid(*calendar, look, size, names);
    } catch (const ProgramError&) {
    }
    changeFontSizes(labels, delta);
    for (const auto& [node, at] : places) {
        node->object->left = at.x();
        node->object->top = at.y();
    }
    const QRect onSheet(QPoint(0, 0), sheet);
    // The order of the tests counts, because bringOnto moves objects. A calendar that already
    // stuck out of the sheet, or an empty sheet size, accepts the step without being pulled
    // anywhere.
    if (sheet.isEmpty() || !onSheet.contains(was) || bringOnto(objects, onSheet))
        return CalendarSizeStep::Changed;

    // No room on the sheet to spread: the labels grow where they stand, as far
    // as no date runs into another.
    for (size_t i = 0; i < objects.size(); ++i) {
        // Only the places go back; the new fonts and label sizes stay for the second attempt.
        objects[i]->left = before[i].left;
        objects[i]->top = before[i].top;
    }
    const auto news = overlappingPairs(dates);
    // bringOnto shifts everything by the same amount, so the overlaps counted just before it still
    // hold. The step passes when each new pair was there already: with (3,4) touching before,
    // (3,4) is accepted but (3,4) and (4,5) together are not.
    if (bringOnto(objects, onSheet) &&
        std::includes(touching.begin(), touching.end(), news.begin(), news.end()))
        return CalendarSizeStep::Changed;
    // This also undoes a shift by bringOnto when it was the overlap test that failed.
    for (size_t i = 0; i < objects.size(); ++i)
        *objects[i] = before[i];
    return CalendarSizeStep::NoRoom;
}

void moveLabels(const std::vector<TPageObject*>& labels, int dx, int dy) {
    for (TPageObject* o : labels) {
        o->left += dx;
        o->top += dy;
    }
}

// Colour does not change the extent of the text, so the labels are not sized again here, unlike in
// setFontFace.
void setFontColour(const std::vector<TPageObject*>& labels, TColor colour) {
    for (TPageObject* o : labels) {
        o->label.font.color = colour;
        o->label.parentFont = false;
    }
}

void setFontFace(const std::vector<TPageObject*>& labels, const TFont& font) {
    for (TPageObject* o : labels) {
        // The assignment below overwrites the whole font, so colour and size are saved first. The
        // size has to be back before autoSizeLabel measures the label.
        const TColor colour = o->label.font.color;
        const int size = o->label.font.size();
        o->label.font = font;
        o->label.font.color = colour;
        o->label.font.setSize(size);
        o->label.parentFont = false;
        autoSizeLabel(*o);
    }
}
