#pragma once

#include <QWidget>

class QLabel;

// placementCover: while a new element waits to be placed, it covers the sheet, follows
// the mouse with the element's caption (placementCaption) and takes the placing click.
// The owner moves the caption and places the element, or cancels on Escape.
class PlacementOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PlacementOverlay(QWidget* canvas);
    QLabel* caption() const { return m_caption; }
    void start(const QString& caption);
    void stop();
    // The caption stands just right of and below the pointer at `pointer` (sheet pixels).
    void moveCaption(QPoint pointer);
    // The sheet is shown `zoom` screen pixels to a sheet pixel; the overlay reports sheet pixels.
    void setZoom(double zoom);

signals:
    // Positions are in sheet pixels.
    void pointerMoved(QPoint pos);
    // The left button was released at `pos` (on the sheet, as the overlay covers it).
    void placeClicked(QPoint pos);
    // Escape was pressed in the window while the element waits to be placed.
    void cancelled();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPoint toSheet(QPointF viewPoint) const;

    QLabel* m_caption;
    double m_zoom = 1.0;
};
