#pragma once

#include <QObject>
#include <QRect>
#include <array>
#include <optional>

class QWidget;

// The red selection frame on the sheet: the rectangle selectionBody that moves the
// element, the corner handles selectionHandleTopLeft … selectionHandleBottomRight that resize it, and the
// ruler marks selectionTopMark (top edge) and selectionLeftMark (left edge). The rectangle is kept as
// numbers, since a drag may give it no or a negative width or height. It
// reports the mouse work on its parts; the owner decides what it does.
// A corner handle that would lie past the canvas's edge (an object at the
// sheet's edge) is shown just inside it, above the rectangle and the
// marks, so it can still be grabbed; it reports the pointer as if it stood in
// its own place, so the drag works out the same.
class SelectionFrame : public QObject {
    Q_OBJECT
public:
    explicit SelectionFrame(QWidget* canvas);

    QRect rect() const { return m_rect; }
    // Moves selectionBody (and the ruler marks with it); the handles stay where they are.
    void setRect(const QRect& r);
    // Places the four handles around the rectangle.
    void placeHandles();

    void showFull();     // the rectangle, the handles and the ruler marks
    void showMoveOnly(); // the rectangle and the ruler marks
    void hideAll();
    bool isShown() const;
    bool handlesShown() const;
    void setHatched(bool hatched); // the yellow cross hatch of a drag
    // The ruler marks show only while the rulers do.
    void setMarksShown(bool shown);

    // The sheet is shown `zoom` screen pixels to a sheet pixel: the rectangle
    // is kept and reported in sheet pixels, the handles keep their screen size.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    QWidget*
    part(int n) const; // 1 … 5 for selectionBody … selectionHandleBottomRight, 11 and 12 for the marks

    // Thin guide lines across the sheet where a drag snapped (sheet pixels); none hides them.
    void showGuides(std::optional<int> x, std::optional<int> y);
    QWidget* guides() const { return m_guides; }
    std::optional<int> guideX() const { return m_guideX; }
    std::optional<int> guideY() const { return m_guideY; }
    // The keys held at the last mouse event on a part (Alt: no snapping).
    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }
    void setModifiers(Qt::KeyboardModifiers m) { m_modifiers = m; }

signals:
    // The left button went down on a part (1 … 5), at `pos` in the part's own
    // coordinates scaled to sheet pixels; the part then gets the moves and the release.
    void partPressed(int part, QPoint pos);
    void partMoved(int part, QPoint pos);
    void partReleased(int part);

private:
    void placeBody();
    QRect viewRect() const; // the rectangle on the zoomed canvas
    void stackParts();
    int shiftedHandles() const; // a bit (1 << i) for each handle m_parts[i] shown moved inside

    static constexpr int NotStacked = -1;

    QRect m_rect;
    std::array<QWidget*, 5> m_parts{}; // selectionBody … selectionHandleBottomRight
    QWidget* m_topMark;
    QWidget* m_leftMark;
    QWidget* m_guides;
    std::optional<int> m_guideX, m_guideY;
    Qt::KeyboardModifiers m_modifiers;
    bool m_marksShown = true;
    double m_zoom = 1.0;
    // The handles shown moved inside when the parts were last put in order.
    int m_stackedShifts = NotStacked;
};
