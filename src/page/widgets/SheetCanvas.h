#pragma once

#include <QWidget>

class App;
struct TPageObject;

// The white sheet the objects are painted on (Panel1). It paints the element
// tree in pre-order, so the painting order is always the tree's order, and finds
// a clicked object from the top of that order down.
class SheetCanvas : public QWidget {
    Q_OBJECT
public:
    SheetCanvas(App& app, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    App& m_app;
    TPageObject* m_pressed = nullptr;
    bool m_pressedOnSheet = false;
};
