#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>

namespace AccessibleNames {

namespace {
QString firstLine(const QString& text) {
    QString line = text.section(QLatin1Char('\n'), 0, 0);
    line.remove(QLatin1Char('\r'));
    return line.remove(QLatin1Char('&')).trimmed();
}

// A label whose buddy is `w`, or the label left of it in a grid or row.
QString labelBeside(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return {};
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == w)
            return firstLine(l->text());
    if (auto* grid = qobject_cast<QGridLayout*>(parent->layout())) {
        const int i = grid->indexOf(w);
        if (i >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (column > 0)
                if (QLayoutItem* left = grid->itemAtPosition(row, column - 1))
                    if (auto* l = qobject_cast<QLabel*>(left->widget()))
                        return firstLine(l->text());
        }
    }
    return {};
}

QString ownName(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !firstLine(b->text()).isEmpty())
        return firstLine(b->text());
    if (const QString beside = labelBeside(w); !beside.isEmpty())
        return beside;
    if (!firstLine(w->toolTip()).isEmpty())
        return firstLine(w->toolTip());
    if (auto* e = qobject_cast<const QLineEdit*>(w); e && !e->placeholderText().isEmpty())
        return e->placeholderText();
    return {};
}

// The caption of the nearest box around `w` below `panel`.
QString boxOf(const QWidget* w, const QWidget* panel) {
    for (const QWidget* p = w->parentWidget(); p && p != panel; p = p->parentWidget())
        if (auto* g = qobject_cast<const QGroupBox*>(p); g && !g->title().isEmpty())
            return firstLine(g->title());
    return {};
}

QList<QWidget*> controlsOf(QWidget* panel, const QList<QWidget*>& panels) {
    QList<QWidget*> out;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!isControl(w))
            continue;
        // A control of an inner panel belongs to that panel.
        bool inner = false;
        for (const QWidget* p = w->parentWidget(); p && p != panel; p = p->parentWidget())
            if (panels.contains(const_cast<QWidget*>(p)))
                inner = true;
        if (!inner)
            out << w;
    }
    return out;
}
} // namespace

bool isControl(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) && qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
        return false; // the number field's own editor: the field is the control
    if (qobject_cast<const QLineEdit*>(w) && qobject_cast<const QComboBox*>(w->parentWidget()))
        return false;
    if (qobject_cast<const QScrollBar*>(w))
        return false; // a part of the scrolled view, which carries the name
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p))
            return false; // an editor inside a list, a part of a number field, or a choice's drop-down list
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

QList<QWidget*> panelsOf(QWidget* window) {
    QList<QWidget*> panels{window};
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        // A box inside another box is part of that one's panel, except the panels
        // themselves and the pages of a stack (a wizard's steps, a notebook's tabs),
        // which are shown one at a time, each with its own title.
        bool nested = false;
        for (const QWidget* p = g->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<const QGroupBox*>(p))
                nested = true;
        if (!nested || qobject_cast<const QStackedWidget*>(g->parentWidget()))
            panels << g;
    }
    // The pages of a notebook, too: a tab's title says which labels its "Больше" enlarges.
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>())
        for (int i = 0; i < stack->count(); ++i)
            if (QWidget* page = stack->widget(i); !panels.contains(page))
                panels << page;
    return panels;
}

void nameControls(QWidget* window) {
    const QList<QWidget*> panels = panelsOf(window);
    for (QWidget* panel : panels) {
        const QList<QWidget*> controls = controlsOf(panel, panels);
        QHash<QString, int> uses;
        QHash<QWidget*, QString> named;
        for (QWidget* w : controls) {
            QString name = w->accessibleName().isEmpty() ? ownName(w) : w->accessibleName();
            if (name.isEmpty())
                name = boxOf(w, nullptr); // a lone field in a titled box: the box says what it asks
            named.insert(w, name);
            ++uses[name];
        }
        for (QWidget* w : controls) {
            if (!w->accessibleName().isEmpty())
                continue;
            QString name = named.value(w);
            if (uses.value(name) > 1) {
                const QString box = boxOf(w, panel);
                if (!box.isEmpty())
                    name = QStringLiteral("%1: %2").arg(box, name);
            }
            // Two controls that still share a name are a mistake of the panel that
            // made them (the accessibility test names them); no number is appended.
            w->setAccessibleName(name);
        }
    }
}

} // namespace AccessibleNames
