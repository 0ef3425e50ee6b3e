#include "FrameGeometry.h"

#include <algorithm>

namespace Frame {

QRect around(const QRect& b) {
    return QRect(b.left() - 2, b.top() - 2, b.width() + 4, b.height() + 4);
}

QRect inside(const QRect& f) {
    return QRect(f.left() + 2, f.top() + 2, f.width() - 4, f.height() - 4);
}

QPoint handlePosition(Handle h, const QRect& f) {
    const int fl = f.left(), ft = f.top(), fw = f.width(), fh = f.height();
    switch (h) {
    case TopLeft:
        return {fl - 6, ft - 6};
    case TopRight:
        return {fl + fw - 1, ft - 6};
    case BottomRight:
        return {fl + fw - 1, ft + fh - 1};
    case BottomLeft:
        return {fl - 6, ft + fh - 1};
    case Body:
        break;
    }
    return f.topLeft();
}

QRect moved(const QRect& f, QPoint d, QSize canvas) {
    int fl = f.left() + d.x(), ft = f.top() + d.y();
    const int fw = f.width(), fh = f.height();
    if (fl + fw < 5)
        fl = 5 - fw;
    if (ft + fh < 5)
        ft = 5 - fh;
    if (fl > canvas.width() - 5)
        fl = canvas.width() - 5;
    if (ft > canvas.height() - 5)
        ft = canvas.height() - 5;
    return QRect(fl, ft, fw, fh);
}

namespace {
// An edge that a resize moves outward stops where the element's edge meets the
// sheet's (the frame lies 2 pixels outside the element); one already past it
// may still come back.
int limitedLow(int edge, int before, int limit) {
    return edge < before && edge < limit ? std::min(before, limit) : edge;
}
int limitedHigh(int edge, int before, int limit) {
    return edge > before && edge > limit ? std::max(before, limit) : edge;
}
} // namespace

bool resize(QRect& f, Handle h, QPoint d, QSize canvas) {
    int fl = f.left(), ft = f.top(), fw = f.width(), fh = f.height();
    const int cw = canvas.width(), ch = canvas.height();
    const bool ownsLeft = h == TopLeft || h == BottomLeft;
    const bool ownsTop = h == TopLeft || h == TopRight;
    // First the sides stop at the sheet's edges, then the rules for the handle apply.
    const int x = ownsLeft ? limitedLow(fl + d.x(), fl, -2) - fl
                           : limitedHigh(fl + fw + d.x(), fl + fw, cw + 2) - fl - fw;
    const int y = ownsTop ? limitedLow(ft + d.y(), ft, -2) - ft
                          : limitedHigh(ft + fh + d.y(), ft + fh, ch + 2) - ft - fh;
    switch (h) {
    case TopLeft:
        if (fl + fw + x < 5 || ft + fh + y < 5 || fl + x > cw - 5 || ft + y > ch - 5)
            return false;
        fl += x;
        ft += y;
        fw -= x;
        fh -= y;
        break;
    case TopRight:
        if (ft + y < -2) // above the sheet: the element's top stops at the sheet's
            return false;
        ft += y;
        fw += x;
        fh -= y;
        break;
    case BottomRight:
        fw += x;
        fh += y;
        break;
    case BottomLeft:
        if (fl + fw + x < 5 || fl + x > cw - 5)
            return false;
        fl += x;
        fw -= x;
        fh += y;
        break;
    case Body:
        return false;
    }
    f = QRect(fl, ft, fw, fh);
    return true;
}

} // namespace Frame
