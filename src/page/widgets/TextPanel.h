#pragma once

#include "page/PageObject.h"
#include "ui/ToolPanel.h"

#include <functional>

class QAction;
class QPlainTextEdit;
class QToolButton;

// textToolPanel: the panel of an open text — the editor textEditor, loading and saving
// the text, the editing commands, font, colours, transparency, word wrap and alignment.
// It reports what the user asks for; the window runs the text routines.
class TextPanel : public ToolPanel {
    Q_OBJECT
public:
    static const char TextFilter[];
    explicit TextPanel(QWidget* parent);
    // Binds the window's shared text editing actions (editCutAction …) to their buttons.
    void bindEditActions(const std::function<QAction*(const QString&)>& action);

    // Fills the editor; its change signal then lets the label and the frame follow.
    void setEditorText(const QString& text);
    void clearEditor();
    // The editor takes the keyboard with its whole text selected: what is typed replaces it.
    void startTyping();
    QString editorText() const;
    bool isTransparentChecked() const;
    void setTransparentChecked(bool checked);
    // The word-wrap switch; the editor breaks its lines as the label does.
    bool isWordWrapChecked() const;
    void setWordWrapChecked(bool checked);
    // The alignment whose button is down (left when none is).
    TAlignment checkedAlignment() const;
    void setCheckedAlignment(TAlignment alignment);

signals:
    void editorTextChanged(const QString& text);
    void openFileRequested(); // openTextFileAction
    void saveFileRequested(); // saveTextFileAction
    void fontRequested();
    void textColorRequested();
    void backColorRequested();
    void transparencyToggled(bool transparent);
    void wordWrapToggled(bool wrap);
    void alignmentChosen(TAlignment alignment);

private:
    QPlainTextEdit* m_textEditor;
    QToolButton* m_transparentButton; // textTransparentButton with textTransparentAction
    QToolButton* m_wordWrapButton;
    QList<QAction*> m_alignments;       // alignLeftAction … alignRightAction: left, centre, right
    QList<QToolButton*> m_alignButtons; // alignLeftButton … alignRightButton
    QList<std::pair<QToolButton*, const char*>> m_editButtons;
};
