#pragma once

#include <QGroupBox>

class App;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// GroupBox14: the panel of the project node and of groups — the name editor
// Memo1, the preview Image7, and the open, save-a-copy and finish buttons.
class ProjectPanel : public QGroupBox {
    Q_OBJECT
public:
    ProjectPanel(App& app, QWidget* parent);

    // Puts a node's name into Memo1 without treating it as a rename.
    void loadName(const QString& name);
    void setPreview(const QImage& image);
    void bindButtons(QAction* open, QAction* saveCopy, QAction* finish);

    QPlainTextEdit* Memo1;
    QLabel* Image7;

private:
    App& m_app;
    bool m_renaming = false; // the change handler is Action56's, not Action55's empty one
    QToolButton* m_open;
    QToolButton* m_saveCopy;
    QToolButton* m_finish;
};
