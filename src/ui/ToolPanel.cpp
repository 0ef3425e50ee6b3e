/*
 * Makes flat tool buttons and actions that share one way of naming and hinting, and the group box
 * that owns a finish button. The icon overload of newToolButton starts from the action overload
 * with no action; ToolPanel's constructor does the same, and setFinishAction binds the action
 * later.
 */
#include "ToolPanel.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
// Swallows the keys that would start a new line in a name.
class OneLineKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Returning true stops the event before the editor sees it. Modifiers aren't looked
            // at, so Shift+Return is swallowed too.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, e);
    }
};
} // namespace

void makeNameEditor(QPlainTextEdit* editor) {
    editor->setTabChangesFocus(true);
    // The editor is the filter's parent, so the filter is deleted with it.
    editor->installEventFilter(new OneLineKeys(editor));
}

QToolButton* newToolButton(QWidget* parent, const char* name, QAction* action) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    if (action)
        b->setDefaultAction(action);
    return b;
}

QToolButton* newToolButton(QWidget* parent, const char* name, const QString& hint, const QIcon& icon) {
    QToolButton* b = newToolButton(parent, name);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setIcon(icon);
    return b;
}

QAction* newPanelAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                        const QIcon& icon) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setIcon(icon);
    return a;
}

ToolPanel::ToolPanel(const char* name, const char* finishButtonName, QWidget* parent)
    : QGroupBox(parent), m_finish(newToolButton(this, finishButtonName)) {
    setObjectName(QString::fromLatin1(name));
}

void ToolPanel::setFinishAction(QAction* finish) {
    // A null action leaves the button as it was.
    if (finish)
        m_finish->setDefaultAction(finish);
}
