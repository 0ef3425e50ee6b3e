#pragma once

#include "ui/ToolPanel.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

// GroupBox14: the panel of the project node and of groups — the name editor
// Memo1, the preview Image7, and the open, save-a-copy and finish buttons.
// It reports a changed name; the window runs the rename routine.
class ProjectPanel : public ToolPanel {
    Q_OBJECT
public:
    explicit ProjectPanel(QWidget* parent);

    // Puts a node's name into Memo1 without treating it as a rename.
    void loadName(const QString& name);
    void setPreview(const QImage& image);
    void bindButtons(QAction* open, QAction* saveCopy);

signals:
    // The user changed the name in Memo1 (Action56).
    void nameEdited(const QString& name);

private:
    QPlainTextEdit* m_memo1;
    QLabel* m_image7;
    bool m_renaming = false; // the change handler is Action56's, not Action55's empty one
    QToolButton* m_open;
    QToolButton* m_saveCopy;
};
