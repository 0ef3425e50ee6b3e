#include "SheetCanvas.h"

#include "app/App.h"
#include "page/ElementOperations.h"
#include "page/ObjectPainter.h"

#include <QMouseEvent>
#include <QPainter>

SheetCanvas::SheetCanvas(App& app, QWidget* parent) : QWidget(parent), m_app(app) {
    setObjectName(QStringLiteral("Panel1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), toQColor(m_app.sheet.color, Qt::white));
    const TPicture& bg = m_app.sheet.background;
    if (m_app.sheet.backgroundVisible && !bg.isEmpty())
        p.drawImage(rect(), bg.image);
    paintObjects(p, m_app.tree, e->rect());
}

void SheetCanvas::mousePressEvent(QMouseEvent* e) {
    m_pressed = nullptr;
    m_pressedOnSheet = false;
    if (e->button() != Qt::LeftButton)
        return;
    if (TObjectNode* hit = hitTest(m_app.tree, e->position().toPoint()))
        m_pressed = hit->object.get();
    else
        m_pressedOnSheet = true;
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    // A click is a press and a release over the same object (or the empty sheet).
    TObjectNode* hit = hitTest(m_app.tree, e->position().toPoint());
    TPageObject* released = hit ? hit->object.get() : nullptr;
    if (m_pressed && released == m_pressed) {
        TPageObject* obj = m_pressed;
        m_app.handle([&] { m_app.ObjectClicked(obj); });
    } else if (m_pressedOnSheet && !released) {
        m_app.handle([&] { m_app.WindowCommand(WindowCode::EndEditAndHide); });
    }
    m_pressed = nullptr;
    m_pressedOnSheet = false;
}
