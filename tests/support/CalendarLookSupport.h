#pragma once

// A calendar restyled as a user would from its panel, and a calendar's labels
// written out line by line, for comparing two calendars label by label.

#include "calendar/CalendarStyling.h"
#include "page/ObjectTree.h"

#include <QStringList>

inline TFont face(const char* name, int style) {
    TFont f;
    f.name = QString::fromLatin1(name);
    f.style = style;
    return f;
}

// What a user does on the calendar's panel: sizes, moves, colours and faces of
// every role group, then a drag of the whole calendar.
inline void restyleCalendar(const TObjectNode* calendar) {
    using G = CalendarRoleGroup;
    changeFontSizes(calendarLabels(calendar, G::Dates), 2);
    changeFontSizes(calendarLabels(calendar, G::Titles), -1);
    changeFontSizes(calendarLabels(calendar, G::MonthNames), 3);
    setFontFace(calendarLabels(calendar, G::FontTarget), face("DejaVu Serif", fsItalic));
    setFontFace(calendarLabels(calendar, G::Titles), face("DejaVu Sans Mono", fsBold | fsUnderline));
    moveLabels(calendarLabels(calendar, G::Dates), -5, 0);
    moveLabels(calendarLabels(calendar, G::Dates), -5, 5);
    moveLabels(calendarLabels(calendar, G::MonthNames), 0, -10);
    moveLabels(calendarLabels(calendar, G::Titles), 15, 0);
    setFontColour(calendarLabels(calendar, G::Titles), rgbToColor(0, 128, 0));
    setFontColour(calendarLabels(calendar, G::MonthNames), rgbToColor(128, 0, 128));
    setFontColour(calendarLabels(calendar, G::Days), rgbToColor(40, 40, 40));
    setFontColour(calendarLabels(calendar, G::Weekends), rgbToColor(200, 100, 0));
    moveLabels(calendarLabels(calendar, G::All), 37, 23);
}

// Each label as one line: where it sits in the tree, its role, caption, box and font.
inline QStringList described(const TObjectNode* calendar) {
    QStringList out;
    TObjectTree::forEachIn(const_cast<TObjectNode*>(calendar), [&](TObjectNode* n) {
        if (n == calendar)
            return;
        QString path;
        for (const TObjectNode* p = n->parent(); p && p != calendar; p = p->parent())
            path.prepend(p->text + QLatin1Char('/'));
        if (!n->object) {
            out.append(path + n->text);
            return;
        }
        const TPageObject& o = *n->object;
        const TFont& f = o.label.font;
        out.append(QStringLiteral("%1%2 role %3 at %4,%5 size %6x%7 font %8 %9 h%10 colour %11")
                       .arg(path, o.label.caption)
                       .arg(n->stateNumber)
                       .arg(o.left)
                       .arg(o.top)
                       .arg(o.width)
                       .arg(o.height)
                       .arg(f.name)
                       .arg(f.style)
                       .arg(f.height)
                       .arg(f.color));
    });
    return out;
}
