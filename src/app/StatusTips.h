#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;

// Shows the status tips of a window's buttons and menu items in a line of its
// own, so the status bar's panels stay as they are while a tip shows (Qt's own
// way hides them). A tip goes when its control is left or hidden, even when
// the control vanished under the pointer without being left.
class StatusTips : public QObject {
    Q_OBJECT
public:
    StatusTips(QWidget* window, QLabel* line);
    ~StatusTips() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clear();

    QWidget* m_window;
    QLabel* m_line;
    QPointer<QWidget> m_source; // the control whose tip shows
};
