// Calendars: the input panel, the build and the styling commands.
#include "app/App.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "base/ProgramError.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "calendar/CalendarStyling.h"
#include "calendar/DaysFile.h"
#include "calendar/widgets/CalendarInputPanel.h"
#include "calendar/widgets/CalendarMarksBox.h"
#include "calendar/widgets/CalendarPanel.h"
#include "calendar/widgets/WizardPanel.h"
#include "page/ObjectNames.h"
#include "page/SubtreeOperations.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ObjectTreeModel.h"
#include "page/widgets/SheetCanvas.h"
#include "ui/BusyCursor.h"

#include <QApplication>
#include <QStatusBar>

namespace {
// The sheet stays hidden while a styling loop changes many labels, and shows the result once.
class HiddenSheet {
public:
    explicit HiddenSheet(SheetCanvas* canvas) : m_canvas(canvas) { m_canvas->setUpdatesEnabled(false); }
    ~HiddenSheet() {
        m_canvas->setUpdatesEnabled(true);
        m_canvas->update();
    }
    HiddenSheet(const HiddenSheet&) = delete;
    HiddenSheet& operator=(const HiddenSheet&) = delete;

private:
    SheetCanvas* m_canvas;
};

// A calendar build takes a moment: the pointer says so until the build ends, however it ends.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The labels each styling command changes.
constexpr std::pair<CalendarCode, CalendarRoleGroup> StyledGroups[] = {
    {CalendarCode::AllFontsBigger, CalendarRoleGroup::All},
    {CalendarCode::AllFontsSmaller, CalendarRoleGroup::All},
    {CalendarCode::DateFontsBigger, CalendarRoleGroup::Dates},
    {CalendarCode::DateFontsSmaller, CalendarRoleGroup::Dates},
    {CalendarCode::TitleFontsBigger, CalendarRoleGroup::Titles},
    {CalendarCode::TitleFontsSmaller, CalendarRoleGroup::Titles},
    {CalendarCode::MonthNameFontsBigger, CalendarRoleGroup::MonthNames},
    {CalendarCode::MonthNameFontsSmaller, CalendarRoleGroup::MonthNames},
    {CalendarCode::MoveAll, CalendarRoleGroup::All},
    {CalendarCode::MoveDates, CalendarRoleGroup::Dates},
    {CalendarCode::MoveTitles, CalendarRoleGroup::Titles},
    {CalendarCode::MoveMonthNames, CalendarRoleGroup::MonthNames},
    {CalendarCode::TitleColor, CalendarRoleGroup::Titles},
    {CalendarCode::MonthNameColor, CalendarRoleGroup::MonthNames},
    {CalendarCode::DayColor, CalendarRoleGroup::Days},
    {CalendarCode::WeekendColor, CalendarRoleGroup::Weekends},
    {CalendarCode::MarkedDayColor, CalendarRoleGroup::MarkedDays},
    {CalendarCode::WeekNumberColor, CalendarRoleGroup::WeekNumbers},
    {CalendarCode::AllFont, CalendarRoleGroup::FontTarget},
    {CalendarCode::TitleFont, CalendarRoleGroup::Titles},
    {CalendarCode::MonthNameFont, CalendarRoleGroup::MonthNames},
    {CalendarCode::DateFont, CalendarRoleGroup::Dates},
};

CalendarRoleGroup styledGroup(CalendarCode code) {
    for (const auto& [c, group] : StyledGroups)
        if (c == code)
            return group;
    return CalendarRoleGroup::All;
}

// Where a font command takes the font the dialog starts from: the labels it
// changes, except that "all labels" starts from the dates.
CalendarRoleGroup fontPresetGroup(CalendarCode code) {
    return code == CalendarCode::AllFont ? CalendarRoleGroup::FontSource : styledGroup(code);
}

// The open calendar: the selected node when it is a calendar.
TObjectNode* openCalendar(const TObjectTree& tree) {
    TObjectNode* sel = tree.selected();
    return sel && isCalendarKind(sel->kind) ? sel : nullptr;
}

// The days of the chosen file; its bad lines are told on the status line.
// A file that cannot be read at all stops the build with its reason.
std::vector<MarkedDay> daysOfFile(const QString& fileName, QStatusBar* status) {
    if (fileName.isEmpty())
        return {};
    const DaysFile file = readDaysFile(fileName);
    status->showMessage(daysFileProblems(fileName, file));
    return file.days;
}

// The dates the input panel offers for a calendar built again: the next year,
// the same month; a multi-year calendar offers the years it shows.
CalendarDates nextDates(CalendarDates shown) {
    shown.year = std::min(shown.year + 1, 9999);
    return shown;
}

// A built calendar is selected, its thousands of labels folded away in the tree.
void showFolded(App& app, TObjectNode* calendar) {
    app.document().tree().select(calendar);
    ElementTreeView* view = app.form1().treeView();
    view->collapse(view->elementModel()->indexOf(calendar));
}

} // namespace

void App::CalendarCommand(CalendarCode code, QPoint step) {
    TObjectTree& tree = document().tree();
    SheetCanvas* sheetCanvas = form1().sheetCanvas();
    // The move frame and its handles around the whole calendar.
    auto frameAround = [this](TObjectNode* calendar) {
        edit.subtreeBox = SubtreeBounds(calendar, canvasSize());
        edit.groupRect = edit.subtreeBox.rect();
        SelectionCommand(SelectionCode::ShowMoveFrame);
        SelectionCommand(SelectionCode::FitToSubtree);
        SelectionCommand(SelectionCode::ShowFrame);
        SelectionCommand(SelectionCode::PlaceHandles);
    };
    switch (code) {
    case CalendarCode::ApplyFrame: { // a group's or calendar's frame was dragged: move and spread its objects
        sheetCanvas->setUpdatesEnabled(false);
        SelectionCommand(SelectionCode::FitSubtreeToFrame);
        frameAround(edit.openNode);
        sheetCanvas->setUpdatesEnabled(true);
        return;
    }
    case CalendarCode::Build: {
        const QPoint at = edit.calendarPlace;
        BuildCalendarAt(edit.currentKind, at,
                        QSize(document().sheet().width() - at.x(), document().sheet().height() - at.y()));
        return;
    }
    case CalendarCode::Open: {
        TObjectNode* calendar = tree.selected();
        if (!calendar)
            return;
        history().HistoryCommand(HistoryCode::Checkpoint);
        SelectionCommand(SelectionCode::EndEdit);
        edit.openNode = calendar;
        CalendarPanel* panel = form1().calendarPanel();
        panel->setTitle(QStringLiteral("Календарь"));
        panel->loadName(calendar->text);
        panel->show();
        if (!calendar->hasChildren())
            return;
        edit.frame.action0 = FrameApply::Composite;
        frameAround(calendar);
        return;
    }
    case CalendarCode::AllFontsBigger:
    case CalendarCode::AllFontsSmaller:
    case CalendarCode::DateFontsBigger:
    case CalendarCode::DateFontsSmaller:
    case CalendarCode::TitleFontsBigger:
    case CalendarCode::TitleFontsSmaller:
    case CalendarCode::MonthNameFontsBigger:
    case CalendarCode::MonthNameFontsSmaller: {
        TObjectNode* calendar = openCalendar(tree);
        if (!calendar)
            return;
        CalendarSizeStep done = CalendarSizeStep::Unchanged;
        {
            HiddenSheet hidden(sheetCanvas);
            const QRect before = SubtreeBounds(calendar, canvasSize()).rect();
            // The odd codes make the fonts bigger, the even ones smaller.
            done = stepCalendarFontSizes(
                calendar, styledGroup(code), static_cast<int>(code) % 2 == 1 ? 1 : -1,
                QSize(document().sheet().width(), document().sheet().height()), run.calendarNames);
            if (done == CalendarSizeStep::Changed)
                document().objectsChanged(calendar, before);
        }
        if (done == CalendarSizeStep::NoRoom)
            form1().statusBar()->showMessage(
                QStringLiteral("Крупнее нельзя: на листе нет места, и даты наложились бы друг на друга."));
        else if (done == CalendarSizeStep::Changed)
            frameAround(calendar);
        return;
    }
    case CalendarCode::MoveAll:
    case CalendarCode::MoveDates:
    case CalendarCode::MoveTitles:
    case CalendarCode::MoveMonthNames: {
        TObjectNode* calendar = openCalendar(tree);
        const auto labels = calendarLabels(calendar, styledGroup(code));
        if (labels.empty())
            return;
        {
            HiddenSheet hidden(sheetCanvas);
            const QRect before = SubtreeBounds(calendar, canvasSize()).rect();
            // "All" moves the whole calendar, whatever it holds (pictures, lines,
            // texts added to it), so its frame moves with it.
            if (code == CalendarCode::MoveAll)
                MoveSubtree(calendar, step.x(), step.y());
            else
                moveLabels(labels, step.x(), step.y());
            document().objectsChanged(calendar, before);
        }
        if (code == CalendarCode::MoveAll)
            frameAround(calendar);
        return;
    }
    case CalendarCode::TitleColor:
    case CalendarCode::MonthNameColor:
    case CalendarCode::DayColor:
    case CalendarCode::WeekendColor:
    case CalendarCode::MarkedDayColor:
    case CalendarCode::WeekNumberColor: {
        // A group whose labels were all deleted has nothing to recolour: nothing is asked.
        const auto labels = calendarLabels(openCalendar(tree), styledGroup(code));
        if (labels.empty())
            return;
        const TColor preset = labels.front()->label.font.color;
        if (const auto colour = dialogs().chooseColor(preset == clDefault ? clBlack : preset)) {
            HiddenSheet hidden(sheetCanvas);
            setFontColour(labels, *colour);
            document().objectsChanged(openCalendar(tree));
        }
        return;
    }
    case CalendarCode::AllFont:
    case CalendarCode::TitleFont:
    case CalendarCode::MonthNameFont:
    case CalendarCode::DateFont: {
        TObjectNode* calendar = openCalendar(tree);
        const auto source = calendarLabels(calendar, fontPresetGroup(code));
        const auto target = calendarLabels(calendar, styledGroup(code));
        if (source.empty() || target.empty())
            return;
        if (const auto font = dialogs().chooseFont(source.front()->label.font)) {
            HiddenSheet hidden(sheetCanvas);
            setFontFace(target, *font);
            document().objectsChanged(calendar);
        }
        return;
    }
    case CalendarCode::AskNewDates: {
        TObjectNode* calendar = openCalendar(tree);
        if (!calendar)
            return;
        // A calendar whose dates or grid cannot be read says so before any dates are asked.
        const CalendarLook look = readCalendarLook(*calendar, run.calendarNames);
        edit.calendarForNewDates = calendar;
        CalendarInputPanel* panel = form1().calendarInput();
        panel->setDatesFor(calendar->kind, nextDates(look.dates));
        // The switches as the calendar shows them; the days come from the chosen file.
        panel->marksBox()->setChoice(
            CalendarMarksChoice{look.marks.holidays, look.marks.weekNumbers, run.calendarMarks.daysFile});
        form1().calendarArea()->hide();
        const QPoint at = SubtreeBounds(calendar, canvasSize()).rect().topLeft();
        panel->showFor(calendar->kind, sheetCanvas->toView(at));
        sheetCanvas->place(panel, QRect(at, QSize()));
        return;
    }
    case CalendarCode::BuildForNewDates: {
        TObjectNode* calendar = edit.calendarForNewDates;
        edit.calendarForNewDates = nullptr;
        if (!calendar)
            return;
        const CalendarDates dates = form1().calendarInput()->dates(calendar->kind);
        if (isMultiYearCalendar(calendar->kind) && dates.fromYear > dates.toYear)
            return;
        CalendarLook look = readCalendarLook(*calendar, run.calendarNames);
        // The switches of the panel; the calendar's own days and those of the chosen file.
        const CalendarMarksChoice choice = form1().calendarInput()->marksBox()->choice();
        look.marks.holidays = choice.holidays;
        look.marks.weekNumbers = choice.weekNumbers;
        const std::vector<MarkedDay> fileDays = daysOfFile(choice.daysFile, form1().statusBar());
        look.marks.days.insert(look.marks.days.end(), fileDays.begin(), fileDays.end());
        // The restyled calendar as it was is one undo step back.
        history().HistoryCommand(HistoryCode::Checkpoint);
        BusyPointer busy;
        RebuildReport report;
        {
            HiddenSheet hidden(sheetCanvas);
            report = rebuildCalendar(tree, calendar, look, dates, run.calendarNames);
        }
        showFolded(*this, calendar);
        // The calendar stays open, its frame around the new labels. No checkpoint
        // follows the one above, so that one undo brings the old dates back.
        edit.openNode = calendar;
        if (calendar->hasChildren()) {
            edit.frame.action0 = FrameApply::Composite;
            frameAround(calendar);
        }
        // A day edited on its own that the new dates lack is said on the status line.
        if (!report.message().isEmpty())
            form1().statusBar()->showMessage(report.message());
        return;
    }
    }
    unknownCode("CalendarCommand", code);
}

void App::BuildCalendarAt(TObjectKind kind, QPoint at, QSize room) {
    if (!isCalendarKind(kind))
        return;
    const CalendarDates dates = form1().calendarInput()->dates(kind);
    if (isMultiYearCalendar(kind) && dates.fromYear > dates.toYear)
        return;
    if (const QString why = calendarAreaProblem(kind, dates, room.width(), room.height(), run.calendarNames);
        !why.isEmpty())
        throw ProgramError(why);
    const CalendarMarksChoice choice = form1().calendarInput()->marksBox()->choice();
    CalendarMarks marks;
    marks.holidays = choice.holidays;
    marks.weekNumbers = choice.weekNumbers;
    marks.days = daysOfFile(choice.daysFile, form1().statusBar());
    // The sheet shows the finished calendar once.
    BusyPointer busy;
    HiddenSheet hidden(form1().sheetCanvas());
    edit.currentObject = nullptr;
    ElementCommand(ElementCode::AddContainer);
    TObjectTree& tree = document().tree();
    TObjectNode* calendar = tree.selected();
    if (!calendar || calendar->kind != kind)
        return;
    edit.insertionParent = calendar;
    CalendarLayout layout;
    layout.originX = at.x();
    layout.originY = at.y();
    CalendarBuild build{tree, layout, run.calendarNames, calendar, nullptr};
    build.marks = &marks;
    buildCalendar(build, kind, dates, room.width(), room.height());
    showFolded(*this, calendar);
}

void App::ShowCalendarInput(QPoint at) {
    edit.calendarForNewDates = nullptr;
    edit.placingCalendar = isCalendarTypeKind(edit.currentKind);
    edit.calendarPlace = at;
    CalendarInputPanel* panel = form1().calendarInput();
    panel->marksBox()->setChoice(run.calendarMarks);
    // Shape9 marks the free area the calendar will be fitted into, under the panel.
    QWidget* area = form1().calendarArea();
    SheetCanvas* canvas = form1().sheetCanvas();
    canvas->place(area, QRect(at.x(), at.y(), document().sheet().width() - at.x(),
                              document().sheet().height() - at.y()));
    area->show();
    area->raise();
    panel->showFor(edit.currentKind, canvas->toView(at));
    canvas->place(panel, QRect(at, QSize()));
}

void App::SpinEdit3Change() {
    CalendarInputPanel* panel = form1().calendarInput();
    panel->setOkEnabled(panel->rangeValid());
}

void App::BitBtn1Click() {
    const BusyCursor busy; // a calendar of many years takes a while
    CalendarInputPanel* panel = form1().calendarInput();
    const bool newDates = edit.calendarForNewDates != nullptr;
    // A panel left over from an edit that has ended (or a calendar that an undo
    // took away) has nothing to build: "Ok" only puts it away.
    if (!newDates && !edit.placingCalendar) {
        HideCalendarInput();
        return;
    }
    // Years that no font fits on the sheet are said at once, and the panel stays for other years.
    if (!newDates) {
        const QPoint at = edit.calendarPlace;
        if (const QString why = calendarAreaProblem(edit.currentKind, panel->dates(edit.currentKind),
                                                    document().sheet().width() - at.x(),
                                                    document().sheet().height() - at.y(), run.calendarNames);
            !why.isEmpty()) {
            WindowCommand(WindowCode::Error, why);
            return;
        }
    }
    edit.placingCalendar = false;
    panel->hide();
    form1().calendarArea()->hide();
    if (newDates) {
        // The open calendar is built again and stays open: one undo step.
        CalendarCommand(CalendarCode::BuildForNewDates);
        return;
    }
    CalendarCommand(CalendarCode::Build);
    CalendarCommand(CalendarCode::Open);
}

void App::BitBtn2Click() {
    HideCalendarInput();
}

void App::HideCalendarInput() {
    // A hidden panel asks nothing: a later "Ok" builds nothing.
    edit.calendarForNewDates = nullptr;
    edit.placingCalendar = false;
    form1().calendarInput()->hide();
    form1().calendarArea()->hide();
}

void App::CalendarNameEdited(const QString& name) {
    if (TObjectNode* calendar = openCalendar(document().tree()))
        document().tree().setText(calendar, elementName(name)); // a name is one line
}

void App::CalendarMarksEdited(const CalendarMarksChoice& choice) {
    run.calendarMarks = choice;
    form1().calendarInput()->marksBox()->setChoice(choice);
    form2().wizardPanel()->marksBox()->setChoice(choice);
    PreferencesCommand(PreferencesCode::Write);
}

void App::ChooseDaysFile() {
    const auto chosen = dialogs().openFile(
        QStringLiteral("Дни из файла"),
        QStringLiteral("Файлы дней (*.xml, *.ics, *.txt)|*.xml;*.ics;*.txt|Все файлы |*.*"), 1);
    if (!chosen)
        return;
    // A file with no day in it is refused with its reason, and the choice stays as it was.
    const DaysFile file = readDaysFile(chosen->fileName);
    CalendarMarksChoice choice = run.calendarMarks;
    choice.holidays = form1().calendarInput()->marksBox()->choice().holidays;
    choice.weekNumbers = form1().calendarInput()->marksBox()->choice().weekNumbers;
    choice.daysFile = chosen->fileName;
    CalendarMarksEdited(choice);
    // The lines skipped are told; in the wizard on the status line, so that its step stays in view.
    if (const QString problems = daysFileProblems(chosen->fileName, file); !problems.isEmpty()) {
        if (run.wizardMode)
            form1().statusBar()->showMessage(problems);
        else
            WindowCommand(WindowCode::Information, problems);
    }
}
