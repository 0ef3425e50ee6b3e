/*
 * Paints the sheet through RenderSheet at the current zoom and turns mouse events into clicks by a
 * hit test in the object tree. Painting and child placing go from sheet to view pixels, mouse
 * positions go the other way through toSheet, and both directions depend on m_zoom. The tree and
 * the sheet are held by reference and must outlive the canvas.
 */
#include "SheetCanvas.h"

#include "output/RenderSheet.h"
#include "page/ElementOperations.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

SheetCanvas::SheetCanvas(const TObjectTree& tree, const TSheet& sheet, QWidget* parent)
    : QWidget(parent), m_tree(tree), m_sheet(sheet) {
    setObjectName(QStringLiteral("sheetCanvasWidget"));
    // Qt then does not clear the background before a paint, so paintEvent has to cover the whole
    // exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the sheet takes the keys: the arrows then move the open element, Delete deletes it.
    setFocusPolicy(Qt::StrongFocus);
}

void SheetCanvas::setZoom(double zoom) {
    // Written as a negation so that NaN is refused along with zero and negative values; toSheet
    // and paintEvent divide by the zoom.
    if (!(zoom > 0) || zoom == m_zoom)
        return;
    // The new zoom must be stored before the children are placed, since applyPlace maps through
    // it. The signal goes out last, when they already stand in their new places.
    m_zoom = zoom;
    for (const auto& [child, rect] : m_placed)
        if (child)
            applyPlace(child, rect);
    update();
    emit zoomChanged(m_zoom);
}

QPoint SheetCanvas::toView(QPoint p) const {
    return QPoint(static_cast<int>(std::lround(p.x() * m_zoom)),
                  static_cast<int>(std::lround(p.y() * m_zoom)));
}

QRect SheetCanvas::toView(const QRect& r) const {
    // Both corners are mapped, so neighbouring rectangles stay neighbours.
    const QPoint tl = toView(r.topLeft());
    // The far corner is x + width, not QRect's bottomRight, which lies one pixel less. At zoom
    // 1.5, x 0 with width 3 maps to 0…5 and its neighbour at x 3 to 5…9: the widths differ, but no
    // gap opens.
    const QPoint br = toView(QPoint(r.x() + r.width(), r.y() + r.height()));
    return QRect(tl, QSize(br.x() - tl.x(), br.y() - tl.y()));
}

QPoint SheetCanvas::toSheet(QPointF p) const {
    // Rounding down keeps each view pixel in the sheet pixel that covers it: at zoom 2, view 3
    // gives 1, and view -1 gives -1 rather than 0.
    return QPoint(static_cast<int>(std::floor(p.x() / m_zoom)), static_cast<int>(std::floor(p.y() / m_zoom)));
}

void SheetCanvas::updateSheetArea(const QRect& sheetRect) {
    update(toView(sheetRect).adjusted(-1, -1, 2, 2));
}

void SheetCanvas::place(QWidget* child, const QRect& sheetRect) {
    auto known =
        std::find_if(m_placed.begin(), m_placed.end(), [child](const auto& p) { return p.first == child; });
    // A child placed before gets its new rectangle in the same entry, so a zoom change uses only
    // the latest one.
    if (known != m_placed.end())
        known->second = sheetRect;
    else
        m_placed.append({child, sheetRect});
    applyPlace(child, sheetRect);
}

void SheetCanvas::applyPlace(QWidget* child, const QRect& sheetRect) {
    // One zero or negative side is enough to count as empty; the child then keeps its own size at
    // any zoom.
    if (sheetRect.size().isEmpty())
        child->move(toView(sheetRect.topLeft()));
    else
        child->setGeometry(toView(sheetRect));
}

void SheetCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (m_zoom == 1.0) {
        RenderSheet(p, m_tree, m_sheet, e->rect());
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(m_zoom, m_zoom);
    // The exposed part in sheet pixels, widened to whole pixels.
    const QRectF exposed(e->rect().x() / m_zoom, e->rect().y() / m_zoom, e->rect().width() / m_zoom,
                         e->rect().height() / m_zoom);
    // The extra pixel gives the smoothing its neighbours at the edge. At zoom 2, an exposed x 3
    // with width 4 is 1.5…3.5, aligned to 1…4 and widened to 0…5.
    RenderSheet(p, m_tree, m_sheet, exposed.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void SheetCanvas::mousePressEvent(QMouseEvent* e) {
    // Any press forgets the one before, so pressing another button while the left one is held
    // cancels the click.
    m_pressed = nullptr;
    m_pressedOnSheet = false;
    if (e->button() != Qt::LeftButton)
        return;
    if (TObjectNode* hit = hitTest(m_tree, toSheet(e->position())))
        m_pressed = hit->object.get();
    else
        m_pressedOnSheet = true;
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    // A click is a press and a release over the same object (or the empty sheet).
    TObjectNode* hit = hitTest(m_tree, toSheet(e->position()));
    TPageObject* released = hit ? hit->object.get() : nullptr;
    TPageObject* pressed = m_pressed;
    const bool onSheet = m_pressedOnSheet;
    // Cleared before the signals, so a slot that changes the tree leaves no old pointer behind.
    m_pressed = nullptr;
    m_pressedOnSheet = false;
    if (pressed && released == pressed)
        emit objectClicked(pressed);
    else if (onSheet && !released)
        emit sheetClicked();
}

void SheetCanvas::contextMenuEvent(QContextMenuEvent* e) {
    TObjectNode* hit = hitTest(m_tree, toSheet(QPointF(e->pos())));
    emit contextMenuRequested(hit ? hit->object.get() : nullptr, e->globalPos());
}
