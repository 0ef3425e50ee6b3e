#include "StatusTips.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusTipEvent>

StatusTips::StatusTips(QWidget* window, QLabel* line) : QObject(window), m_window(window), m_line(line) {
    // A tip is sent to its control first and travels up to the window: only the
    // application sees where it started.
    qApp->installEventFilter(this);
}

StatusTips::~StatusTips() {
    qApp->removeEventFilter(this);
}

namespace {
// The window a control belongs to; a pop-up menu belongs to the window that opened it.
QWidget* windowOf(QWidget* w) {
    QWidget* top = w->window();
    while (qobject_cast<QMenu*>(top) && top->parentWidget())
        top = top->parentWidget()->window();
    return top;
}
} // namespace

void StatusTips::clear() {
    m_line->clear();
    m_source = nullptr;
}

bool StatusTips::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || windowOf(w) != m_window)
            return false;
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty()) {
            clear();
        } else {
            m_line->setText(tip);
            m_source = w;
        }
        return true;
    }
    case QEvent::Hide:
    case QEvent::Leave:
        if (m_source && watched == m_source.data())
            clear();
        return false;
    default:
        return false;
    }
}
