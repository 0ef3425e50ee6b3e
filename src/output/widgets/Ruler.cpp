#include "Ruler.h"

#include "base/FontFace.h"

#include <QPaintEvent>
#include <QPainter>

Ruler::Ruler(Qt::Orientation orientation, const char* name, QWidget* parent)
    : QWidget(parent), m_orientation(orientation) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Ruler::setPixelsPerCm(int ppc) {
    if (ppc > 0 && ppc != m_ppc) {
        m_ppc = ppc;
        update();
    }
}

void Ruler::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), QColor(255, 255, 230));
    p.setPen(QColor(90, 90, 90));
    QFont f(builtInFontFamily());
    f.setPixelSize(8);
    p.setFont(f);
    const bool horizontal = m_orientation == Qt::Horizontal;
    const int length = horizontal ? width() : height();
    const int thickness = horizontal ? height() : width();
    const bool millimetres = m_ppc >= 40; // too dense to draw at the small scale
    const int step = millimetres ? 1 : 10;
    // Each centimetre is labelled when there is room for its number.
    const int labelEvery = m_ppc >= 20 ? 1 : 2;
    for (int mm = 0;; mm += step) {
        const int pos = mm * m_ppc / 10;
        if (pos > length)
            break;
        int tick = thickness / 5;
        if (mm % 10 == 0)
            tick = thickness / 2;
        else if (mm % 5 == 0)
            tick = thickness / 3;
        if (horizontal)
            p.drawLine(pos, thickness - tick, pos, thickness - 1);
        else
            p.drawLine(thickness - tick, pos, thickness - 1, pos);
        const int cm = mm / 10;
        if (mm % 10 == 0 && cm % labelEvery == 0) {
            const QString n = QString::number(cm);
            if (horizontal)
                p.drawText(QRect(pos + 2, 0, 30, thickness / 2 + 2), Qt::AlignLeft | Qt::AlignTop, n);
            else
                p.drawText(QRect(0, pos + 1, thickness - 2, 10), Qt::AlignRight | Qt::AlignTop, n);
        }
    }
}
