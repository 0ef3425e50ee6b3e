#pragma once

#include "page/commands/PageCodes.h"

#include <QGroupBox>

class App;
class QAction;
class QPlainTextEdit;
class QToolButton;

// GroupBox5: the panel of an open text — the editor Memo3, loading and saving
// the text, the editing commands, font, colours, transparency and alignment.
class TextPanel : public QGroupBox {
    Q_OBJECT
public:
    TextPanel(App& app, QWidget* parent);
    // Binds the window's shared actions (editing commands, finish-edit).
    void bindWindowActions(const std::function<QAction*(const QString&)>& action);

    // Fills the editor; its change handler then updates the label and the frame.
    void setEditorText(const QString& text);
    QString editorText() const;

    QPlainTextEdit* Memo3;
    QAction* FileOpen2;
    QAction* FileSaveAs2;
    QToolButton* ToolButton57; // transparent background
    QToolButton* ToolButton58; // left
    QToolButton* ToolButton59; // centre
    QToolButton* ToolButton60; // right

private:
    QToolButton* button(const char* name, QAction* action);
    QAction* newAction(const char* name, const QString& caption, const QString& hint, TextCode code);

    App& m_app;
    QList<std::pair<QToolButton*, const char*>> m_windowButtons;
};
