#pragma once

#include <QWidget>

class App;
class QLabel;

// Shape6: while a new element waits to be placed, it covers the sheet, follows
// the mouse with the element's caption (StaticText1) and takes the placing click.
class PlacementOverlay : public QWidget {
    Q_OBJECT
public:
    PlacementOverlay(App& app, QWidget* canvas);
    QLabel* caption() const { return m_caption; }
    void start(const QString& caption);
    void stop();
    void moveCaption(QPoint topLeft);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    App& m_app;
    QLabel* m_caption;
};
