#pragma once

#include "page/PageObject.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <utility>

class TObjectTree;
struct TSheet;

// The white sheet the objects are painted on (sheetCanvasWidget). It paints the sheet and
// its element tree as the renderer does, so the painting order is always the
// tree's order, and finds a clicked object from the top of that order down.
// The owner places and sizes it to the sheet.
//
// The sheet is shown at a zoom: a view of the sheet's own pixels, `zoom()`
// screen pixels to one sheet pixel. Nothing of the project changes with it;
// what the canvas reports (clicks, and the positions of the children placed
// with `place`) is in sheet pixels.
class SheetCanvas : public QWidget {
    Q_OBJECT
public:
    SheetCanvas(const TObjectTree& tree, const TSheet& sheet, QWidget* parent);

    double zoom() const { return m_zoom; }
    // The owner sizes the canvas to the zoomed sheet; the children placed with `place` follow.
    void setZoom(double zoom);
    QPoint toView(QPoint sheetPoint) const;
    QRect toView(const QRect& sheetRect) const;
    QPoint toSheet(QPointF viewPoint) const;
    // Repaints the part of the view that shows `sheetRect`.
    void updateSheetArea(const QRect& sheetRect);
    // A child shown over the sheet at `sheetRect`: with a size it covers the
    // zoomed rectangle, without one only its top-left corner is placed. It is
    // placed again whenever the zoom changes.
    void place(QWidget* child, const QRect& sheetRect);

signals:
    // A press and a release of the left button over the same object.
    void objectClicked(TPageObject* object);
    // A press and a release of the left button where no object is.
    void sheetClicked();
    void zoomChanged(double zoom);
    // The context menu is asked for over `object` (null: over the empty sheet), at `globalPos`.
    void contextMenuRequested(TPageObject* object, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void applyPlace(QWidget* child, const QRect& sheetRect);

    const TObjectTree& m_tree;
    const TSheet& m_sheet;
    TPageObject* m_pressed = nullptr;
    bool m_pressedOnSheet = false;
    double m_zoom = 1.0;
    // The children placed on the sheet; one deleted since is skipped.
    QList<std::pair<QPointer<QWidget>, QRect>> m_placed;
};
