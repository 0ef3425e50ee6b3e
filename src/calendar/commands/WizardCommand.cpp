// The calendar wizard: five steps on the auxiliary window from the sheet's
// format to a calendar built over the whole sheet. It builds nothing itself:
// the sheet commands, the type menu, the main window's year inputs and the
// calendar build commands do the work, as they would for the user.
#include "app/App.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "base/ProgramError.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "calendar/ComingYear.h"
#include "calendar/widgets/CalendarInputPanel.h"
#include "calendar/widgets/CalendarMarksBox.h"
#include "calendar/widgets/WizardPanel.h"
#include "page/Units.h"
#include "ui/ComponentNames.h"

#include <QAction>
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
// lowered to "to", so that a build uses what step 4 shows.
void copyDates(WizardPanel& w, CalendarInputPanel& main) {
    QSpinBox* from = w.dateInput("SpinEdit3");
    QSpinBox* to = w.dateInput("SpinEdit4");
    main.yearInput()->setValue(w.dateInput("SpinEdit1")->value());
    if (to->value() < from->value())
        from->setValue(to->value());
    main.fromInput()->setValue(from->value());
    main.toInput()->setValue(to->value());
    main.monthYearInput()->setValue(w.dateInput("SpinEdit5")->value());
    main.monthInput()->setValue(w.dateInput("SpinEdit2")->value());
    main.marksBox()->setChoice(w.marksBox()->choice());
}
} // namespace

void App::WizardCommand(WizardCode code) {
    WizardPanel& w = *form2().wizardPanel();
    QAction* startSwitch = form1().action(QString::fromLatin1(ActionName::WizardAtStart));
    CalendarInputPanel* input = form1().calendarInput();
    switch (code) {
    case WizardCode::Close:
        form2().close();        // closing ends the wizard mode
        run.wizardMode = false; // also when the window was not shown
        edit.wizardStartStep = -1;
        return;
    case WizardCode::Cancel: {
        // What the wizard changed (the sheet's format and orientation) is taken
        // back step by step, so the project, its mark and its history are as
        // they were when it started.
        const int start = edit.wizardStartStep;
        WizardCommand(WizardCode::Close);
        if (start >= 0)
            history().UndoBackTo(start);
        return;
    }
    case WizardCode::FormatStep:
        run.wizardMode = true;
        triggerAction(ActionName::SheetSettings);
        w.showStep(FormatPage);
        w.formatOk()->setEnabled(!w.formatField()->text().isEmpty());
        w.setStartSwitch(startSwitch->isChecked());
        return;
    case WizardCode::OrientationStep:
        triggerAction(ActionName::SheetSettings);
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
        const std::optional<CalendarDatesAsked> asked = calendarDatesAsked(edit.wizardKind);
        w.yearGroup()->setVisible(asked == CalendarDatesAsked::Year);
        w.monthGroup()->setVisible(asked == CalendarDatesAsked::YearAndMonth);
        w.rangeGroup()->setVisible(asked == CalendarDatesAsked::YearSpan);
        w.marksBox()->setChoice(run.calendarMarks);
        w.marksBox()->setVisible(asked != CalendarDatesAsked::YearSpan); // a table of years marks no day
        for (const auto& [name, source] :
             {std::pair{"SpinEdit1", input->yearInput()}, std::pair{"SpinEdit3", input->fromInput()},
              std::pair{"SpinEdit4", input->toInput()}, std::pair{"SpinEdit5", input->monthYearInput()}})
            w.dateInput(name)->setRange(source->minimum(), source->maximum());
        return;
    }
    case WizardCode::DoneStep:
        w.showStep(DonePage);
        return;
    case WizardCode::Prepare: {
        edit.wizardKind = 0;
        form2().hide();
        w.formatField()->clear();
        w.kindField()->clear();
        // "Отмена" comes back to the project as it is now.
        history().HistoryCommand(HistoryCode::Checkpoint);
        edit.wizardStartStep = document().history().index();
        // Each run offers the coming year.
        const int year = comingCalendarYear(QDate::currentDate());
        for (const char* name : {"SpinEdit1", "SpinEdit3", "SpinEdit4", "SpinEdit5"}) {
            const QSignalBlocker quiet(w.dateInput(name));
            w.dateInput(name)->setValue(year);
        }
        form2().showPanel(QString::fromLatin1(PanelName::Wizard));
        return;
    }
    case WizardCode::FormatEdited:
        w.formatOk()->setEnabled(!w.formatField()->text().isEmpty());
        return;
    case WizardCode::KindChosen:
        // The wizard keeps its own choice (edit.wizardKind): a tool chosen in the
        // main window meanwhile does not change it, and the main window's input
        // panel is not shown for it.
        w.kindField()->setText(calendarKindCaption(edit.wizardKind));
        w.kindOk()->setEnabled(!w.kindField()->text().isEmpty());
        return;
    case WizardCode::DatesEdited:
        copyDates(w, *input);
        return;
    case WizardCode::BuildCalendar: {
        copyDates(w, *input);
        HideCalendarInput();
        const TObjectKind kind = edit.wizardKind;
        if (!isCalendarTypeKind(kind))
            throw ProgramError(QStringLiteral("Календарь не создан: выберите его вид на шаге 3."));
        // The kind, the name and the place the wizard chose, whatever the main window did since.
        edit.currentKind = kind;
        edit.newCaption = calendarKindCaption(kind);
        // The calendar keeps a centimetre from every edge of the sheet (the
        // program keeps no margins of its own), less on a sheet too small for that.
        int inset = std::min({CmToPx(1, document().pixelsPerCm()), document().sheet().width() / 4,
                              document().sheet().height() / 4});
        // A table that needs more room than the margins leave goes to the
        // sheet's corner, as a calendar placed by hand may.
        if (!calendarAreaProblem(kind, input->dates(kind), document().sheet().width() - 2 * inset,
                                 document().sheet().height() - 2 * inset, run.calendarNames)
                 .isEmpty())
            inset = 1;
        TObjectTree& tree = document().tree();
        const TObjectNode* before = tree.selected();
        BuildCalendarAt(
            kind, QPoint(inset, inset),
            QSize(document().sheet().width() - 2 * inset, document().sheet().height() - 2 * inset));
        TObjectNode* calendar = tree.selected();
        // Step 5 says the calendar was made: it comes only after one was.
        if (!calendar || calendar == before || calendar->kind != kind || !calendar->hasChildren())
            throw ProgramError(QStringLiteral("Календарь не создан."));
        CalendarCommand(CalendarCode::Open);
        return;
    }
    case WizardCode::ToggleStartSwitch:
        startSwitch->setChecked(!startSwitch->isChecked());
        PreferencesCommand(PreferencesCode::Write);
        w.setStartSwitch(startSwitch->isChecked());
        return;
    case WizardCode::StartSwitchEdited:
        startSwitch->setChecked(w.startSwitch()->isChecked());
        PreferencesCommand(PreferencesCode::Write);
        return;
    }
    unknownCode("WizardCommand", code);
}
