#pragma once

#include "base/RoutineArgument.h"
#include "calendar/CalendarMarks.h"
#include "calendar/CalendarTables.h"
#include "calendar/commands/CalendarCodes.h"
#include "calendar/widgets/WizardPanel.h"
#include "page/ObjectKind.h"
#include "page/commands/PageCodes.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

class CalendarHost;
class Dialogs;
class Document;
struct TObjectNode;

// The calendars' routines: the input panel that asks a new calendar's dates,
// the build, the styling commands and the calendar wizard. It keeps the
// calendar tables, the marks chosen for new calendars, and what stays between
// two steps of a calendar's placement or of the wizard.
class CalendarEditor {
public:
    CalendarEditor(Document& document, Dialogs& dialogs, CalendarHost& host);
    CalendarEditor(const CalendarEditor&) = delete;
    CalendarEditor& operator=(const CalendarEditor&) = delete;

    // The move commands move by `step` (−1, 0 or +1 on each axis).
    void CalendarCommand(CalendarCode code, QPoint step = {});
    // The calendar kinds' part of KindCommand: Create shows the input panel for a
    // new calendar of `kind` at the point given, Open opens the selected calendar.
    void KindCommand(KindCode code, TObjectKind kind, const RoutineArgument& argument);
    // A calendar of `kind` named after `caption` for the input panel's dates and
    // marks, its top-left corner at `at`, fitted into `room` (the free area from
    // there); it becomes the selected node. Refused with a message when no font fits the dates.
    void BuildCalendarAt(TObjectKind kind, const QString& caption, QPoint at, QSize room);
    // DatesEdited and BuildCalendar take what step 4 holds.
    void WizardCommand(WizardCode code, const std::optional<WizardDates>& dates = std::nullopt);
    // The input panel asks the dates of a new calendar of `kind` that will stand at `at`.
    void ShowCalendarInput(TObjectKind kind, QPoint at);
    // calendarInputPanel and calendarAreaMark hidden; the dates they asked for are no longer asked.
    void HideCalendarInput();
    void CalendarRangeEdited();                   // "Ok" is enabled exactly while to >= from
    void CalendarInputAccepted();                 // "Ok": build the calendar and open it
    void CalendarInputCancelled();                // "Отмена": the input panel hides, nothing is built
    void CalendarNameEdited(const QString& name); // the open calendar's new name
    // A switch of "Праздники", "Номера недель" or the days file put away, on
    // the input panel or the wizard: both show it, and it is remembered.
    void CalendarMarksEdited(const CalendarMarksChoice& choice);
    // "Дни из файла…": a file is asked for, read, its bad lines told, and remembered.
    void ChooseDaysFile();

    // --- what the calendars keep for the run ---
    // The calendar tables and names, loaded when a project starts.
    const CalendarNames& calendarNames() const { return m_calendarNames; }
    void loadCalendarTables();
    // Holidays, week numbers and a days file for new calendars, as the preferences keep them.
    const CalendarMarksChoice& calendarMarks() const { return m_calendarMarks; }
    void setCalendarMarks(const CalendarMarksChoice& choice) { m_calendarMarks = choice; }
    // The wizard runs: calendar types chosen from the menu are its own.
    bool wizardMode() const { return m_wizardMode; }
    // The wizard's window was closed: the wizard ends.
    void wizardWindowClosed() { m_wizardMode = false; }
    // A calendar type chosen from the menu while the wizard runs.
    void chooseWizardKind(TObjectKind kind);

    // --- what stays between two steps ---
    // The calendar the input panel asks new dates for; none while a new calendar is placed.
    TObjectNode* calendarForNewDates() const { return m_calendarForNewDates; }
    QPoint calendarPlace() const { return m_calendarPlace; }   // where the new calendar will stand
    bool placingCalendar() const { return m_placingCalendar; } // the input panel asks a new calendar's dates
    TObjectKind wizardKind() const { return m_wizardKind; }    // the calendar kind chosen on step 3
    // The tree frees `subtree`: nothing here points into it any more.
    void forgetReferencesInto(const TObjectNode* subtree);

private:
    Document& document() const { return m_document; }
    Dialogs& dialogs() const { return m_dialogs; }
    QSize canvasSize() const;

    Document& m_document;
    Dialogs& m_dialogs;
    CalendarHost& m_host;

    CalendarNames m_calendarNames;
    CalendarMarksChoice m_calendarMarks;
    bool m_wizardMode = false;
    TObjectNode* m_calendarForNewDates = nullptr;
    QPoint m_calendarPlace;
    bool m_placingCalendar = false;
    TObjectKind m_wizardKind = 0;
    int m_wizardStartStep = -1; // the history's step when the wizard started; "Отмена" goes back to it
};
