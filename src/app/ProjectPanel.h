#pragma once

#include "ui/ToolPanel.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

// projectToolPanel: the panel of the project node and of groups — the name editor
// projectNameEditor, the preview projectPreview, and the open, save-a-copy and finish buttons.
// It reports a changed name; the window runs the rename routine.
class ProjectPanel : public ToolPanel {
    Q_OBJECT
public:
    explicit ProjectPanel(QWidget* parent);

    // Puts a node's name into projectNameEditor without treating it as a rename.
    void loadName(const QString& name);
    void setPreview(const QImage& image);
    void bindButtons(QAction* open, QAction* saveCopy);

signals:
    // The user changed the name in projectNameEditor (renameElementAction).
    void nameEdited(const QString& name);

private:
    QPlainTextEdit* m_projectNameEditor;
    QLabel* m_projectPreview;
    bool m_renaming =
        false; // the change handler is renameElementAction's, not fillNameEditorAction's empty one
    QToolButton* m_open;
    QToolButton* m_saveCopy;
};
