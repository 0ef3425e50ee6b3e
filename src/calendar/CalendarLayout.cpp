#include "CalendarLayout.h"

#include "page/ObjectPainter.h"
#include "page/PageObject.h"
#include "page/Units.h"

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

QSize CalendarProbeSize(int fontSize) {
    TPageObject probe(ObjectClass::Label);
    probe.label.caption = QStringLiteral("999");
    probe.label.alignment = TAlignment::taCenter;
    probe.label.parentFont = false;
    probe.label.font.style = fsBold;
    probe.label.font.setSize(fontSize);
    return measureLabel(probe);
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

    int size = 2;
    auto measured = [&] { return CalendarProbeSize(size); };

    // The loops stop at MinCalendarFontSize, where an area too small for any
    // font leaves the smallest font, and at MaxCalendarFontSize, far above any
    // cell of a real sheet, so that neither can run away.
    QSize s = measured();
    if (fit.columns < fit.rows) {
        while (s.height() < cellH && size < MaxCalendarFontSize) {
            ++size;
            s = measured();
        }
        while (s.width() > cellW && size > MinCalendarFontSize) {
            --size;
            s = measured();
        }
        layout.cellWidth = std::max(s.width(), 1);
        layout.cellHeight = cellH;
    } else {
        while (s.width() < cellW && size < MaxCalendarFontSize) {
            ++size;
            s = measured();
        }
        while (s.height() > cellH && size > MinCalendarFontSize) {
            --size;
            s = measured();
        }
        layout.cellWidth = cellW;
        layout.cellHeight = std::max(s.height(), 1);
    }
    layout.fontSize = size;
}
