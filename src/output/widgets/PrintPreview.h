#pragma once

#include "output/PrintLayout.h"

#include <QImage>
#include <QWidget>

// The print panel's sample of the page (inside printPreviewBox "Образец печати"):
// the paper, the area inside the margins, and the sheet's copies where the
// print puts them. It lays the page out with the same function as the print,
// on the preview's own small paper.
class PrintPreview : public QWidget {
    Q_OBJECT
public:
    explicit PrintPreview(QWidget* parent);

    void setPage(const PageGeometry& printerPage);
    void setSheet(const QImage& picture, QSizeF sheetCm);
    void setArrangement(const PrintMargins& margins, PageFill fill);

    // What is shown, in the preview's coordinates: the paper (printPaper), the
    // area inside the margins (printArea) and each copy of the sheet.
    QRect paperRect() const;
    QRect areaRect() const;
    QList<QRect> copies() const;

    QSize sizeHint() const override { return {190, 190}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    PageGeometry m_page = PageGeometry::fromPaper(QSizeF(21, 29.7), false, 600);
    QImage m_sheet;
    QSizeF m_sheetCm;
    PrintMargins m_margins;
    PageFill m_fill = PageFill::None;
};
