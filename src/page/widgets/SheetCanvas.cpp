#include "SheetCanvas.h"

#include "output/RenderSheet.h"
#include "page/ElementOperations.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

SheetCanvas::SheetCanvas(const TObjectTree& tree, const TSheet& sheet, QWidget* parent)
    : QWidget(parent), m_tree(tree), m_sheet(sheet) {
    setObjectName(QStringLiteral("Panel1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the sheet takes the keys: the arrows then move the open element, Delete deletes it.
    setFocusPolicy(Qt::StrongFocus);
}

void SheetCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    RenderSheet(p, m_tree, m_sheet, e->rect());
}

void SheetCanvas::mousePressEvent(QMouseEvent* e) {
    m_pressed = nullptr;
    m_pressedOnSheet = false;
    if (e->button() != Qt::LeftButton)
        return;
    if (TObjectNode* hit = hitTest(m_tree, e->position().toPoint()))
        m_pressed = hit->object.get();
    else
        m_pressedOnSheet = true;
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    // A click is a press and a release over the same object (or the empty sheet).
    TObjectNode* hit = hitTest(m_tree, e->position().toPoint());
    TPageObject* released = hit ? hit->object.get() : nullptr;
    TPageObject* pressed = m_pressed;
    const bool onSheet = m_pressedOnSheet;
    m_pressed = nullptr;
    m_pressedOnSheet = false;
    if (pressed && released == pressed)
        emit objectClicked(pressed);
    else if (onSheet && !released)
        emit sheetClicked();
}

void SheetCanvas::contextMenuEvent(QContextMenuEvent* e) {
    TObjectNode* hit = hitTest(m_tree, e->pos());
    emit contextMenuRequested(hit ? hit->object.get() : nullptr, e->globalPos());
}
