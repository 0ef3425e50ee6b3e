/*
 * Covers the canvas with a transparent, yellow-edged widget that turns mouse moves and left
 * releases into sheet positions. The caption is a sibling on the canvas, not a child, so start and
 * stop show and hide both. The zoom converts in two directions: screen to sheet for the signals,
 * sheet to screen for the caption.
 */
#include "PlacementOverlay.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <cmath>

PlacementOverlay::PlacementOverlay(QWidget* canvas) : QWidget(canvas) {
    setObjectName(QStringLiteral("placementCover"));
    setCursor(Qt::PointingHandCursor);
    // Moves are needed while no button is held.
    setMouseTracking(true);
    hide();
    m_caption = new QLabel(canvas);
    m_caption->setObjectName(QStringLiteral("placementCaption"));
    m_caption->setAutoFillBackground(true);
    QPalette pal = m_caption->palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    m_caption->setPalette(pal);
    m_caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_caption->hide();
    // Wherever the focus is in the window; a hidden overlay's shortcut is inactive.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &PlacementOverlay::cancelled);
}

void PlacementOverlay::start(const QString& caption) {
    setGeometry(parentWidget()->rect());
    m_caption->setText(caption);
    m_caption->adjustSize();
    m_caption->move(0, 0);
    m_caption->show();
    show();
    raise();
    // Raised after the overlay, which would otherwise cover it.
    m_caption->raise();
}

void PlacementOverlay::stop() {
    m_caption->hide();
    hide();
}

// At zoom 1.5, pointer (100, 50) becomes (150, 75) and the caption goes to (170, 85).
void PlacementOverlay::moveCaption(QPoint pointer) {
    // Beside the pointer on screen, whatever the zoom.
    const QPoint at(static_cast<int>(std::lround(pointer.x() * m_zoom)),
                    static_cast<int>(std::lround(pointer.y() * m_zoom)));
    m_caption->move(at + QPoint(20, 10));
}

void PlacementOverlay::setZoom(double zoom) {
    // Written this way, the test also rejects NaN; toSheet divides by the zoom.
    if (!(zoom > 0))
        return;
    m_zoom = zoom;
    // The size comes from the canvas, so resize that first.
    if (!isHidden())
        setGeometry(parentWidget()->rect());
}

QPoint PlacementOverlay::toSheet(QPointF p) const {
    // Floor keeps a sheet pixel whole: at zoom 2, screen 6 and 7 both give 3, and -1 gives -1, not
    // 0.
    return QPoint(static_cast<int>(std::floor(p.x() / m_zoom)), static_cast<int>(std::floor(p.y() / m_zoom)));
}

void PlacementOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::yellow, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PlacementOverlay::mouseMoveEvent(QMouseEvent* e) {
    emit pointerMoved(toSheet(e->position()));
}

void PlacementOverlay::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit placeClicked(toSheet(e->position()));
}
