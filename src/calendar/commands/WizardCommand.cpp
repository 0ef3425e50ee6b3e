// The calendar wizard: five steps on the auxiliary window from the sheet's
// format to a calendar built over the whole sheet. It builds nothing itself:
// the sheet commands, the type menu, the main window's year inputs and the
// calendar build commands do the work, as they would for the user.
#include "base/ProgramError.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "calendar/ComingYear.h"
#include "calendar/commands/CalendarEditor.h"
#include "calendar/commands/CalendarHost.h"
#include "calendar/widgets/CalendarInputPanel.h"
#include "calendar/widgets/CalendarMarksBox.h"
#include "calendar/widgets/WizardPanel.h"
#include "page/Units.h"
#include "persist/Document.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {
// The step codes in the order of the wizard's pages.
constexpr int FormatPage = 1;
constexpr int OrientationPage = 2;
constexpr int KindPage = 3;
constexpr int DatesPage = 4;
constexpr int DonePage = 5;

// The wizard's dates go to the main window's inputs, a "from" after "to" first
// lowered to "to" on the wizard too, so that a build uses what step 4 shows.
void copyDates(const WizardDates& dates, WizardPanel& w, CalendarInputPanel& main) {
    main.yearInput()->setValue(dates.year);
    int from = dates.fromYear;
    if (dates.toYear < from) {
        from = dates.toYear;
        w.dateInput("fromYearField")->setValue(from);
    }
    main.fromInput()->setValue(from);
    main.toInput()->setValue(dates.toYear);
    main.monthYearInput()->setValue(dates.monthYear);
    main.monthInput()->setValue(dates.month);
    main.marksBox()->setChoice(dates.marks);
}

// What step 4 holds, which the codes that copy the dates are sent with.
const WizardDates& wizardDates(const std::optional<WizardDates>& dates) {
    static const WizardDates none;
    if (!dates) {
        programmingMistake(QStringLiteral("WizardCommand: the dates of step 4 were not given"));
        return none;
    }
    return *dates;
}
} // namespace

void CalendarEditor::chooseWizardKind(TObjectKind kind) {
    m_wizardKind = kind;
    WizardCommand(WizardCode::KindChosen);
}

void CalendarEditor::WizardCommand(WizardCode code, const std::optional<WizardDates>& dates) {
    WizardPanel& w = m_host.wizardPanel();
    CalendarInputPanel* input = &m_host.calendarInput();
    switch (code) {
    case WizardCode::Close:
        m_host.closeWizardWindow(); // closing ends the wizard mode
        m_wizardMode = false;       // also when the window was not shown
        m_wizardStartStep = -1;
        return;
    case WizardCode::Cancel: {
        // What the wizard changed (the sheet's format and orientation) is taken
        // back step by step, so the project, its mark and its history are as
        // they were when it started.
        const int start = m_wizardStartStep;
        WizardCommand(WizardCode::Close);
        if (start >= 0)
            m_host.undoBackTo(start);
        return;
    }
    case WizardCode::FormatStep:
        m_wizardMode = true;
        m_host.openSheetSettings();
        w.showStep(FormatPage);
        w.formatOk()->setEnabled(!w.formatField()->text().isEmpty());
        w.setStartSwitch(m_host.wizardAtStart());
        return;
    case WizardCode::OrientationStep:
        m_host.openSheetSettings();
        w.showOrientation(document().sheet().width() >= document().sheet().height());
        w.showStep(OrientationPage);
        return;
    case WizardCode::KindStep:
        w.showStep(KindPage);
        w.kindOk()->setEnabled(!w.kindField()->text().isEmpty());
        return;
    case WizardCode::DatesStep: {
        w.showStep(DatesPage);
        // The inputs the chosen type asks for, as the main window's input panel would show them.
        const std::optional<CalendarDatesAsked> asked = calendarDatesAsked(m_wizardKind);
        w.yearGroup()->setVisible(asked == CalendarDatesAsked::Year);
        w.monthGroup()->setVisible(asked == CalendarDatesAsked::YearAndMonth);
        w.rangeGroup()->setVisible(asked == CalendarDatesAsked::YearSpan);
        w.marksBox()->setChoice(m_calendarMarks);
        w.marksBox()->setVisible(asked != CalendarDatesAsked::YearSpan); // a table of years marks no day
        for (const auto& [name, source] :
             {std::pair{"yearField", input->yearInput()}, std::pair{"fromYearField", input->fromInput()},
              std::pair{"toYearField", input->toInput()},
              std::pair{"monthYearField", input->monthYearInput()}})
            w.dateInput(name)->setRange(source->minimum(), source->maximum());
        return;
    }
    case WizardCode::DoneStep:
        w.showStep(DonePage);
        return;
    case WizardCode::Prepare: {
        m_wizardKind = 0;
        m_host.hideWizardWindow();
        w.formatField()->clear();
        w.kindField()->clear();
        // "Отмена" comes back to the project as it is now.
        m_host.takeCheckpoint();
        m_wizardStartStep = document().history().index();
        // Each run offers the coming year.
        const int year = comingCalendarYear(QDate::currentDate());
        for (const char* name : {"yearField", "fromYearField", "toYearField", "monthYearField"}) {
            const QSignalBlocker quiet(w.dateInput(name));
            w.dateInput(name)->setValue(year);
        }
        m_host.showWizardWindow();
        return;
    }
    case WizardCode::FormatEdited:
        w.formatOk()->setEnabled(!w.formatField()->text().isEmpty());
        return;
    case WizardCode::KindChosen:
        // The wizard keeps its own choice (m_wizardKind): a tool chosen in the
        // main window meanwhile does not change it, and the main window's input
        // panel is not shown for it.
        w.kindField()->setText(calendarKindCaption(m_wizardKind));
        w.kindOk()->setEnabled(!w.kindField()->text().isEmpty());
        return;
    case WizardCode::DatesEdited:
        copyDates(wizardDates(dates), w, *input);
        return;
    case WizardCode::BuildCalendar: {
        copyDates(wizardDates(dates), w, *input);
        HideCalendarInput();
        const TObjectKind kind = m_wizardKind;
        if (!isCalendarTypeKind(kind))
            throw ProgramError(QStringLiteral("Календарь не создан: выберите его вид на шаге 3."));
        // The kind, the name and the place the wizard chose, whatever the main window did since.
        // The calendar keeps a centimetre from every edge of the sheet (the
        // program keeps no margins of its own), less on a sheet too small for that.
        int inset = std::min({CmToPx(1, document().pixelsPerCm()), document().sheet().width() / 4,
                              document().sheet().height() / 4});
        // A table that needs more room than the margins leave goes to the
        // sheet's corner, as a calendar placed by hand may.
        if (!calendarAreaProblem(kind, input->dates(kind), document().sheet().width() - 2 * inset,
                                 document().sheet().height() - 2 * inset, m_calendarNames)
                 .isEmpty())
            inset = 1;
        TObjectTree& tree = document().tree();
        const TObjectNode* before = tree.selected();
        BuildCalendarAt(
            kind, calendarKindCaption(kind), QPoint(inset, inset),
            QSize(document().sheet().width() - 2 * inset, document().sheet().height() - 2 * inset));
        TObjectNode* calendar = tree.selected();
        // Step 5 says the calendar was made: it comes only after one was.
        if (!calendar || calendar == before || calendar->kind != kind || !calendar->hasChildren())
            throw ProgramError(QStringLiteral("Календарь не создан."));
        CalendarCommand(CalendarCode::Open);
        return;
    }
    case WizardCode::ToggleStartSwitch:
        m_host.setWizardAtStart(!m_host.wizardAtStart());
        m_host.writePreferences();
        w.setStartSwitch(m_host.wizardAtStart());
        return;
    case WizardCode::StartSwitchEdited:
        m_host.setWizardAtStart(w.startSwitch()->isChecked());
        m_host.writePreferences();
        return;
    }
    unknownCode("WizardCommand", code);
}
