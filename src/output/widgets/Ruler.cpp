/*
 * Draws a ruler along one side, horizontal or vertical, from a scale in pixels per centimetre and
 * an origin. The setters repaint on a real change, and rulerMarks decides where ticks and labels
 * go.
 */
#include "Ruler.h"

#include "base/FontFace.h"
#include "output/RulerMarks.h"

#include <QPaintEvent>
#include <QPainter>

Ruler::Ruler(Qt::Orientation orientation, const char* name, QWidget* parent)
    : QWidget(parent), m_orientation(orientation) {
    setObjectName(QString::fromLatin1(name));
    // paintEvent fills the whole exposed area itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Ruler::setPixelsPerCm(double ppc) {
    // A zero or negative scale is ignored and the last good one stays.
    if (ppc > 0 && ppc != m_ppc) {
        m_ppc = ppc;
        update();
    }
}

void Ruler::setOrigin(int origin) {
    if (origin != m_origin) {
        m_origin = origin;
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
    const RulerMarks marks = rulerMarks(m_ppc, m_origin, length, thickness, !horizontal, p.fontMetrics());
    // Ticks grow from the bottom or right edge: at thickness 20, a length of 5 covers pixels 15 to
    // 19.
    for (const RulerTick& t : marks.ticks) {
        if (horizontal)
            p.drawLine(t.along, thickness - t.length, t.along, thickness - 1);
        else
            p.drawLine(thickness - t.length, t.along, thickness - 1, t.along);
    }
    for (const RulerLabel& l : marks.labels)
        p.drawText(l.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, l.text);
}
