#include "BevelPainter.h"

#include <QPainter>

namespace {

// 1-pixel lines are filled rectangles: exact on every device and independent
// of the painter's pen and antialiasing. Lines are kept inside the bevel's
// bounds, so a bottom line one pixel high does not spill above it.
struct Lines {
    QPainter& p;
    QRect bounds;
    void operator()(int x, int y, int w, int h, const QColor& c) const {
        const QRect r = QRect(x, y, w, h) & bounds;
        if (!r.isEmpty())
            p.fillRect(r, c);
    }
};

// The outline of the pixels from (l, t) to (r, b) inclusive: the left and top
// edges in `a`, the right and bottom edges in `b`. The top-right corner takes
// `b` and the bottom-left corner `a`, as the classic line drawing leaves them.
void bevelRect(const Lines& line, int l, int t, int r, int b, const QColor& a, const QColor& c) {
    line(l, t, 1, b - t + 1, a);
    line(l + 1, t, r - l - 1, 1, a);
    line(r, t, 1, b - t, c);
    line(l + 1, b, r - l, 1, c);
}

} // namespace

void paintBevel(QPainter& painter, const QRect& bounds, TBevelShape shape, TBevelStyle style) {
    const int x = bounds.left(), y = bounds.top(), w = bounds.width(), h = bounds.height();
    if (w <= 0 || h <= 0)
        return;
    const QColor shadow = toQColor(clBevelShadow);
    const QColor highlight = toQColor(clBevelHighlight);
    const bool lowered = style == TBevelStyle::bsLowered;
    const QColor& first = lowered ? shadow : highlight;
    const QColor& second = lowered ? highlight : shadow;
    const Lines line{painter, bounds};

    switch (shape) {
    case TBevelShape::bsBox:
        bevelRect(line, x, y, x + w - 1, y + h - 1, first, second);
        break;
    case TBevelShape::bsFrame:
        // Two one-coloured rectangles, the second offset by a pixel: an etched
        // groove when lowered, a ridge when raised.
        bevelRect(line, x + 1, y + 1, x + w - 1, y + h - 1, second, second);
        bevelRect(line, x, y, x + w - 2, y + h - 2, first, first);
        break;
    case TBevelShape::bsTopLine:
        line(x, y, w, 1, first);
        line(x, y + 1, w, 1, second);
        break;
    case TBevelShape::bsBottomLine:
        line(x, y + h - 2, w, 1, first);
        line(x, y + h - 1, w, 1, second);
        break;
    case TBevelShape::bsLeftLine:
        line(x, y, 1, h, first);
        line(x + 1, y, 1, h, second);
        break;
    case TBevelShape::bsRightLine:
        line(x + w - 2, y, 1, h, first);
        line(x + w - 1, y, 1, h, second);
        break;
    case TBevelShape::bsSpacer:
        break;
    }
}
