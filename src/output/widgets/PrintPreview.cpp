/*
 * Paints a small sample of the printed page. The setters store their values and schedule a
 * repaint; the rectangles are worked out anew from those values on each call, so the geometry
 * functions and the painting agree. Layout happens in the coordinates of the small paper, then
 * moves to the widget's by the paper's top left corner.
 */
#include "PrintPreview.h"

#include <QPainter>

PrintPreview::PrintPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("printPreview"));
    setMinimumSize(sizeHint());
}

void PrintPreview::setPage(const PageGeometry& printerPage) {
    m_page = printerPage;
    update();
}

void PrintPreview::setSheet(const QImage& picture, QSizeF sheetCm) {
    m_sheet = picture;
    m_sheetCm = sheetCm;
    update();
}

void PrintPreview::setArrangement(const PrintMargins& margins, PageFill fill) {
    m_margins = margins;
    m_fill = fill;
    update();
}

QRect PrintPreview::paperRect() const {
    const QSize paper = previewPaper(m_page).size;
    return QRect(QPoint((width() - paper.width()) / 2, (height() - paper.height()) / 2), paper);
}

QRect PrintPreview::areaRect() const {
    return marginArea(previewPaper(m_page), m_margins).translated(paperRect().topLeft());
}

QList<QRect> PrintPreview::copies() const {
    QList<QRect> out = sheetPlacements(previewPaper(m_page), m_sheetCm, m_margins, m_fill);
    for (QRect& r : out)
        r.translate(paperRect().topLeft());
    return out;
}

void PrintPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen dotted(Qt::gray, 1, Qt::DotLine);
    const QRect paper = paperRect();
    p.setPen(dotted);
    p.setBrush(palette().button());
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
    // reduced to keep it on the paper.
    p.drawRect(paper.adjusted(0, 0, -1, -1));
    p.setBrush(palette().base());
    p.drawRect(areaRect().intersected(paper).adjusted(0, 0, -1, -1));
    // Whatever runs off the paper runs off the printed page too.
    p.setClipRect(paper);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& copy : copies()) {
        // Without a picture the copies still show their places as white blocks.
        if (m_sheet.isNull())
            p.fillRect(copy, Qt::white);
        else
            p.drawImage(copy, m_sheet);
    }
}
