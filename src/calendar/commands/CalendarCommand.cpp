// Calendars: the input panel, the build and the styling commands.
#include "base/ProgramError.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "calendar/CalendarStyling.h"
#include "calendar/DaysFile.h"
#include "calendar/commands/CalendarEditor.h"
#include "calendar/commands/CalendarHost.h"
#include "calendar/widgets/CalendarInputPanel.h"
#include "calendar/widgets/CalendarMarksBox.h"
#include "calendar/widgets/CalendarPanel.h"
#include "calendar/widgets/WizardPanel.h"
#include "page/ObjectNames.h"
#include "page/SubtreeOperations.h"
#include "page/widgets/SheetCanvas.h"
#include "persist/Document.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"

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
std::vector<MarkedDay> daysOfFile(const QString& fileName, CalendarHost& host) {
    if (fileName.isEmpty())
        return {};
    const DaysFile file = readDaysFile(fileName);
    host.showStatusMessage(daysFileProblems(fileName, file));
    return file.days;
}

// The dates the input panel offers for a calendar built again: the next year,
// the same month; a multi-year calendar offers the years it shows.
CalendarDates nextDates(CalendarDates shown) {
    shown.year = std::min(shown.year + 1, 9999);
    return shown;
}

// The kind routines share the numbers of KindCode.
static_assert(static_cast<int>(CalendarCode::Open) == static_cast<int>(KindCode::Open));

} // namespace

CalendarEditor::CalendarEditor(Document& document, Dialogs& dialogs, CalendarHost& host)
    : m_document(document), m_dialogs(dialogs), m_host(host) {}

QSize CalendarEditor::canvasSize() const {
    return QSize(document().sheet().width(), document().sheet().height());
}

void CalendarEditor::loadCalendarTables() {
    LoadCalendarTables(m_calendarNames);
}

void CalendarEditor::forgetReferencesInto(const TObjectNode* subtree) {
    if (m_calendarForNewDates &&
        (m_calendarForNewDates == subtree || subtree->isAncestorOf(m_calendarForNewDates)))
        m_calendarForNewDates = nullptr;
}

void CalendarEditor::KindCommand(KindCode code, TObjectKind kind, const RoutineArgument& argument) {
    if (code == KindCode::Create)
        ShowCalendarInput(kind, argumentAs<QPoint>(argument, "KindCommand"));
    else
        CalendarCommand(kindRoutineCode<CalendarCode>(code));
}

// A built calendar is selected, its thousands of labels folded away in the tree.
static void showFolded(TObjectTree& tree, CalendarHost& host, TObjectNode* calendar) {
    tree.select(calendar);
    host.foldInTree(calendar);
}

void CalendarEditor::CalendarCommand(CalendarCode code, QPoint step) {
    TObjectTree& tree = document().tree();
    SheetCanvas* sheetCanvas = &m_host.sheetCanvas();
    // The move frame and its handles around the whole calendar.
    auto frameAround = [this](TObjectNode* calendar) { m_host.frameAroundSubtree(calendar); };
    switch (code) {
    case CalendarCode::ApplyFrame: { // a group's or calendar's frame was dragged: move and spread its objects
        sheetCanvas->setUpdatesEnabled(false);
        m_host.fitOpenSubtreeToFrame();
        frameAround(m_host.openNode());
        sheetCanvas->setUpdatesEnabled(true);
        return;
    }
    case CalendarCode::Build: {
        const QPoint at = m_calendarPlace;
        BuildCalendarAt(m_host.newElementKind(), m_host.newElementCaption(), at,
                        QSize(document().sheet().width() - at.x(), document().sheet().height() - at.y()));
        return;
    }
    case CalendarCode::Open: {
        TObjectNode* calendar = tree.selected();
        if (!calendar)
            return;
        m_host.takeCheckpoint();
        m_host.endEdit();
        m_host.setOpenNode(calendar);
        CalendarPanel& panel = m_host.calendarPanel();
        panel.setTitle(QStringLiteral("Календарь"));
        panel.loadName(calendar->text);
        panel.show();
        if (!calendar->hasChildren())
            return;
        m_host.openComposite(calendar);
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
                QSize(document().sheet().width(), document().sheet().height()), m_calendarNames);
            if (done == CalendarSizeStep::Changed)
                document().objectsChanged(calendar, before);
        }
        if (done == CalendarSizeStep::NoRoom)
            m_host.showStatusMessage(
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
        const CalendarLook look = readCalendarLook(*calendar, m_calendarNames);
        m_calendarForNewDates = calendar;
        CalendarInputPanel* panel = &m_host.calendarInput();
        panel->setDatesFor(calendar->kind, nextDates(look.dates));
        // The switches as the calendar shows them; the days come from the chosen file.
        panel->marksBox()->setChoice(
            CalendarMarksChoice{look.marks.holidays, look.marks.weekNumbers, m_calendarMarks.daysFile});
        m_host.calendarArea().hide();
        const QPoint at = SubtreeBounds(calendar, canvasSize()).rect().topLeft();
        panel->showFor(calendar->kind, sheetCanvas->toView(at));
        sheetCanvas->place(panel, QRect(at, QSize()));
        return;
    }
    case CalendarCode::BuildForNewDates: {
        TObjectNode* calendar = m_calendarForNewDates;
        m_calendarForNewDates = nullptr;
        if (!calendar)
            return;
        const CalendarDates dates = m_host.calendarInput().dates(calendar->kind);
        if (isMultiYearCalendar(calendar->kind) && dates.fromYear > dates.toYear)
            return;
        CalendarLook look = readCalendarLook(*calendar, m_calendarNames);
        // The switches of the panel; the calendar's own days and those of the chosen file.
        const CalendarMarksChoice choice = m_host.calendarInput().marksBox()->choice();
        look.marks.holidays = choice.holidays;
        look.marks.weekNumbers = choice.weekNumbers;
        const std::vector<MarkedDay> fileDays = daysOfFile(choice.daysFile, m_host);
        look.marks.days.insert(look.marks.days.end(), fileDays.begin(), fileDays.end());
        // The restyled calendar as it was is one undo step back.
        m_host.takeCheckpoint();
        const BusyCursor busy; // a calendar build takes a moment
        RebuildReport report;
        {
            HiddenSheet hidden(sheetCanvas);
            report = rebuildCalendar(tree, calendar, look, dates, m_calendarNames);
        }
        showFolded(tree, m_host, calendar);
        // The calendar stays open, its frame around the new labels. No checkpoint
        // follows the one above, so that one undo brings the old dates back.
        m_host.setOpenNode(calendar);
        if (calendar->hasChildren())
            m_host.openComposite(calendar);
        // A day edited on its own that the new dates lack is said on the status line.
        if (!report.message().isEmpty())
            m_host.showStatusMessage(report.message());
        return;
    }
    }
    unknownCode("CalendarCommand", code);
}

void CalendarEditor::BuildCalendarAt(TObjectKind kind, const QString& caption, QPoint at, QSize room) {
    if (!isCalendarKind(kind))
        return;
    const CalendarDates dates = m_host.calendarInput().dates(kind);
    if (isMultiYearCalendar(kind) && dates.fromYear > dates.toYear)
        return;
    if (const QString why = calendarAreaProblem(kind, dates, room.width(), room.height(), m_calendarNames);
        !why.isEmpty())
        throw ProgramError(why);
    const CalendarMarksChoice choice = m_host.calendarInput().marksBox()->choice();
    CalendarMarks marks;
    marks.holidays = choice.holidays;
    marks.weekNumbers = choice.weekNumbers;
    marks.days = daysOfFile(choice.daysFile, m_host);
    // The sheet shows the finished calendar once.
    const BusyCursor busy; // a calendar build takes a moment
    HiddenSheet hidden(&m_host.sheetCanvas());
    m_host.addCalendarNode(kind, caption);
    TObjectTree& tree = document().tree();
    TObjectNode* calendar = tree.selected();
    if (!calendar || calendar->kind != kind)
        return;
    m_host.setInsertionParent(calendar);
    CalendarLayout layout;
    layout.originX = at.x();
    layout.originY = at.y();
    CalendarBuild build{tree, layout, m_calendarNames, calendar, nullptr};
    build.marks = &marks;
    buildCalendar(build, kind, dates, room.width(), room.height());
    showFolded(tree, m_host, calendar);
}

void CalendarEditor::ShowCalendarInput(TObjectKind kind, QPoint at) {
    m_calendarForNewDates = nullptr;
    m_placingCalendar = isCalendarTypeKind(kind);
    m_calendarPlace = at;
    CalendarInputPanel* panel = &m_host.calendarInput();
    panel->marksBox()->setChoice(m_calendarMarks);
    // calendarAreaMark marks the free area the calendar will be fitted into, under the panel.
    QWidget* area = &m_host.calendarArea();
    SheetCanvas* canvas = &m_host.sheetCanvas();
    canvas->place(area, QRect(at.x(), at.y(), document().sheet().width() - at.x(),
                              document().sheet().height() - at.y()));
    area->show();
    area->raise();
    panel->showFor(kind, canvas->toView(at));
    canvas->place(panel, QRect(at, QSize()));
}

void CalendarEditor::CalendarRangeEdited() {
    CalendarInputPanel* panel = &m_host.calendarInput();
    panel->setOkEnabled(panel->rangeValid());
}

void CalendarEditor::CalendarInputAccepted() {
    const BusyCursor busy; // a calendar of many years takes a while
    CalendarInputPanel* panel = &m_host.calendarInput();
    const bool newDates = m_calendarForNewDates != nullptr;
    // A panel left over from an edit that has ended (or a calendar that an undo
    // took away) has nothing to build: "Ok" only puts it away.
    if (!newDates && !m_placingCalendar) {
        HideCalendarInput();
        return;
    }
    // Years that no font fits on the sheet are said at once, and the panel stays for other years.
    if (!newDates) {
        const QPoint at = m_calendarPlace;
        const TObjectKind kind = m_host.newElementKind();
        if (const QString why =
                calendarAreaProblem(kind, panel->dates(kind), document().sheet().width() - at.x(),
                                    document().sheet().height() - at.y(), m_calendarNames);
            !why.isEmpty()) {
            m_host.showError(why);
            return;
        }
    }
    m_placingCalendar = false;
    panel->hide();
    m_host.calendarArea().hide();
    if (newDates) {
        // The open calendar is built again and stays open: one undo step.
        CalendarCommand(CalendarCode::BuildForNewDates);
        return;
    }
    CalendarCommand(CalendarCode::Build);
    CalendarCommand(CalendarCode::Open);
}

void CalendarEditor::CalendarInputCancelled() {
    HideCalendarInput();
}

void CalendarEditor::HideCalendarInput() {
    // A hidden panel asks nothing: a later "Ok" builds nothing.
    m_calendarForNewDates = nullptr;
    m_placingCalendar = false;
    m_host.calendarInput().hide();
    m_host.calendarArea().hide();
}

void CalendarEditor::CalendarNameEdited(const QString& name) {
    if (TObjectNode* calendar = openCalendar(document().tree()))
        document().tree().setText(calendar, elementName(name)); // a name is one line
}

void CalendarEditor::CalendarMarksEdited(const CalendarMarksChoice& choice) {
    m_calendarMarks = choice;
    m_host.calendarInput().marksBox()->setChoice(choice);
    m_host.wizardPanel().marksBox()->setChoice(choice);
    m_host.writePreferences();
}

void CalendarEditor::ChooseDaysFile() {
    const auto chosen = dialogs().openFile(
        QStringLiteral("Дни из файла"),
        QStringLiteral("Файлы дней (*.xml, *.ics, *.txt)|*.xml;*.ics;*.txt|Все файлы |*.*"), 1);
    if (!chosen)
        return;
    // A file with no day in it is refused with its reason, and the choice stays as it was.
    const DaysFile file = readDaysFile(chosen->fileName);
    CalendarMarksChoice choice = m_calendarMarks;
    choice.holidays = m_host.calendarInput().marksBox()->choice().holidays;
    choice.weekNumbers = m_host.calendarInput().marksBox()->choice().weekNumbers;
    choice.daysFile = chosen->fileName;
    CalendarMarksEdited(choice);
    // The lines skipped are told; in the wizard on the status line, so that its step stays in view.
    if (const QString problems = daysFileProblems(chosen->fileName, file); !problems.isEmpty()) {
        if (m_wizardMode)
            m_host.showStatusMessage(problems);
        else
            m_host.showInformation(problems);
    }
}
