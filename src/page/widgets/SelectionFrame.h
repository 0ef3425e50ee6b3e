#pragma once

#include <QObject>
#include <QRect>
#include <array>

class App;
class QWidget;

// The red selection frame on the sheet: the rectangle Shape1 that moves the
// element, the corner handles Shape2 … Shape5 that resize it, and the ruler
// marks Shape11 (top edge) and Shape12 (left edge). The rectangle is kept as
// numbers, since a drag may give it no or a negative width or height.
class SelectionFrame : public QObject {
    Q_OBJECT
public:
    SelectionFrame(App& app, QWidget* canvas);

    QRect rect() const { return m_rect; }
    // Moves Shape1 (and the ruler marks with it); the handles stay where they are.
    void setRect(const QRect& r);
    // Places the four handles around the rectangle.
    void placeHandles();

    void showFull();     // the rectangle, the handles and the ruler marks
    void showMoveOnly(); // the rectangle and the ruler marks
    void hideAll();
    bool isShown() const;
    bool handlesShown() const;
    void setHatched(bool hatched); // the yellow cross hatch of a drag

    QWidget* part(int n) const; // 1 … 5 for Shape1 … Shape5, 11 and 12 for the marks

private:
    void placeBody();

    App& m_app;
    QWidget* m_canvas;
    QRect m_rect;
    std::array<QWidget*, 5> m_parts{}; // Shape1 … Shape5
    QWidget* m_topMark;
    QWidget* m_leftMark;
};
