/*
 * Works out where copies of a sheet land on a page, using only numbers and no painter. A page is
 * described by its size in device units and its units per centimetre, so the same layout serves a
 * printer, a PDF and a small preview. Fits and ratios are computed in centimetres and rounded to
 * units at the end, and the resulting rectangles can then be checked for a page that would come
 * out blank.
 */
#include "PrintLayout.h"

#include "page/Units.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double CmPerInch = 2.54;

constexpr int MaxCopies = 5000;

int truncated(double v) {
    return static_cast<int>(std::trunc(v));
}
} // namespace

PageGeometry PageGeometry::fromDots(QSize dots, double dpiX, double dpiY) {
    return {dots, dpiX / CmPerInch, dpiY / CmPerInch};
}

PageGeometry PageGeometry::fromPaper(QSizeF portraitCm, bool landscape, double dpi) {
    const double perCm = dpi / CmPerInch;
    // At 1200 dots per inch, 21 by 29.7 cm becomes 9921 by 14031 dots. Turning comes after
    // rounding, so both orientations have the same two numbers.
    QSize dots(roundHalfEven(portraitCm.width() * perCm), roundHalfEven(portraitCm.height() * perCm));
    if (landscape)
        dots.transpose();
    return {dots, perCm, perCm};
}

PageGeometry previewPaper(const PageGeometry& page) {
    const bool landscape = page.size.width() > page.size.height();
    const QSize paper = landscape ? QSize(170, 120) : QSize(120, 170);
    const double wp = page.widthCm();
    const double hp = page.heightCm();
    if (wp <= 0 || hp <= 0)
        return {paper, 1, 1};
    return {paper, paper.width() / wp, paper.height() / hp};
}

QRect marginArea(const PageGeometry& page, const PrintMargins& m) {
    const int left = roundHalfEven(page.unitsPerCmX * m.left);
    const int top = roundHalfEven(page.unitsPerCmY * m.top);
    const int right = roundHalfEven(page.unitsPerCmX * m.right);
    const int bottom = roundHalfEven(page.unitsPerCmY * m.bottom);
    return QRect(left, top, page.size.width() - left - right, page.size.height() - top - bottom);
}

QList<QRect> sheetPlacements(const PageGeometry& page, QSizeF sheetCm, const PrintMargins& m, PageFill fill) {
    const double sw = sheetCm.width();
    const double sh = sheetCm.height();
    if (sw <= 0 || sh <= 0)
        return {};
    // The available size in centimetres, and the sheet at real size in units.
    const double wa = page.widthCm() - m.left - m.right;
    // Margins that exceed the page make these sizes zero or negative; the fill modes below test
    // for that.
    const double ha = page.heightCm() - m.top - m.bottom;
    const int pw = roundHalfEven(page.unitsPerCmX * sw);
    const int ph = roundHalfEven(page.unitsPerCmY * sh);
    const QPoint origin(roundHalfEven(page.unitsPerCmX * m.left), roundHalfEven(page.unitsPerCmY * m.top));

    switch (fill) {
    case PageFill::Maximal: {
        // A sheet of a pixel or two would give millions of specks; no page holds
        // more than MaxCopies, in a grid of about the page's own shape.
        const double fitX = wa > 0 ? std::trunc(wa / sw) : 0;
        const double fitY = ha > 0 ? std::trunc(ha / sh) : 0;
        if (fitX < 1 || fitY < 1)
            break; // one real-size copy, as the preview has always shown
        // The limit is applied while the value is still a double, since the quotient for a tiny
        // sheet may not fit an int.
        int nx = truncated(std::min(fitX, double(MaxCopies)));
        int ny = truncated(std::min(fitY, double(MaxCopies)));
        if (fitX * fitY > MaxCopies) {
            // Shrinks both counts by the same factor. A fit of 200 by 100 is 20000 copies, so k is
            // 0.5 and the grid becomes 100 by 50. For a long strip of 10000 by 1, nx is held at
            // 5000 and ny stays 1; the divisions keep the product within MaxCopies.
            const double k = std::sqrt(MaxCopies / (fitX * fitY));
            nx = std::clamp(roundHalfEven(fitX * k), 1, nx);
            ny = std::min(ny, MaxCopies / nx);
            nx = std::min(nx, MaxCopies / ny);
        }
        QList<QRect> copies;
        copies.reserve(nx * ny);
        // The step is the rounded copy size, so neighbouring copies share an edge and one cut
        // separates them.
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                copies.append(QRect(origin.x() + i * pw, origin.y() + j * ph, pw, ph));
        return copies;
    }
    case PageFill::Proportional: {
        // The smaller ratio, so that a tall sheet stays above the bottom margin too.
        const double k = std::min(wa / sw, ha / sh);
        // A 10 by 20 cm sheet in an area of 19 by 27 has ratios 1.9 and 1.35; the smaller gives
        // 13.5 by 27 cm.
        const QSize size(roundHalfEven(pw * k), roundHalfEven(ph * k));
        if (k <= 0 || size.isEmpty())
            return {};
        return {QRect(origin, size)};
    }
    case PageFill::Stretched: {
        // Each axis has its own ratio, so the sheet's proportions change to fill the area.
        const QSize size(roundHalfEven(pw * wa / sw), roundHalfEven(ph * ha / sh));
        if (wa <= 0 || ha <= 0 || size.isEmpty())
            return {};
        return {QRect(origin, size)};
    }
    case PageFill::None:
        break;
    }
    // Reached for no fill and for a maximal fill with no room; this copy may run past the margins
    // or the page.
    return {QRect(origin, QSize(pw, ph))};
}

QString blankPrintReason(const PageGeometry& page, const PrintMargins& m, const QList<QRect>& copies) {
    // The L makes arg write the number with the default locale's decimal sign.
    const QString cm = QStringLiteral("%L1");
    const double wa = page.widthCm() - m.left - m.right;
    const double ha = page.heightCm() - m.top - m.bottom;
    if (wa <= 0 || ha <= 0)
        return QStringLiteral("Поля печати не оставляют места для листа: страница принтера %1 × %2 см, "
                              "поля слева и справа %3 см, сверху и снизу %4 см. Уменьшите поля.")
            .arg(cm.arg(page.widthCm(), 0, 'f', 1), cm.arg(page.heightCm(), 0, 'f', 1),
                 cm.arg(m.left + m.right, 0, 'f', 1), cm.arg(m.top + m.bottom, 0, 'f', 1));
    // One copy that overlaps the page is enough. An empty list falls through to the message below.
    const QRect paper(QPoint(0, 0), page.size);
    for (const QRect& copy : copies)
        if (copy.intersects(paper))
            return {};
    return QStringLiteral("Лист не попадает на страницу принтера: поля сдвигают его за край страницы. "
                          "Уменьшите поля.");
}
