/*
 * Decides whether a key belongs to a text field, to the window's commands, or to the element being
 * edited. A filter on the whole application sees a key first as ShortcutOverride, where a text
 * field can claim it, and then as KeyPress if no shortcut took it; Escape and the arrows are
 * handled there. Separately, each change of focus enables or disables the text editing actions.
 */
#include "KeyRouting.h"

#include "App.h"
#include "MainWindow.h"
#include "page/widgets/SelectionFrame.h"
#include "ui/ComponentNames.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// The keys a text field keeps: its own undo, redo, cut, copy, paste, select-all and delete.
bool isTextEditingKey(const QKeyEvent* e) {
    // The keypad flag is dropped so that a key on the number pad compares equal to its twin.
    const QKeyCombination key(e->modifiers() & ~Qt::KeypadModifier, Qt::Key(e->key()));
    static const QKeySequence::StandardKey standard[] = {
        QKeySequence::Undo,  QKeySequence::Redo,      QKeySequence::Cut,   QKeySequence::Copy,
        QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Delete};
    // The bindings depend on the platform. One that takes several key strokes cannot be recognised
    // from a single event, so it is skipped.
    for (QKeySequence::StandardKey k : standard)
        for (const QKeySequence& s : QKeySequence::keyBindings(k))
            if (s.count() == 1 && s[0] == key)
                return true;
    // Ctrl+D (duplicate an element) and Ctrl+Y (redo) are a text field's own keys as well.
    return key == QKeyCombination(Qt::ControlModifier, Qt::Key_D) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           key == QKeyCombination(Qt::NoModifier, Qt::Key_Delete);
}

// A control that uses the arrow keys itself, or a part of one (a list's name editor).
bool usesArrows(const QWidget* w) {
    // Starts at the widget itself and climbs, so the line edit inside a spin box or a list counts
    // too. The window is the last one tested.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSlider*>(p) ||
            qobject_cast<const QComboBox*>(p) || KeyRouting::isTextField(p))
            return true;
        if (p->isWindow())
            break;
    }
    return false;
}

// A part of a list, as the editor of a row's name is.
bool insideList(const QWidget* w) {
    // Starts at the parent, so a list is not inside itself: Escape on the list finishes the edit,
    // while Escape in a row's name editor is left to that editor.
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// One pixel, ten with Shift, in the arrow's direction; none for another key.
QPoint nudgeOf(const QKeyEvent* e) {
    // Shift+Left gives (-10, 0) and a plain Down gives (0, 1), as y grows downwards. Ctrl+Left
    // gives the null point, which the caller takes as no nudge.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return {};
    const int step = mods == Qt::ShiftModifier ? 10 : 1;
    switch (e->key()) {
    case Qt::Key_Left:
        return {-step, 0};
    case Qt::Key_Right:
        return {step, 0};
    case Qt::Key_Up:
        return {0, -step};
    case Qt::Key_Down:
        return {0, step};
    default:
        return {};
    }
}

// focusChanged() uses these actions unchecked, so the window must have every one of them.
const char* const TextEditingActions[] = {ActionName::EditCut,       ActionName::EditCopy,
                                          ActionName::EditPaste,     ActionName::EditUndo,
                                          ActionName::EditSelectAll, ActionName::EditDelete};
} // namespace

KeyRouting::KeyRouting(App& app, MainWindow& window) : m_app(app), m_window(window) {
    // On the application object the filter sees the events of all its objects, which is why
    // eventFilter() sorts out most of them at once.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
    // The signal reports only later changes, so the actions get their first state here.
    focusChanged(QApplication::focusWidget());
}

// A null widget gives false, because qobject_cast passes null through; focusChanged() relies on
// this when nothing has the focus. A combo box counts only while its text can be edited.
bool KeyRouting::isTextField(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QComboBox*>(w) && static_cast<const QComboBox*>(w)->isEditable());
}

// A dialog is its own window(), so keys typed there are left alone even if the main window is its
// parent.
bool KeyRouting::inWindow(const QWidget* w) const {
    return w && w->window() == &m_window;
}

// Wider than the test for nudging: one visible kind panel is enough here, while the arrows need
// the frame itself.
bool KeyRouting::editOpen() const {
    if (m_window.selectionFrame()->isShown())
        return true;
    for (const QString& name : m_window.kindPanelNames())
        if (const QGroupBox* box = m_window.kindPanel(name); box && !box->isHidden())
            return true;
    return false;
}

void KeyRouting::focusChanged(QWidget* now) {
    const bool text = isTextField(now);
    for (const char* name : TextEditingActions)
        m_window.action(QString::fromLatin1(name))->setEnabled(text);
}

bool KeyRouting::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // A key that the focused widget ignores is offered to its parents, and the filter sees it
    // again each time. Comparing with the focus widget keeps it from being handled twice.
    if (!inWindow(w) || w != QApplication::focusWidget())
        return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::ShortcutOverride) {
        // Accepted, the key reaches the text field instead of the window's commands.
        if (isTextField(w) && isTextEditingKey(key))
            e->accept();
        return false;
    }
    // A key no command took.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !insideList(w)) {
        // With nothing to finish, Escape goes on to the focused widget as usual.
        if (!editOpen())
            return false;
        m_window.action(QString::fromLatin1(ActionName::FinishEdit))->trigger();
        return true;
    }
    const QPoint by = nudgeOf(key);
    // An arrow moves the element only if the focused control has no use for it, an element is open
    // and its frame is shown. In a list or a text field the key keeps its usual meaning.
    if (by.isNull() || usesArrows(w) || !m_app.page().openNode() || !m_window.selectionFrame()->isShown())
        return false;
    m_app.handle([&] { m_app.page().SelectionCommand(SelectionCode::Nudge, by.x(), by.y()); });
    // The event ends here, so the focused widget does not react to the same arrow as well.
    return true;
}
