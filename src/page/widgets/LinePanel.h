#pragma once

#include "ui/ToolPanel.h"

class ObjectPreview;
class QToolButton;

// lineToolPanel: the panel of an open line, frame or platform — eight buttons, one
// down, that turn it into another of its family, and the preview linePreview. It
// reports the chosen kind; the window runs the line routines.
class LinePanel : public ToolPanel {
    Q_OBJECT
public:
    explicit LinePanel(QWidget* parent);
    // Shows the button of `kind` down and the others up.
    void showKind(int kind);
    QToolButton* kindButton(int kind) const;
    ObjectPreview* preview() const { return m_linePreview; }

signals:
    // A kind button was clicked; `caption` is its hint, the new name of the element.
    void kindChosen(int kind, const QString& caption);

private:
    QList<QToolButton*> m_kinds;
    ObjectPreview* m_linePreview;
};
