#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QFontMetrics;

// What a ruler along the sheet shows: a tick every millimetre (every
// centimetre when millimetres would be too dense), longer ticks at half and
// whole centimetres, and the centimetres numbered from 0 at the sheet's edge.
// The ticks stand on the ruler's side next to the sheet.
struct RulerTick {
    int along;  // x of a horizontal ruler, y of a vertical one
    int length; // reaching from the sheet's side of the ruler
};
struct RulerLabel {
    QRect rect; // in the ruler's own coordinates; never crossed by a tick
    QString text;
};
struct RulerMarks {
    QList<RulerTick> ticks;
    QList<RulerLabel> labels;
};

// The marks of a ruler `length` long and `thickness` thick at `pixelsPerCm`
// (screen pixels per centimetre: the sheet's, times the view's zoom),
// with the sheet's 0 at `origin` (negative when the sheet is scrolled past it).
// `vertical` rulers number their centimetres beside the ticks, right-aligned.
RulerMarks rulerMarks(double pixelsPerCm, int origin, int length, int thickness, bool vertical,
                      const QFontMetrics& metrics);
