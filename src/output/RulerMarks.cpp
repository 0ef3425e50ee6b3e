#include "RulerMarks.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {
// How far across the ruler a number can reach between `from` and `to` along
// it: up to the nearest tick standing in that stretch.
int freeDepth(const QList<RulerTick>& ticks, int from, int to, int thickness) {
    int depth = thickness;
    for (const RulerTick& t : ticks)
        if (t.along >= from && t.along < to)
            depth = std::min(depth, thickness - t.length);
    return depth;
}
} // namespace

RulerMarks rulerMarks(double ppc, int origin, int length, int thickness, bool vertical,
                      const QFontMetrics& fm) {
    RulerMarks out;
    if (!(ppc > 0) || length <= 0)
        return out;
    const bool millimetres = ppc >= 40; // too dense to draw at the small scale
    // Centimetres a few pixels apart (a zoomed-out sheet) get a tick every five or ten.
    const int step = millimetres ? 1 : (ppc >= 8 ? 10 : (ppc >= 2 ? 50 : 100));
    const int cmTick = thickness / 2, halfTick = thickness / 3, mmTick = thickness / 5;
    // Each centimetre is numbered when there is room for its number.
    const int labelEvery = ppc >= 20 ? 1 : (ppc >= 10 ? 2 : (ppc >= 4 ? 5 : (ppc >= 2 ? 10 : 20)));
    const auto at = [origin, ppc](int mm) { return origin + static_cast<int>(std::floor(mm * ppc / 10)); };
    // The first whole centimetre that reaches the ruler.
    const int firstMm = origin >= 0 ? 0 : static_cast<int>((-origin) / (ppc * step / 10)) * step;
    QList<int> numbered; // millimetre positions of the whole centimetres
    for (int mm = firstMm;; mm += step) {
        const int pos = at(mm);
        if (pos >= length)
            break;
        if (pos < 0)
            continue;
        out.ticks.append({pos, mm % 10 == 0 ? cmTick : (mm % 5 == 0 ? halfTick : mmTick)});
        if (mm % 10 == 0 && (mm / 10) % labelEvery == 0)
            numbered.append(mm);
    }
    const int textHeight = fm.height();
    for (int mm : numbered) {
        const int pos = at(mm);
        const QString text = QString::number(mm / 10);
        const int w = fm.horizontalAdvance(text);
        QRect r;
        if (vertical) {
            // Below its tick, right-aligned up to the ticks beside the number.
            const int top = pos + 1;
            const int depth = freeDepth(out.ticks, top, top + textHeight, thickness) - 1;
            r = QRect(std::max(0, depth - w), top, std::min(w, depth), textHeight);
        } else {
            // Right of its tick, above the ticks under the number.
            const int left = pos + 2;
            const int depth = freeDepth(out.ticks, left, left + w, thickness);
            const int top = std::max(0, depth - textHeight);
            r = QRect(left, top, w, std::min(textHeight, depth - top));
        }
        // A number the ruler's end would cut off is left out.
        const int end = vertical ? r.bottom() : r.right();
        if (end < length && r.width() >= w && r.height() > 0)
            out.labels.append({r, text});
    }
    return out;
}
