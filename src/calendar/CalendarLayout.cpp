#include "CalendarLayout.h"

#include "page/ObjectPainter.h"
#include "page/PageObject.h"
#include "page/Units.h"

#include <QHash>
#include <QMutex>
#include <algorithm>

CalendarFit CalendarFitDivisors(TObjectKind kind, int yearSpan) {
    const CalendarKindRow* row = calendarKindRow(kind);
    if (!row)
        return {};
    CalendarFit fit = row->fit;
    if (row->form == CalendarForm::MultiYear) {
        // A column of years (and its gap) more every 28 years, the count of
        // columns rounding half to even; a vertical one, whose years stand above
        // its months, also a row per year up to 28.
        const int n = std::max(yearSpan, 0);
        fit.columns += 2 * roundHalfEven(n / 28.0);
        if (row->orientation == CalendarOrientation::Vertical)
            fit.rows += std::min(n, 28);
    }
    return fit;
}

namespace {

QSize measuredProbe(int fontSize) {
    TPageObject probe(ObjectClass::Label);
    probe.label.caption = QStringLiteral("999");
    probe.label.alignment = TAlignment::taCenter;
    probe.label.parentFont = false;
    probe.label.font.style = fsBold;
    probe.label.font.setSize(fontSize);
    return measureLabel(probe);
}

// Stepping one size at a time from `from` toward `to` (up or down), the first
// size at which `reached` holds, or `to` when none does. Found by galloping out
// from `guess` and then halving, which lands on the same size as the steps do
// as long as `reached`, once it holds, holds at every size further on; a good
// guess makes it a few probes instead of one per size.
template <typename Reached> int firstReached(int from, int to, int guess, Reached reached) {
    const int dir = to < from ? -1 : 1;
    const int n = (to - from) * dir;
    const auto holds = [&](int i) { return reached(from + dir * i); };
    // Indices along the way: `missed` fails, `hit` holds.
    int missed = 0, hit = 0;
    const int g = std::clamp((guess - from) * dir, 0, n);
    if (holds(g)) {
        hit = g;
        for (int step = 1;; step *= 2) {
            if (hit == 0)
                return from;
            const int i = std::max(0, hit - step);
            if (!holds(i)) {
                missed = i;
                break;
            }
            hit = i;
        }
    } else {
        missed = g;
        for (int step = 1;; step *= 2) {
            if (missed == n)
                return to;
            const int i = std::min(n, missed + step);
            if (holds(i)) {
                hit = i;
                break;
            }
            missed = i;
        }
    }
    while (hit - missed > 1) {
        const int mid = missed + (hit - missed) / 2;
        (holds(mid) ? hit : missed) = mid;
    }
    return from + dir * hit;
}

// The font size whose probe side is about `cell` pixels, from the probe at a
// size large enough for its rounding not to matter.
int guessedSize(int cell, bool byWidth) {
    constexpr int Reference = 72;
    const QSize probe = CalendarProbeSize(Reference);
    const int side = std::max(byWidth ? probe.width() : probe.height(), 1);
    return static_cast<int>(
        std::clamp<qint64>(qint64(cell) * Reference / side, MinCalendarFontSize, MaxCalendarFontSize));
}

} // namespace

QSize CalendarProbeSize(int fontSize) {
    // Each size builds a font of its own; the measures are kept for the run,
    // the fonts installed being the same throughout.
    static QMutex mutex;
    static QHash<int, QSize> known;
    const QMutexLocker lock(&mutex);
    if (const auto it = known.constFind(fontSize); it != known.constEnd())
        return *it;
    const QSize size = measuredProbe(fontSize);
    known.insert(fontSize, size);
    return size;
}

void FitCalendarCells(CalendarLayout& layout, TObjectKind kind, int yearSpan, int availWidth,
                      int availHeight) {
    CalendarFit fit = CalendarFitDivisors(kind, yearSpan);
    if (fit.columns <= 0 || fit.rows <= 0)
        fit = {1, 1};
    // A cell is at least one pixel, so that an area with no room at all still
    // gives a calendar that grows right and down instead of one folded onto itself.
    const int cellW = std::max(availWidth / fit.columns, 1);
    const int cellH = std::max(availHeight / fit.rows, 1);

    // The probe grows from size 2 until it fills the cell in the divided
    // direction, then shrinks until it fits the other: the searches stop at
    // MaxCalendarFontSize, far above any cell of a real sheet, and at
    // MinCalendarFontSize, where an area too small for any font leaves the
    // smallest font. The probe's sides never shrink as the font grows, so the
    // sizes are found from a guess instead of one size after another.
    constexpr int FirstSize = 2;
    const bool byWidth = !(fit.columns < fit.rows);
    const int fill = byWidth ? cellW : cellH, other = byWidth ? cellH : cellW;
    const auto filled = [&](int size) {
        const QSize s = CalendarProbeSize(size);
        return (byWidth ? s.width() : s.height()) >= fill;
    };
    const auto fits = [&](int size) {
        const QSize s = CalendarProbeSize(size);
        return (byWidth ? s.height() : s.width()) <= other;
    };
    const int grown = firstReached(FirstSize, MaxCalendarFontSize, guessedSize(fill, byWidth), filled);
    const int size = firstReached(grown, MinCalendarFontSize, grown, fits);
    const QSize s = CalendarProbeSize(size);
    if (byWidth) {
        layout.cellWidth = cellW;
        layout.cellHeight = std::max(s.height(), 1);
    } else {
        layout.cellWidth = std::max(s.width(), 1);
        layout.cellHeight = cellH;
    }
    layout.fontSize = size;
}
