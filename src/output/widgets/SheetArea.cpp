#include "SheetArea.h"

#include "Ruler.h"
#include "base/Sheet.h"
#include "page/widgets/SheetCanvas.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
QLabel* namedLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// An edge of the sheet: the window's menu-bar colour, red while the corner is dragged.
QWidget* edge(const char* name, Qt::CursorShape cursor, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setCursor(cursor);
    w->setAutoFillBackground(true);
    return w;
}

// canvasScroll: its viewport leaves the rulers' band free.
class RulerScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    using QScrollArea::setViewportMargins;
};

// sheetCornerHandle: Qt's implicit grab gives it the moves and the release of a
// press, in its own coordinates, as the drag expects.
class CornerHandle : public QToolButton {
public:
    explicit CornerHandle(SheetArea& area, QWidget* parent) : QToolButton(parent), m_area(area) {
        setObjectName(QStringLiteral("sheetCornerHandle"));
        setCursor(Qt::SizeFDiagCursor);
        setToolTip(QStringLiteral("Изменение размеров листа"));
        setStatusTip(toolTip());
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QToolButton::mousePressEvent(e);
        if (e->button() == Qt::LeftButton)
            emit m_area.cornerPressed(onSheet(e));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QToolButton::mouseMoveEvent(e);
        emit m_area.cornerMoved(onSheet(e)); // only a drag moves without mouse tracking
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QToolButton::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton)
            emit m_area.cornerReleased();
    }

private:
    // The sheet changes in its own pixels, whatever the zoom.
    QPoint onSheet(QMouseEvent* e) const {
        const double z = m_area.zoom();
        return QPoint(static_cast<int>(std::lround(e->position().x() / z)),
                      static_cast<int>(std::lround(e->position().y() / z)));
    }

    SheetArea& m_area;
};
} // namespace

SheetArea::SheetArea(const TObjectTree& tree, const TSheet& sheet, QWidget* parent)
    : QWidget(parent), m_sheet(sheet) {
    setObjectName(QStringLiteral("canvasArea"));
    m_scroll = new RulerScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("canvasScroll"));
    m_scroll->setWidgetResizable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    m_host = new QWidget;
    m_host->setObjectName(QStringLiteral("CanvasHost"));
    // The theme backdrops lie behind everything else in the scroll box.
    for (const char* name : {"blueBackdrop", "grayBackdrop"}) {
        QLabel* l = namedLabel(name, m_host);
        l->setScaledContents(true);
        m_backdrops << l;
    }
    m_canvas = new SheetCanvas(tree, sheet, m_host);
    m_rightEdge = edge("sheetRightEdge", Qt::SizeHorCursor, m_host);
    m_bottomEdge = edge("sheetBottomEdge", Qt::SizeVerCursor, m_host);
    m_corner = new CornerHandle(*this, m_host);
    m_scroll->setWidget(m_host);

    // The rulers and the corner between them lie in the scroll box's margins, outside the scrolled part.
    m_rulerH = new Ruler(Qt::Horizontal, "topRuler", m_scroll);
    m_rulerV = new Ruler(Qt::Vertical, "leftRuler", m_scroll);
    m_cornerPicture = namedLabel("cornerPicture", m_scroll);
    m_cornerPicture->setScaledContents(true);
    // A picture only: the detail-scale button above it takes the clicks.
    m_cornerPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scaleButton = new QToolButton(m_scroll);
    m_scaleButton->setObjectName(QStringLiteral("detailScaleButton"));
    m_scaleButton->setAutoRaise(true);
    m_scaleButton->setToolTip(QStringLiteral("Изменение детализации листа"));
    m_scaleButton->setText(QStringLiteral("▾"));
    m_scaleButton->raise();
    connect(m_scaleButton, &QToolButton::clicked, this, &SheetArea::scaleButtonClicked);

    m_scroll->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SheetArea::placeRulers);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &SheetArea::placeRulers);
    setEdgesHighlighted(false);
    setRulersVisible(true);
}

void SheetArea::setRulersVisible(bool visible) {
    m_rulersVisible = visible;
    for (QWidget* w : {static_cast<QWidget*>(m_rulerH), static_cast<QWidget*>(m_rulerV),
                       static_cast<QWidget*>(m_scaleButton), static_cast<QWidget*>(m_cornerPicture)})
        w->setVisible(visible);
    // Without the rulers the sheet moves into their band.
    const int band = visible ? RulerThickness : 0;
    static_cast<RulerScrollArea*>(m_scroll)->setViewportMargins(band, band, 0, 0);
    fitHost();
    placeRulers();
}

void SheetArea::layoutSheet(int pixelsPerCm) {
    m_pixelsPerCm = pixelsPerCm;
    const QRect shown = m_canvas->toView(QRect(0, 0, m_sheet.width(), m_sheet.height()));
    const int w = shown.width(), h = shown.height();
    m_canvas->setGeometry(Gap, Gap, w, h);
    m_rightEdge->setGeometry(Gap + w, Gap, 5, h);
    m_bottomEdge->setGeometry(Gap, Gap + h, w, 5);
    m_corner->setGeometry(Gap + w, Gap + h, 10, 10);
    m_rulerH->setPixelsPerCm(pixelsPerCm * zoom());
    m_rulerV->setPixelsPerCm(pixelsPerCm * zoom());
    fitHost();
    placeRulers();
    m_canvas->update();
}

double SheetArea::zoom() const {
    return m_canvas->zoom();
}

void SheetArea::setZoom(double zoom, std::optional<QPoint> anchor) {
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    const double before = this->zoom();
    if (zoom == before)
        return;
    QScrollBar* hBar = m_scroll->horizontalScrollBar();
    QScrollBar* vBar = m_scroll->verticalScrollBar();
    const QPoint at = anchor.value_or(m_scroll->viewport()->rect().center());
    // The sheet's point under the anchor, in sheet pixels (fractions kept).
    const QPointF onSheet = (QPointF(at + QPoint(hBar->value(), vBar->value())) - QPointF(Gap, Gap)) / before;
    m_canvas->setZoom(zoom);
    layoutSheet(m_pixelsPerCm);
    // The same point goes back under the anchor.
    const QPointF shown = onSheet * zoom + QPointF(Gap, Gap);
    hBar->setValue(static_cast<int>(std::lround(shown.x() - at.x())));
    vBar->setValue(static_cast<int>(std::lround(shown.y() - at.y())));
    placeRulers();
}

double SheetArea::fittingZoom() const {
    // The room the host leaves around the sheet (fitHost) stays free, so no scroll bar appears.
    const QSize room = m_scroll->viewport()->size() - QSize(Gap + 40, Gap + 40);
    if (m_sheet.width() <= 0 || m_sheet.height() <= 0 || room.isEmpty())
        return 1.0;
    const double z =
        std::min(double(room.width()) / m_sheet.width(), double(room.height()) / m_sheet.height());
    return std::clamp(z, MinZoom, MaxZoom);
}

void SheetArea::fitHost() {
    // The host is at least as large as the visible part, so the backdrop fills it.
    const QSize need(Gap + m_canvas->width() + 40, Gap + m_canvas->height() + 40);
    const QSize most = m_scroll->maximumViewportSize();
    const int bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    bool wide = need.width() > most.width(), tall = need.height() > most.height();
    tall = tall || (wide && need.height() > most.height() - bar);
    wide = wide || (tall && need.width() > most.width() - bar);
    const QSize visible(most.width() - (tall ? bar : 0), most.height() - (wide ? bar : 0));
    m_host->resize(need.expandedTo(visible));
    for (QLabel* l : m_backdrops) {
        l->setGeometry(m_host->rect());
        l->lower();
    }
}

void SheetArea::placeRulers() {
    const QRect vp = m_scroll->viewport()->geometry();
    const int t = RulerThickness;
    m_rulerH->setGeometry(vp.left(), vp.top() - t, vp.width(), t);
    m_rulerV->setGeometry(vp.left() - t, vp.top(), t, vp.height());
    m_scaleButton->setGeometry(vp.left() - t, vp.top() - t, t, t);
    m_cornerPicture->setGeometry(m_scaleButton->geometry());
    // The sheet's edge in the rulers' coordinates follows the scrolling.
    m_rulerH->setOrigin(m_host->x() + Gap);
    m_rulerV->setOrigin(m_host->y() + Gap);
    m_scaleButton->raise();
}

void SheetArea::setEdgesHighlighted(bool red) {
    m_edgesRed = red;
    for (QWidget* e : {m_rightEdge, m_bottomEdge}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Window, red ? QColor(Qt::red) : palette().color(QPalette::Button));
        e->setPalette(p);
    }
}

bool SheetArea::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Wheel && watched == m_scroll->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(e);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // A fine wheel sends parts of a notch: they add up to whole ones.
            m_wheelRest += wheel->angleDelta().y();
            const int steps = m_wheelRest / QWheelEvent::DefaultDeltasPerStep;
            m_wheelRest -= steps * QWheelEvent::DefaultDeltasPerStep;
            if (steps != 0)
                emit zoomWheel(steps, wheel->position().toPoint());
            return true; // the view is not scrolled as well
        }
    }
    if (e->type() == QEvent::Resize && (watched == m_scroll || watched == m_scroll->viewport())) {
        if (watched == m_scroll)
            fitHost();
        placeRulers();
    }
    return QWidget::eventFilter(watched, e);
}
