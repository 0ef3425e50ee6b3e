#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QScrollArea;
class QToolButton;
class Ruler;
class SheetCanvas;
class TObjectTree;
struct TSheet;

// The canvas area (canvasArea): the scroll box canvasScroll with the sheet sheetCanvasWidget,
// its right and bottom edges sheetRightEdge and sheetBottomEdge, the corner handle
// sheetCornerHandle and the theme backdrops blueBackdrop and grayBackdrop behind them; the
// rulers topRuler and leftRuler with the detail-scale button detailScaleButton and the
// corner picture cornerPicture between them stay at the scroll box's top and left
// while the sheet scrolls under them. The backdrops fill the whole area
// however small the sheet is. It reports the mouse work on the corner handle
// and the scale button; the window decides what they do.
class SheetArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int RulerThickness = 22;
    // The sheet's distance from the area's top and left, beyond the rulers.
    static constexpr int Gap = 3;

    SheetArea(const TObjectTree& tree, const TSheet& sheet, QWidget* parent);

    SheetCanvas* canvas() const { return m_canvas; }
    Ruler* horizontalRuler() const { return m_rulerH; }
    Ruler* verticalRuler() const { return m_rulerV; }
    QToolButton* scaleButton() const { return m_scaleButton; }
    QWidget* cornerHandle() const { return m_corner; }
    QScrollArea* scrollBox() const { return m_scroll; }

    void setRulersVisible(bool visible);
    bool rulersVisible() const { return m_rulersVisible; }
    // Places the sheet, its edges and its handle after the sheet's size or scale changed.
    void layoutSheet(int pixelsPerCm);

    // The view's zoom: screen pixels to a sheet pixel, MinZoom to MaxZoom.
    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 8.0;
    double zoom() const;
    // Shows the sheet at `zoom` (kept within the limits) with the sheet's point
    // under `anchor` (in the scroll box's viewport) staying where it is; no
    // anchor keeps the viewport's centre.
    void setZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);
    // The zoom at which the whole sheet fits the visible area.
    double fittingZoom() const;
    // The edges turn red while the corner is dragged.
    void setEdgesHighlighted(bool red);
    bool edgesHighlighted() const { return m_edgesRed; }

signals:
    void scaleButtonClicked();
    // The left button on the corner handle, at `pos` in the handle's own
    // coordinates scaled to sheet pixels.
    void cornerPressed(QPoint pos);
    void cornerMoved(QPoint pos);
    void cornerReleased();
    // The wheel turned with Ctrl held over the sheet's area: `steps` notches
    // (positive away from the user) at `at` in the viewport.
    void zoomWheel(int steps, QPoint at);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void placeRulers();
    void fitHost();

    const TSheet& m_sheet;
    QScrollArea* m_scroll;
    QWidget* m_host;
    SheetCanvas* m_canvas;
    Ruler* m_rulerH;
    Ruler* m_rulerV;
    QToolButton* m_scaleButton;
    QLabel* m_cornerPicture;
    QWidget* m_rightEdge;
    QWidget* m_bottomEdge;
    QWidget* m_corner;
    QList<QLabel*> m_backdrops;
    bool m_rulersVisible = true;
    bool m_edgesRed = false;
    int m_pixelsPerCm = 45;
    int m_wheelRest = 0; // a fine wheel's turn not yet a whole notch
};
