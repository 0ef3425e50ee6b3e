#pragma once

#include <QGroupBox>
#include <QIcon>

class QAction;
class QToolButton;

// The tool buttons and actions of the panels all look alike: flat buttons and
// actions named after their component, with the hint as tool tip and status tip.
QToolButton* newToolButton(QWidget* parent, const char* name, QAction* action = nullptr);
QToolButton* newToolButton(QWidget* parent, const char* name, const QString& hint, const QIcon& icon);
QAction* newPanelAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                        const QIcon& icon = QIcon());

class QPlainTextEdit;
// A name editor (projectNameEditor, calendarNameEditor) keeps a name on one line: Tab and Shift+Tab move
// the focus on, and Return and Enter type no line break.
void makeNameEditor(QPlainTextEdit* editor);

// A tool panel of the main window's command area (textToolPanel … projectToolPanel): a
// named group box with a finish button that runs the window's shared "finish
// editing" action once the window hands it over.
class ToolPanel : public QGroupBox {
    Q_OBJECT
public:
    void setFinishAction(QAction* finish);
    QToolButton* finishButton() const { return m_finish; }

protected:
    // The finish button is made here; each panel places it in its own layout.
    ToolPanel(const char* name, const char* finishButtonName, QWidget* parent);

private:
    QToolButton* m_finish;
};
