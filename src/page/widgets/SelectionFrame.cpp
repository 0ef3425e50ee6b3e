#include "SelectionFrame.h"

#include "page/FrameGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
// One piece of the frame. Qt's implicit mouse grab gives the pressed piece the
// moves and the release, in its own coordinates, as the frame's rules expect.
class FramePart : public QWidget {
public:
    enum Look { Body, Handle, Mark };
    FramePart(SelectionFrame& frame, int role, Look look, const char* name, QWidget* parent)
        : QWidget(parent), m_frame(frame), m_role(role), m_look(look) {
        setObjectName(QString::fromLatin1(name));
        hide();
        switch (role) {
        case Frame::Body:
            setCursor(Qt::SizeAllCursor);
            break;
        case Frame::TopLeft:
        case Frame::BottomRight:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case Frame::TopRight:
        case Frame::BottomLeft:
            setCursor(Qt::SizeBDiagCursor);
            break;
        default:
            setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    bool hatched = false;
    QPoint shift; // from where the handle belongs to where it is shown

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        if (m_look == Handle) {
            p.fillRect(rect(), Qt::red);
            return;
        }
        if (m_look == Mark)
            p.fillRect(rect(), Qt::yellow);
        else if (hatched)
            p.fillRect(rect(), QBrush(Qt::yellow, Qt::DiagCrossPattern));
        p.setPen(QPen(Qt::red, 1, Qt::DotLine));
        p.drawRect(r);
    }
    void mousePressEvent(QMouseEvent* e) override {
        m_frame.setModifiers(e->modifiers());
        if (e->button() == Qt::LeftButton)
            emit m_frame.partPressed(m_role, grabbed(e));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        m_frame.setModifiers(e->modifiers());
        emit m_frame.partMoved(m_role, grabbed(e));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            emit m_frame.partReleased(m_role);
    }

private:
    // The pointer as if the handle had stood in its own place when it was
    // pressed: a drag from a moved-in handle works as one from its real place.
    // The pointer relative to where the part belongs on the sheet, in sheet
    // pixels: a handle shown moved in drags as one from its own place, and at
    // any zoom the frame follows the pointer without drifting.
    QPoint grabbed(QMouseEvent* e) const {
        const double z = m_frame.zoom();
        const QPointF onCanvas = e->position() + QPointF(pos());
        const QPoint onSheet(static_cast<int>(std::lround(onCanvas.x() / z)),
                             static_cast<int>(std::lround(onCanvas.y() / z)));
        const QRect r = m_frame.rect();
        if (m_role == Frame::Body)
            return onSheet - r.topLeft();
        return onSheet - Frame::handlePosition(static_cast<Frame::Handle>(m_role), r);
    }

    SelectionFrame& m_frame;
    int m_role;
    Look m_look;
};
// The snapping guides: thin lines across the whole canvas, under the pointer's way.
class GuideLines : public QWidget {
public:
    GuideLines(SelectionFrame& frame, QWidget* canvas) : QWidget(canvas), m_frame(frame) {
        setObjectName(QStringLiteral("SnapGuides"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    std::optional<int> x, y;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(0, 150, 255), 1));
        const double z = m_frame.zoom();
        if (x) {
            const int at = static_cast<int>(std::lround(*x * z));
            p.drawLine(at, 0, at, height());
        }
        if (y) {
            const int at = static_cast<int>(std::lround(*y * z));
            p.drawLine(0, at, width(), at);
        }
    }

private:
    SelectionFrame& m_frame;
};
} // namespace

void SelectionFrame::showGuides(std::optional<int> x, std::optional<int> y) {
    auto* g = static_cast<GuideLines*>(m_guides);
    m_guideX = x;
    m_guideY = y;
    if (!x && !y) {
        g->hide();
        return;
    }
    g->x = x;
    g->y = y;
    g->setGeometry(g->parentWidget()->rect());
    g->show();
    g->raise();
    g->update();
}

SelectionFrame::SelectionFrame(QWidget* canvas) : QObject(canvas) {
    static const char* const names[] = {"selectionBody", "selectionHandleTopLeft", "selectionHandleTopRight",
                                        "selectionHandleBottomLeft", "selectionHandleBottomRight"};
    for (int i = 0; i < 5; ++i)
        m_parts[static_cast<size_t>(i)] =
            new FramePart(*this, i + 1, i == 0 ? FramePart::Body : FramePart::Handle, names[i], canvas);
    m_topMark = new FramePart(*this, 11, FramePart::Mark, "selectionTopMark", canvas);
    m_leftMark = new FramePart(*this, 12, FramePart::Mark, "selectionLeftMark", canvas);
    m_guides = new GuideLines(*this, canvas);
    for (int i = 1; i < 5; ++i)
        m_parts[static_cast<size_t>(i)]->resize(Frame::HandleSize, Frame::HandleSize);
}

QWidget* SelectionFrame::part(int n) const {
    if (n >= 1 && n <= 5)
        return m_parts[static_cast<size_t>(n - 1)];
    if (n == 11)
        return m_topMark;
    if (n == 12)
        return m_leftMark;
    return nullptr;
}

QRect SelectionFrame::viewRect() const {
    if (m_zoom == 1.0)
        return m_rect;
    const auto at = [this](int v) { return static_cast<int>(std::lround(v * m_zoom)); };
    const int l = at(m_rect.left()), t = at(m_rect.top());
    return QRect(l, t, at(m_rect.left() + m_rect.width()) - l, at(m_rect.top() + m_rect.height()) - t);
}

void SelectionFrame::setZoom(double zoom) {
    if (!(zoom > 0) || zoom == m_zoom)
        return;
    m_zoom = zoom;
    placeBody();
    placeHandles();
}

void SelectionFrame::placeBody() {
    // A rectangle with no or a negative width or height has nothing to show or
    // to grab; the numbers stay as they are for the element.
    const QRect v = viewRect();
    const int w = std::max(v.width(), 0), h = std::max(v.height(), 0);
    m_parts[0]->setGeometry(v.left(), v.top(), w, h);
    m_topMark->setGeometry(v.left(), 0, w, 5);
    m_leftMark->setGeometry(0, v.top(), 5, h);
}

void SelectionFrame::setRect(const QRect& r) {
    m_rect = r;
    placeBody();
}

void SelectionFrame::placeHandles() {
    for (int h = Frame::TopLeft; h <= Frame::BottomLeft; ++h) {
        auto* handle = static_cast<FramePart*>(part(h));
        // The handles keep their size on screen at every zoom, at the shown rectangle's corners.
        const QPoint at = Frame::handlePosition(static_cast<Frame::Handle>(h), viewRect());
        // Past the canvas's edge a handle would be cut off and out of reach.
        const QWidget* canvas = handle->parentWidget();
        const int maxX = std::max(canvas->width() - Frame::HandleSize, 0);
        const int maxY = std::max(canvas->height() - Frame::HandleSize, 0);
        const QPoint shown(std::clamp(at.x(), 0, maxX), std::clamp(at.y(), 0, maxY));
        handle->shift = shown - at;
        handle->move(shown);
    }
    // A drag places the handles on every move of the mouse; the order only changes
    // when a handle comes inside the canvas or goes back to its own place.
    if (handlesShown() && shiftedHandles() != m_stackedShifts)
        stackParts();
}

int SelectionFrame::shiftedHandles() const {
    int shifted = 0;
    for (int i = 1; i < 5; ++i)
        if (!static_cast<FramePart*>(m_parts[static_cast<size_t>(i)])->shift.isNull())
            shifted |= 1 << i;
    return shifted;
}

// The rectangle lies over the handles, so a tiny element can still be moved;
// the marks lie below both; a handle moved inside lies over everything.
void SelectionFrame::stackParts() {
    m_topMark->lower();
    m_leftMark->lower();
    for (int i = 1; i < 5; ++i)
        m_parts[static_cast<size_t>(i)]->raise();
    m_parts[0]->raise();
    m_stackedShifts = shiftedHandles();
    for (int i = 1; i < 5; ++i)
        if (m_stackedShifts & (1 << i))
            m_parts[static_cast<size_t>(i)]->raise();
}

void SelectionFrame::showFull() {
    for (int i = 1; i < 5; ++i)
        m_parts[static_cast<size_t>(i)]->show();
    m_parts[0]->show();
    m_topMark->setVisible(m_marksShown);
    m_leftMark->setVisible(m_marksShown);
    stackParts();
}

void SelectionFrame::showMoveOnly() {
    m_parts[0]->show();
    m_parts[0]->raise();
    m_stackedShifts = NotStacked; // the rectangle now lies over any handle
    m_topMark->setVisible(m_marksShown);
    m_leftMark->setVisible(m_marksShown);
    m_topMark->lower();
    m_leftMark->lower();
}

void SelectionFrame::setMarksShown(bool shown) {
    m_marksShown = shown;
    if (!shown) {
        m_topMark->hide();
        m_leftMark->hide();
    } else if (isShown()) {
        m_topMark->show();
        m_leftMark->show();
        m_topMark->lower();
        m_leftMark->lower();
    }
}

void SelectionFrame::hideAll() {
    for (QWidget* w : m_parts)
        w->hide();
    m_guides->hide();
    m_topMark->hide();
    m_leftMark->hide();
    m_stackedShifts = NotStacked;
}

bool SelectionFrame::isShown() const {
    return !m_parts[0]->isHidden();
}

bool SelectionFrame::handlesShown() const {
    return !m_parts[1]->isHidden();
}

void SelectionFrame::setHatched(bool hatched) {
    static_cast<FramePart*>(m_parts[0])->hatched = hatched;
    m_parts[0]->update();
}
