#include "FrameGeometry.h"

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

bool resize(QRect& f, Handle h, QPoint d, QSize canvas) {
    int fl = f.left(), ft = f.top(), fw = f.width(), fh = f.height();
    const int x = d.x(), y = d.y(), cw = canvas.width(), ch = canvas.height();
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
        if (ft + y < 0)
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
