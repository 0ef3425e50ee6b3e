#pragma once

#include "calendar/commands/CalendarCodes.h"
#include "ui/ToolPanel.h"

#include <array>

class QAction;
class QPlainTextEdit;
class QTabWidget;

// calendarToolPanel: the panel of an open calendar. Its notebook (calendarNotebook)
// restyles all labels, the titles, the month names or the dates, and its last
// page (calendarNameEditor) renames the calendar. It reports each button's code with the
// move step the button stands for; the window runs CalendarCommand.
class CalendarPanel : public ToolPanel {
    Q_OBJECT
public:
    explicit CalendarPanel(QWidget* parent);

    // The finish button of each of the first four pages runs `finish`.
    void bindFinishAction(QAction* finish);
    // calendarNameEditor shows the calendar's name; loading it reports no edit.
    void loadName(const QString& name);
    QString name() const;
    QTabWidget* notebook() const { return m_notebook; }

signals:
    // `dx`, `dy`: the move step (MoveDX, MoveDY) a move button stands for; 0 for the others.
    void commandRequested(CalendarCode code, int dx, int dy);
    void nameEdited(const QString& name);

private:
    QTabWidget* m_notebook;
    QPlainTextEdit* m_calendarNameEditor;
    std::array<QToolButton*, 4> m_finishButtons{};
    bool m_loading = false;
};
