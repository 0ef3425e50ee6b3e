// Calendars in the window: choosing a type, placing it, entering its years,
// building and opening it, and restyling it from its panel.
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "app/MessagePanel.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "calendar/CalendarStyling.h"
#include "calendar/widgets/CalendarInputPanel.h"
#include "calendar/widgets/CalendarPanel.h"
#include "page/FrameGeometry.h"
#include "page/ObjectPainter.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

namespace {
// A failed check here ends this helper only, and the test that called it goes on; the first
// reported failure is the one to look at.
void chooseKind(App& a, TObjectKind kind) {
    QAction* item = calendarTypeItem(a, kind);
    QVERIFY(item);
    item->trigger();
}

// Chooses a type and clicks the sheet at `at`: the input panel opens there.
void placeCalendar(App& a, TObjectKind kind, QPoint at) {
    chooseKind(a, kind);
    PlacementOverlay* overlay = a.mainWindow().placementOverlay();
    QVERIFY(!overlay->isHidden());
    // The click point is in the overlay's coordinates, and inputPanelShowsTheKindsInputs() holds
    // the panel to opening at the same point on the sheet.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, at);
}

CalendarInputPanel* input(App& a) {
    return a.mainWindow().calendarInput();
}

// Builds a calendar of `kind` at (1, 1) through the panel, with the dates given.
TObjectNode* buildCalendar(App& a, TObjectKind kind, const CalendarDates& dates) {
    placeCalendar(a, kind, QPoint(1, 1));
    input(a)->setDates(dates);
    input(a)->okButton()->click();
    return a.document().tree().selected();
}

// Gives null for an unknown name, so a renamed button shows up as a crash or a failed check in the
// test that uses it.
QToolButton* panelButton(App& a, const char* name) {
    return a.mainWindow().calendarPanel()->findChild<QToolButton*>(QString::fromLatin1(name));
}

// Three times the sheet's width and height: room for a calendar built at its
// corner to spread.
void roomToGrow(App& a) {
    a.document().changeSheet([](TSheet& s) {
        s.rightEdge = TSheet::Origin + 3 * s.width();
        s.bottomEdge = TSheet::Origin + 3 * s.height();
    });
}

// The size most dates of the calendar have.
int dateSize(const TObjectNode* calendar) {
    std::map<int, int> counts;
    TObjectTree::forEachIn(const_cast<TObjectNode*>(calendar), [&](TObjectNode* n) {
        if (n->object && (n->stateNumber == crDate || n->stateNumber == crWeekendDate))
            ++counts[n->object->label.font.size()];
    });
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& x, const auto& y) { return x.second < y.second; })
        ->first;
}

// Keeps the order of the labels, so two lists taken from the same labels can be compared index by
// index.
std::vector<QPoint> positions(const std::vector<TPageObject*>& labels) {
    std::vector<QPoint> out;
    for (TPageObject* o : labels)
        out.push_back(QPoint(o->left, o->top));
    return out;
}

std::vector<int> sizes(const std::vector<TPageObject*>& labels) {
    std::vector<int> out;
    for (TPageObject* o : labels)
        out.push_back(o->label.font.size());
    return out;
}

// Sees whether the pointer shows busy whenever the tree reports a change.
class CursorWatch : public TreeObserver {
public:
    int changes = 0;
    int busy = 0;
    void look() {
        ++changes;
        const QCursor* c = QApplication::overrideCursor();
        busy += c && c->shape() == Qt::WaitCursor ? 1 : 0;
    }
    void beginInsert(TObjectNode*, int) override { look(); }
    void endInsert() override {}
    void beginRemove(TObjectNode*, int) override {}
    void endRemove() override {}
    void beginMove(TObjectNode*, int, TObjectNode*, int) override {}
    void endMove() override {}
    void beginReset() override { look(); }
    void endReset() override {}
    void nodeChanged(TObjectNode*) override {}
    void selectionChanged(TObjectNode*) override {}
};
} // namespace

class TestCalendarWindow : public QObject {
    Q_OBJECT

private slots:
    void inputPanelShowsTheKindsInputs_data();
    void inputPanelShowsTheKindsInputs();
    void yearInputsTakeZeroTo9999();
    void okBuildsWithTheValuesAtThatMoment();
    void okDisabledWhileFromIsAfterTo();
    void cancelBuildsNothing();
    void sameTypeAgainCancelsPlacement();
    void wideSpanAcrossACenturyIsBuilt();
    void buildShowsBusyPointer();
    void buildCanBeUndone();
    void clickOnALabelOpensTheCalendar();
    void frameMovesTheWholeCalendar();
    void frameResizesTheWholeCalendar();
    void newElementsNeverGoIntoACalendar();
    void dateSizesIncludeWeekdayNames();
    void titleSizesOnlyTitles();
    void datesNeverCollide_data();
    void datesNeverCollide();
    void datesGrowInTheirCellsWhenTheSheetIsFull();
    void smallerStopsAtOnePoint();
    void colourCommandsRecolourTheirLabels_data();
    void colourCommandsRecolourTheirLabels();
    void dayColourRecoloursMultiYearLetters();
    void allFontKeepsColoursAndSizes();
    void fiveLeftMovesDatesAndWeekdayNames();
    void moveAllRefitsTheFrame();
    void moveButtonsMoveTheWholeCalendarWithItsFrame_data();
    void moveButtonsMoveTheWholeCalendarWithItsFrame();
    void deletedGroupAsksNothing();
    void nameEditorRenamesTheCalendar();
    void panelPagesAndHints();
    void hiddenSizeActions();
    void newDatesKeepTheCalendarsLook();
    void newDatesCancelledChangeNothing();
    void newDatesRefusedWithAReason();
    void newDatesKeepSingleDaysAndElementsInside();
    void stylingButtonsChangeTheirLabels_data();
    void stylingButtonsChangeTheirLabels();
    void newDatesKeepTheOtherInputs();
    void inputPanelHidesWhenTheEditEnds_data();
    void inputPanelHidesWhenTheEditEnds();
};

// The loops rely on the kinds of one sort having consecutive numbers: all year kinds, then all
// month kinds. The two multi-year kinds are added by hand.
void TestCalendarWindow::inputPanelShowsTheKindsInputs_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::LinearYearHorizontalExtended; ++kind)
        QTest::addRow("%d", kind) << kind << "yearBox";
    for (int kind = CalendarKind::MonthTableVertical; kind <= CalendarKind::MonthLineHorizontal; ++kind)
        QTest::addRow("%d", kind) << kind << "monthBox";
    QTest::newRow("192") << CalendarKind::MultiYearVertical << "rangeBox";
    QTest::newRow("193") << CalendarKind::MultiYearHorizontal << "rangeBox";
}

void TestCalendarWindow::inputPanelShowsTheKindsInputs() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    AppFixture f;
    App& a = *f.app;
    placeCalendar(a, kind, QPoint(30, 40));
    // isVisibleTo() asks whether a widget would show if the canvas did, so the checks hold even
    // when the main window itself is not on screen.
    QVERIFY(!a.mainWindow().placementOverlay()->isVisibleTo(a.mainWindow().sheetCanvas()));
    CalendarInputPanel* panel = input(a);
    QVERIFY(panel->isVisibleTo(a.mainWindow().sheetCanvas()));
    QCOMPARE(panel->pos(), QPoint(30, 40));
    // Compares visibility with the expected name for all three boxes, so one box must show and the
    // other two must not.
    for (const char* name : {"yearBox", "monthBox", "rangeBox"})
        QCOMPARE(panel->findChild<QGroupBox*>(name)->isVisibleTo(panel), shown == QLatin1String(name));
    QWidget* area = a.mainWindow().calendarArea();
    QCOMPARE(area->objectName(), QStringLiteral("calendarAreaMark"));
    QVERIFY(area->isVisibleTo(a.mainWindow().sheetCanvas()));
    // The area marks what the calendar may fill: from the clicked point to the sheet's right and
    // bottom edges, hence the sheet's size less 30 and 40.
    QCOMPARE(area->geometry(),
             QRect(30, 40, a.document().sheet().width() - 30, a.document().sheet().height() - 40));
    QCOMPARE(panel->okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(panel->cancelButton()->text(), QStringLiteral("Отмена"));
    QVERIFY(panel->okButton()->isEnabled()); // the defaults 2000–2015 make a valid range
}

void TestCalendarWindow::yearInputsTakeZeroTo9999() {
    AppFixture f;
    App& a = *f.app;
    placeCalendar(a, CalendarKind::YearVertical, QPoint(1, 1));
    CalendarInputPanel* panel = input(a);
    QCOMPARE(panel->yearInput()->value(), 2015);
    QCOMPARE(panel->monthYearInput()->value(), 2015);
    QCOMPARE(panel->monthInput()->value(), 1);
    QCOMPARE(panel->fromInput()->value(), 2000);
    QCOMPARE(panel->toInput()->value(), 2015);
    // A spin box pulls a value beyond its range back to the limit, so 10000 must read 9999
    // afterwards, while 0 and 9999 are kept.
    for (QSpinBox* s : {panel->yearInput(), panel->monthYearInput(), panel->fromInput(), panel->toInput()}) {
        s->setValue(0);
        QCOMPARE(s->value(), 0);
        s->setValue(9999);
        QCOMPARE(s->value(), 9999);
        s->setValue(10000);
        QCOMPARE(s->value(), 9999);
    }
    QCOMPARE(panel->monthInput()->minimum(), 1);
    QCOMPARE(panel->monthInput()->maximum(), 12);
}

// The year typed after the panel opened is the one built; the calendar opens
// with its panel and its frame, the project is changed.
void TestCalendarWindow::okBuildsWithTheValuesAtThatMoment() {
    AppFixture f;
    App& a = *f.app;
    placeCalendar(a, CalendarKind::MonthTableVertical, QPoint(20, 30));
    input(a)->monthYearInput()->setValue(2016);
    input(a)->monthInput()->setValue(2);
    // Marking the project as saved clears the changed state, so the later isModified() can only
    // come from the build.
    a.history().HistoryCommand(HistoryCode::MarkSaved);
    input(a)->okButton()->click();
    QVERIFY(input(a)->isHidden());
    QVERIFY(a.mainWindow().calendarArea()->isHidden());
    TObjectNode* cal = a.document().tree().selected();
    QVERIFY(cal);
    QCOMPARE(cal->kind, CalendarKind::MonthTableVertical);
    QCOMPARE(cal->text, QStringLiteral("Обычный (табличный) вертикальный_1"));
    // The calendar hangs directly under the project's root.
    QCOMPARE(cal->parent(), a.document().tree().root());
    const auto titles = calendarLabels(cal, CalendarRoleGroup::Titles);
    QCOMPARE(titles.size(), size_t(1));
    QCOMPARE(titles[0]->label.caption, QStringLiteral("2016"));
    // The title starts at the clicked height, 30, so the calendar begins where the user clicked.
    QCOMPARE(titles[0]->top, 30);
    int dates = 0;
    // The Dates group also holds the weekday names, so labels are counted only if they are at most
    // two characters long and begin with a digit.
    for (TPageObject* o : calendarLabels(cal, CalendarRoleGroup::Dates))
        dates += o->label.caption.size() <= 2 && o->label.caption.at(0).isDigit() ? 1 : 0;
    QCOMPARE(dates, 29); // February 2016
    QVERIFY(a.document().isModified());
    QVERIFY(!a.mainWindow().calendarPanel()->isHidden());
    QCOMPARE(a.mainWindow().calendarPanel()->title(), QStringLiteral("Календарь"));
    QCOMPARE(a.mainWindow().calendarPanel()->name(), cal->text);
    QCOMPARE(a.page().openNode(), cal);
    QCOMPARE(a.page().frame().appliesTo, FrameApply::Composite);
    // The frame must enclose the calendar as a whole; its bounds are worked out afresh from all
    // objects below the node.
    QCOMPARE(a.page().frameRect(), Frame::around(SubtreeBounds(cal, a.page().canvasSize()).rect()));
    QVERIFY(a.mainWindow().selectionFrame()->isShown());
    QVERIFY(a.mainWindow().selectionFrame()->handlesShown());
    QCOMPARE(a.page().currentKind(), CalendarKind::MonthTableVertical); // the type stays chosen
}

void TestCalendarWindow::okDisabledWhileFromIsAfterTo() {
    AppFixture f;
    App& a = *f.app;
    // The wrong range is entered before the panel is opened, so the button's state has to be
    // worked out on opening as well as on each edit. After that the range goes from 2016–2016,
    // allowed, to 2017–2016, refused, to 2001–2016, allowed.
    input(a)->fromInput()->setValue(2016);
    input(a)->toInput()->setValue(2015);
    placeCalendar(a, CalendarKind::MultiYearHorizontal, QPoint(1, 1));
    QPushButton* ok = input(a)->okButton();
    QVERIFY(!ok->isEnabled()); // also when the panel opens with such a range
    input(a)->toInput()->setValue(2016);
    QVERIFY(ok->isEnabled()); // from = to is one year
    input(a)->fromInput()->setValue(2017);
    QVERIFY(!ok->isEnabled());
    input(a)->fromInput()->setValue(2001);
    QVERIFY(ok->isEnabled());
}

void TestCalendarWindow::cancelBuildsNothing() {
    AppFixture f;
    App& a = *f.app;
    const int before = a.document().tree().count();
    placeCalendar(a, CalendarKind::YearVertical, QPoint(1, 1));
    input(a)->cancelButton()->click();
    QVERIFY(input(a)->isHidden());
    QVERIFY(a.mainWindow().calendarArea()->isHidden());
    QCOMPARE(a.document().tree().count(), before);
    // Cancelling drops the calendar but not the chosen type, so the user can place it again at
    // once.
    QCOMPARE(a.page().currentKind(), CalendarKind::YearVertical);
}

void TestCalendarWindow::sameTypeAgainCancelsPlacement() {
    AppFixture f;
    App& a = *f.app;
    chooseKind(a, CalendarKind::LinearYearVertical);
    QVERIFY(a.page().placementActive());
    // Choosing the type that is already being placed works as a switch and ends the placement,
    // before any dates are asked.
    chooseKind(a, CalendarKind::LinearYearVertical);
    QVERIFY(!a.page().placementActive());
    QVERIFY(input(a)->isHidden());
    // Another type while placing places that one instead.
    chooseKind(a, CalendarKind::LinearYearVertical);
    chooseKind(a, CalendarKind::MonthLineVertical);
    QVERIFY(a.page().placementActive());
    QCOMPARE(a.page().currentKind(), CalendarKind::MonthLineVertical);
}

// 2090–2130 crosses 2100, which has no 29 February: it is still one table, every year in it.
void TestCalendarWindow::wideSpanAcrossACenturyIsBuilt() {
    AppFixture f;
    App& a = *f.app;
    placeCalendar(a, CalendarKind::MultiYearVertical, QPoint(1, 1));
    input(a)->fromInput()->setValue(2090);
    input(a)->toInput()->setValue(2130);
    input(a)->okButton()->click();
    QVERIFY(input(a)->isHidden());
    QCOMPARE(a.document().tree().selected()->kind, CalendarKind::MultiYearVertical);
    // The group of month names also holds the heads of the multi-year table: 41 years, 12 months
    // and 7 weekdays, 60 labels in one table. Two tables split at 2100 would repeat the months and
    // weekdays.
    QCOMPARE(calendarLabels(a.document().tree().selected(), CalendarRoleGroup::MonthNames).size(),
             size_t(2130 - 2090 + 1 + 12 + 7));
}

void TestCalendarWindow::buildShowsBusyPointer() {
    AppFixture f;
    App& a = *f.app;
    CursorWatch watch;
    a.document().tree().addObserver(&watch);
    // Nearly two hundred years make a long build, the case in which the busy pointer matters.
    buildCalendar(a, CalendarKind::MultiYearVertical, CalendarDates{2015, 1, 1901, 2099});
    // The observer lives on this function's stack and goes before the application does, so it has
    // to be taken off the tree first or the tree would keep a dangling pointer.
    a.document().tree().removeObserver(&watch);
    QVERIFY(watch.busy > 0);
    QVERIFY(QApplication::overrideCursor() == nullptr); // and it is given back
}

void TestCalendarWindow::buildCanBeUndone() {
    AppFixture f;
    App& a = *f.app;
    // A text is added and opened first, so that the build is not the first entry of the history
    // and undo has an earlier state to return to.
    f.add(Kind::Text, QStringLiteral("Текст"));
    a.page().ElementCommand(ElementCode::Open); // history exists
    const int before = a.document().tree().count();
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearVertical, CalendarDates{});
    QVERIFY(cal && cal->kind == CalendarKind::YearVertical);
    // A year brings at least 365 dates, and the calendar's own node, title and names come on top.
    QVERIFY(a.document().tree().count() > before + 365);
    QVERIFY(a.mainWindow().action(QStringLiteral("undoAction"))->isEnabled()); // "Отменить"
    // The build is one step: one undo takes it back, one redo brings it again.
    const int built = a.document().tree().count();
    a.history().Undo();
    QCOMPARE(a.document().tree().count(), before);
    a.history().HistoryCommand(HistoryCode::Redo);
    QCOMPARE(a.document().tree().count(), built);
}

void TestCalendarWindow::clickOnALabelOpensTheCalendar() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::MultiYearVertical, CalendarDates{2015, 1, 2000, 2040});
    // Ending the edit hides the panel, so its return below is due to the click alone.
    a.page().SelectionCommand(SelectionCode::EndEdit);
    QVERIFY(a.mainWindow().calendarPanel()->isHidden());
    // A label deep inside the calendar is clicked; the selection must still become the calendar
    // and not the label or one of its groups.
    TPageObject* letter = calendarLabels(cal, CalendarRoleGroup::Days).back();
    a.page().ObjectClicked(letter);
    QCOMPARE(a.document().tree().selected(), cal);
    QVERIFY(!a.mainWindow().calendarPanel()->isHidden());
    QCOMPARE(a.page().frameRect(), Frame::around(SubtreeBounds(cal, a.page().canvasSize()).rect()));
}

void TestCalendarWindow::frameMovesTheWholeCalendar() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal =
        buildCalendar(a, CalendarKind::MonthTableHorizontal, CalendarDates{2015, 3, 2000, 2015});
    // The same label objects are read before and after the drag, so the positions can be compared
    // by index.
    const auto labels = calendarLabels(cal, CalendarRoleGroup::All);
    const auto before = positions(labels);
    const QRect frame = a.page().frameRect();
    // Only the way between press and move counts: from (5, 5) to (25, 15) is 20 to the right and
    // 10 down, and that is what each label and the frame must travel.
    a.page().FramePress(Frame::Body, QPoint(5, 5));
    a.page().FrameMove(Frame::Body, QPoint(25, 15));
    a.page().FrameRelease();
    QCOMPARE(a.page().frameRect().topLeft(), frame.topLeft() + QPoint(20, 10));
    const auto after = positions(labels);
    for (size_t i = 0; i < labels.size(); ++i)
        QCOMPARE(after[i], before[i] + QPoint(20, 10));
}

void TestCalendarWindow::frameResizesTheWholeCalendar() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::MonthTableVertical, CalendarDates{2015, 3, 2000, 2015});
    const QRect before = SubtreeBounds(cal, a.page().canvasSize()).rect();
    const QRect frame = a.page().frameRect();
    // The drag goes 200 × 150 pixels outwards. The calendar has to follow by more than 100 × 50,
    // not exactly, since rows, columns and fonts are whole numbers.
    a.page().FramePress(Frame::BottomRight, frame.bottomRight());
    a.page().FrameMove(Frame::BottomRight, frame.bottomRight() + QPoint(200, 150));
    a.page().FrameRelease();
    // The bounds are read again after the release, because the frame has to fit what the labels
    // really take up and not the point where the pointer was let go.
    const QRect after = SubtreeBounds(cal, a.page().canvasSize()).rect();
    QVERIFY2(after.width() > before.width() + 100,
             qPrintable(QStringLiteral("%1 -> %2").arg(before.width()).arg(after.width())));
    QVERIFY(after.height() > before.height() + 50);
    QCOMPARE(a.page().frameRect(), Frame::around(after)); // the frame fits the calendar again
}

// With a label three levels down in a multi-year calendar selected, a new text
// goes next to the calendar, never into one of its groups.
void TestCalendarWindow::newElementsNeverGoIntoACalendar() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal =
        buildCalendar(a, CalendarKind::MultiYearHorizontal, CalendarDates{2015, 1, 2000, 2010});
    TObjectNode* deep =
        a.document().tree().findByObject(calendarLabels(cal, CalendarRoleGroup::Days).front());
    // Counts the steps from the label up to the calendar. Three or more make sure that the label
    // sits inside nested groups; a label right under the calendar would make the test too easy.
    int depth = 0;
    for (TObjectNode* n = deep; n != cal; n = n->parent())
        ++depth;
    QVERIFY(depth >= 3);
    a.document().tree().select(deep);
    TObjectNode* text = f.add(Kind::Text, QStringLiteral("Подпись"));
    QCOMPARE(text->parent(), cal->parent());
    // The label is selected again, as adding the text may have moved the selection; otherwise the
    // group would be added from a different starting point.
    a.document().tree().select(deep);
    TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
    QCOMPARE(group->parent(), cal->parent());
}

// Code 13 on a year calendar: weekday names grow with the dates; titles and month names stay.
void TestCalendarWindow::dateSizesIncludeWeekdayNames() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearVerticalExtended, CalendarDates{});
    const auto dates = calendarLabels(cal, CalendarRoleGroup::Dates);
    const auto others = calendarLabels(cal, CalendarRoleGroup::Titles);
    const auto months = calendarLabels(cal, CalendarRoleGroup::MonthNames);
    const auto dateSizes = sizes(dates), titleSizes = sizes(others), monthSizes = sizes(months);
    int weekdayNames = 0;
    // Makes sure that the tested group really holds the Monday names, at least one for each of the
    // twelve months; without them the test would prove nothing about weekday names.
    for (TPageObject* o : dates)
        weekdayNames += o->label.caption == QStringLiteral("Пн") ? 1 : 0;
    QVERIFY(weekdayNames >= 12);
    a.history().HistoryCommand(HistoryCode::MarkSaved);
    panelButton(a, "datesBiggerButton")->click();
    QVERIFY(a.document().isModified());
    const auto grown = sizes(dates);
    // Each label grows by exactly one point from its own size, so differences in size inside the
    // group are kept.
    for (size_t i = 0; i < dates.size(); ++i)
        QCOMPARE(grown[i], dateSizes[i] + 1);
    QCOMPARE(sizes(others), titleSizes);
    QCOMPARE(sizes(months), monthSizes);
}

void TestCalendarWindow::titleSizesOnlyTitles() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearVertical, CalendarDates{});
    const auto titles = calendarLabels(cal, CalendarRoleGroup::Titles);
    const auto rest = calendarLabels(cal, CalendarRoleGroup::MonthNames);
    const auto titleSizes = sizes(titles), restSizes = sizes(rest);
    panelButton(a, "titleBiggerButton")->click();
    QCOMPARE(sizes(titles)[0], titleSizes[0] + 1);
    QCOMPARE(sizes(rest), restSizes);
    // One press up and two down end one point below the size at the start.
    panelButton(a, "titleSmallerButton")->click();
    panelButton(a, "titleSmallerButton")->click();
    QCOMPARE(sizes(titles)[0], titleSizes[0] - 1);
}

namespace {
// Where a label's text leaves ink: its glyphs' tight box, as the label is drawn
// (centred in a box its text's size, the first line at the top).
QRect ink(const TPageObject& label) {
    const QFontMetrics fm(qFontOf(label.label.font));
    const QRect glyphs = fm.tightBoundingRect(label.label.caption);
    const int x = label.left + (label.width - fm.horizontalAdvance(label.label.caption)) / 2;
    return glyphs.translated(x, label.top + fm.ascent());
}

// The pairs of labels whose ink touches, as "caption #index / caption #index@ at x,y / x,y".
QStringList touchingInk(const std::vector<TPageObject*>& labels) {
    std::vector<QRect> inks;
    for (const TPageObject* o : labels)
        inks.push_back(ink(*o));
    // The text before the @ names a pair by captions and indices, the text after it says where the
    // two labels stand. Callers cut it at the @, so a pair is recognised again after its labels
    // have moved.
    QStringList out;
    auto name = [](const TPageObject* o) { return o->label.caption; };
    auto place = [](const TPageObject* o) { return QStringLiteral("%1,%2").arg(o->left).arg(o->top); };
    // Each pair is looked at once, with i below j. The first box is widened by one pixel to the
    // right and below, so ink that begins on the very next pixel counts as touching.
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (inks[i].adjusted(0, 0, 1, 1).intersects(inks[j]))
                out << QStringLiteral("%1 #%2 / %3 #%4@ at %5 / %6")
                           .arg(name(labels[i]))
                           .arg(i)
                           .arg(name(labels[j]))
                           .arg(j)
                           .arg(place(labels[i]), place(labels[j]));
    return out;
}

// The pairs of labels (by index) whose boxes overlap.
std::set<std::pair<size_t, size_t>> overlaps(const std::vector<TPageObject*>& labels) {
    std::set<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i]->bounds().intersects(labels[j]->bounds()))
                out.insert({i, j});
    return out;
}

// std::includes() needs both ranges sorted, which std::set guarantees. The answer is true as well
// when some old overlaps have gone; only a new pair makes it false.
bool within(const std::set<std::pair<size_t, size_t>>& some, const std::set<std::pair<size_t, size_t>>& all) {
    return std::includes(all.begin(), all.end(), some.begin(), some.end());
}

// Sets a known sheet of 945 × 1336 pixels, so the outcome does not hang on the sheet a new project
// starts with.
void a4Upright(App& a) {
    a.document().changeSheet([](TSheet& s) {
        s.rightEdge = TSheet::Origin + 945;
        s.bottomEdge = TSheet::Origin + 1336;
    });
}

QRect sheetRect(App& a) {
    return QRect(0, 0, a.document().sheet().width(), a.document().sheet().height());
}

// Compared with the status bar's whole text, so the message has to match to the letter.
const QString NoRoom =
    QStringLiteral("Крупнее нельзя: на листе нет места, и даты наложились бы друг на друга.");
} // namespace

void TestCalendarWindow::datesNeverCollide_data() {
    QTest::addColumn<int>("kind");
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::MultiYearHorizontal; ++kind)
        QTest::addRow("%d", kind) << kind;
}

// "Больше" on the dates' page spreads the calendar's rows and columns with the
// font, so that no date runs into another — neither their boxes nor their
// digits come closer than as built (where the first week stands a quarter
// cell off on purpose) — and "Меньше" gathers them back exactly.
void TestCalendarWindow::datesNeverCollide() {
    QFETCH(int, kind);
    AppFixture f;
    App& a = *f.app;
    // The order matters: the calendar is built on A4 and takes its cell sizes from it, and the
    // sheet is enlarged afterwards. Enlarged first, it would lead to a larger calendar, with no
    // more spare room than before.
    a4Upright(a);
    TObjectNode* cal = buildCalendar(a, kind, CalendarDates{2027, 2, 2010, 2020});
    roomToGrow(a);
    const auto dates = calendarLabels(cal, CalendarRoleGroup::Dates);
    // The overlaps and touching glyphs of the fresh calendar are the yardstick: later steps may
    // show these pairs again but no others.
    const auto boxes = overlaps(dates);
    QStringList touching; // who touches whom as built, without the places
    for (const QString& pair : touchingInk(dates))
        touching << pair.section(QLatin1Char('@'), 0, 0);
    // Taken over all labels, as spreading the rows and columns moves titles and month names too.
    const std::vector<QPoint> places = positions(calendarLabels(cal, CalendarRoleGroup::All));
    const int size = dateSize(cal);
    QVERIFY(size > 5);
    // Every step is checked, not just the tenth, so a collision that a later step would hide is
    // found as well.
    for (int i = 1; i <= 10; ++i) {
        panelButton(a, "datesBiggerButton")->click();
        QCOMPARE(dateSize(cal), size + i);
        QVERIFY(within(overlaps(dates), boxes));
        for (const QString& pair : touchingInk(dates))
            QVERIFY2(touching.contains(pair.section(QLatin1Char('@'), 0, 0)), qPrintable(pair));
    }
    // The frame follows the grown calendar.
    QCOMPARE(a.page().groupRect(), SubtreeBounds(cal, a.page().canvasSize()).rect());
    for (int i = 1; i <= 10; ++i)
        panelButton(a, "datesSmallerButton")->click();
    QCOMPARE(dateSize(cal), size);
    // Compared pixel by pixel: rounding errors from ten steps up and ten down must not add up.
    QCOMPARE(positions(calendarLabels(cal, CalendarRoleGroup::All)), places);
}

// "Больше" spreads the calendar while the sheet has room, then grows the dates
// where they stand while their cells have room, then refuses with a message
// and changes nothing; each press that grew is one undo step.
void TestCalendarWindow::datesGrowInTheirCellsWhenTheSheetIsFull() {
    AppFixture f;
    App& a = *f.app;
    a4Upright(a); // the year calendar's rows have room to spare
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearVertical, CalendarDates{2027, 1, 2000, 2015});
    const auto dates = calendarLabels(cal, CalendarRoleGroup::Dates);
    const auto built = overlaps(dates);
    const int size = dateSize(cal);
    int grown = 0, inPlace = 0;
    bool refused = false;
    // The limit of 30 presses keeps the loop finite if the refusal never comes; the check after
    // the loop then fails.
    for (int i = 0; i < 30 && !refused; ++i) {
        // Places, sizes and outline are kept from before each press, to tell spreading from
        // growing in place and to show that a refused press leaves things as they were.
        const std::vector<QPoint> places = positions(dates);
        const std::vector<int> sizesBefore = sizes(dates);
        const QRect boxBefore = SubtreeBounds(cal, a.page().canvasSize()).rect();
        panelButton(a, "datesBiggerButton")->click();
        // Gives the event loop a turn, so work the click left for later is done before the status
        // bar is read.
        QTest::qWait(1);
        refused = a.mainWindow().statusBar()->currentMessage() == NoRoom;
        if (refused) {
            QCOMPARE(sizes(dates), sizesBefore);
            QCOMPARE(SubtreeBounds(cal, a.page().canvasSize()).rect(), boxBefore);
            break;
        }
        ++grown;
        QCOMPARE(dateSize(cal), size + grown);
        // Unmoved dates with a larger font have grown inside their cells. Once that has happened,
        // the else branch no longer allows a press that moves them.
        if (positions(dates) == places)
            ++inPlace; // no room to spread: they grew where they stand
        else
            QCOMPARE(inPlace, 0); // spreading stops for good once the sheet is full
        QVERIFY(within(overlaps(dates), built));
        QVERIFY(sheetRect(a).contains(SubtreeBounds(cal, a.page().canvasSize()).rect()));
    }
    QVERIFY(refused);
    // Both ways of growing must have occurred, at least one press each, or the test would not have
    // reached the change from one to the other.
    QVERIFY(inPlace >= 1);
    QVERIFY(grown > inPlace);
    a.history().Undo(); // the undo reloads the tree: the calendar is found anew
    QCOMPARE(dateSize(a.document().tree().root()->child(0)), size + grown - 1);
}

// However often "Меньше" is pressed, no font goes below 1 point, and the title stays larger.
void TestCalendarWindow::smallerStopsAtOnePoint() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::MonthTableVertical, CalendarDates{});
    const auto labels = calendarLabels(cal, CalendarRoleGroup::All);
    QToolButton* smaller = panelButton(a, "allSmallerButton");
    // Sixty presses are meant to be far more than any label has points, so the presses at the end
    // meet labels already at the limit.
    for (int i = 0; i < 60; ++i)
        smaller->click();
    for (TPageObject* o : labels) {
        // All labels, the title among them, have arrived at 1 point, and none of their boxes has
        // shrunk to nothing. The next press takes them all to 2, so nothing was counted below the
        // limit.
        QCOMPARE(o->label.font.size(), 1);
        QVERIFY(o->width >= 1 && o->height >= 1);
    }
    panelButton(a, "allBiggerButton")->click();
    for (TPageObject* o : labels)
        QCOMPARE(o->label.font.size(), 2);
}

void TestCalendarWindow::colourCommandsRecolourTheirLabels_data() {
    // The captions chosen occur once each in a single month, which matters because the test finds
    // a label by its caption and takes the first match.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("recoloured"); // captions of the labels that change
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("73: ordinary days") << "dayColorButton" << QStringList{"Пн", "Пт", "2", "6"}
                                       << QStringList{"Сб", "Вс", "7", "8", "2015", "Февраль"};
    QTest::newRow("74: weekends") << "weekendColorButton" << QStringList{"Сб", "Вс", "7", "8"}
                                  << QStringList{"Пн", "Пт", "2", "6", "2015", "Февраль"};
    QTest::newRow("71: titles") << "titleColorButton" << QStringList{"2015"}
                                << QStringList{"Пн", "Сб", "7", "Февраль"};
    QTest::newRow("72: month names") << "monthNamesColorButton" << QStringList{"Февраль"}
                                     << QStringList{"2015", "Пн", "Вс", "6"};
}

void TestCalendarWindow::colourCommandsRecolourTheirLabels() {
    QFETCH(QString, button);
    QFETCH(QStringList, recoloured);
    QFETCH(QStringList, kept);
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::MonthTableHorizontal,
                                     CalendarDates{2015, 2, 2000, 2015}); // February 2015
    const TColor chosen = rgbToColor(0, 128, 0);
    f.dialogs->colors.push_back(chosen);
    // February 2015 starts on a Sunday: the 2nd is a Monday, the 6th a Friday, the 7th and 8th a weekend.
    auto labelWith = [&](const QString& caption) -> TPageObject* {
        for (TPageObject* o : calendarLabels(cal, CalendarRoleGroup::All))
            if (o->label.caption == caption)
                return o;
        return nullptr;
    };
    // Remembers the colours of the labels that must stay, for they differ among themselves:
    // weekends, weekdays and titles each have their own.
    QHash<QString, TColor> before;
    for (const QString& c : kept) {
        QVERIFY2(labelWith(c), qPrintable(c));
        before.insert(c, labelWith(c)->label.font.color);
    }
    panelButton(a, qPrintable(button))->click();
    // One dialog serves the whole group; a question for each label would show up here as a higher
    // count.
    QCOMPARE(f.dialogs->asked, 1);
    for (const QString& c : recoloured) {
        TPageObject* o = labelWith(c);
        QVERIFY2(o, qPrintable(c));
        QCOMPARE(o->label.font.color, chosen);
    }
    for (const QString& c : kept)
        QCOMPARE(labelWith(c)->label.font.color, before.value(c));
}

void TestCalendarWindow::dayColourRecoloursMultiYearLetters() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::MultiYearVertical, CalendarDates{2015, 1, 2000, 2010});
    const TColor chosen = rgbToColor(10, 20, 30);
    f.dialogs->colors.push_back(chosen);
    // The command is given directly and not through a button. It has to find the calendar by
    // itself, as the one selected.
    a.calendars().CalendarCommand(CalendarCode::DayColor);
    int letters = 0;
    TObjectTree::forEachIn(cal, [&](TObjectNode* n) {
        // The multi-year table has digits and letters under the same role; only the letters are
        // counted here, 12 months × 11 years = 132.
        if (n->object && n->stateNumber == crDate && n->object->label.caption.at(0).isLetter()) {
            ++letters;
            QCOMPARE(n->object->label.font.color, chosen);
        }
    });
    QCOMPARE(letters, 12 * 11);
    // A cancelled dialog changes nothing.
    a.calendars().CalendarCommand(CalendarCode::WeekendColor);
    for (TPageObject* o : calendarLabels(cal, CalendarRoleGroup::Weekends))
        QCOMPARE(o->label.font.color, WeekendColor);
}

// After "Шрифт" of all labels every label has the new face but its own colour and size.
void TestCalendarWindow::allFontKeepsColoursAndSizes() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearVertical, CalendarDates{});
    const auto labels = calendarLabels(cal, CalendarRoleGroup::All);
    std::vector<TColor> colours;
    for (TPageObject* o : labels)
        colours.push_back(o->label.font.color);
    const auto before = sizes(labels);
    TFont chosen;
    chosen.name = QStringLiteral("DejaVu Serif");
    chosen.style = fsBold;
    // A size and a colour are set in the answer on purpose: the command has to drop both and take
    // over only the face and the style.
    chosen.setSize(40);
    chosen.color = rgbToColor(1, 2, 3);
    f.dialogs->fonts.push_back(chosen);
    panelButton(a, "allFontButton")->click();
    QCOMPARE(f.dialogs->asked, 1);
    // The lists were all taken from `labels`, so the same index means the same label.
    for (size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->label.font.name, chosen.name);
        QCOMPARE(labels[i]->label.font.style, chosen.style);
        QCOMPARE(labels[i]->label.font.color, colours[i]);
        QCOMPARE(labels[i]->label.font.size(), before[i]);
    }
    // The red title stays red and larger than the dates.
    TPageObject* title = calendarLabels(cal, CalendarRoleGroup::Titles).front();
    QCOMPARE(title->label.font.color, WeekendColor);
    QVERIFY(title->label.font.size() >
            calendarLabels(cal, CalendarRoleGroup::Days).front()->label.font.size());
}

void TestCalendarWindow::fiveLeftMovesDatesAndWeekdayNames() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearHorizontal, CalendarDates{});
    const auto dates = calendarLabels(cal, CalendarRoleGroup::Dates);
    const auto titles = calendarLabels(cal, CalendarRoleGroup::Titles);
    const auto months = calendarLabels(cal, CalendarRoleGroup::MonthNames);
    const auto d0 = positions(dates), t0 = positions(titles), m0 = positions(months);
    const QRect frame = a.page().frameRect();
    // Page 3 is the one with the dates, as panelPagesAndHints() lists them from 0.
    a.mainWindow().calendarPanel()->notebook()->setCurrentIndex(3);
    for (int i = 0; i < 5; ++i)
        panelButton(a, "datesLeftButton")->click();
    const auto d1 = positions(dates);
    // Five presses are five pixels; each press moves by one.
    for (size_t i = 0; i < dates.size(); ++i)
        QCOMPARE(d1[i], d0[i] - QPoint(5, 0));
    QCOMPARE(positions(titles), t0);
    QCOMPARE(positions(months), m0);
    QCOMPARE(a.page().frameRect(), frame); // only "all" fits the frame again
}

void TestCalendarWindow::moveAllRefitsTheFrame() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::LinearYearHorizontal, CalendarDates{});
    const QRect frame = a.page().frameRect();
    // One step down and one to the right put the frame at (+1, +1) with its size unchanged; the
    // second check makes sure the labels went with it.
    panelButton(a, "allDownButton")->click();  // "Ниже"
    panelButton(a, "allRightButton")->click(); // "Правее"
    QCOMPARE(a.page().frameRect(), frame.translated(1, 1));
    QCOMPARE(a.page().frameRect(), Frame::around(SubtreeBounds(cal, a.page().canvasSize()).rect()));
}

// Each direction is paired with a calendar of a different shape, so the four rows cover all four
// buttons and four kinds of grouping.
void TestCalendarWindow::moveButtonsMoveTheWholeCalendarWithItsFrame_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("step");
    QTest::newRow("year, Ниже") << CalendarKind::YearVertical << "allDownButton" << QPoint(0, 1);
    QTest::newRow("month, Правее") << CalendarKind::MonthTableHorizontal << "allRightButton" << QPoint(1, 0);
    QTest::newRow("multi-year, Выше") << CalendarKind::MultiYearHorizontal << "allUpButton" << QPoint(0, -1);
    QTest::newRow("linear extended, Левее")
        << CalendarKind::LinearYearHorizontalExtended << "allLeftButton" << QPoint(-1, 0);
}

// The calendar's frame stood still and grew while its labels moved when the
// calendar also held something that is not one of its labels (a picture, a
// text added to it): "all" now moves everything in it, and the frame with it.
void TestCalendarWindow::moveButtonsMoveTheWholeCalendarWithItsFrame() {
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QPoint, step);
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, kind, CalendarDates{2027, 3, 2026, 2028});
    QVERIFY(cal && cal->hasChildren());
    // A picture and a text of the user's own inside the calendar (dragged there
    // in the tree), near the sheet's top-left corner.
    TObjectTree& tree = a.document().tree();
    // Neither object has a calendar role, so a command that moved only labels with a role would
    // leave them behind. Being close to the corner, they also pull the calendar's bounds out to
    // themselves.
    TObjectNode* picture = tree.appendChild(cal, QStringLiteral("Рисунок"), Kind::Image);
    picture->object = std::make_unique<TPageObject>(ObjectClass::Image);
    picture->object->setBounds(QRect(2, 2, 30, 20));
    TObjectNode* note = tree.appendChild(cal, QStringLiteral("Заметка"), Kind::Text);
    note->object = std::make_unique<TPageObject>(ObjectClass::Label);
    note->object->setBounds(QRect(3, 30, 40, 15));
    // The objects were put into the tree without a command, so the calendar is opened again to
    // have its frame worked out with them included.
    tree.select(cal);
    a.calendars().CalendarCommand(CalendarCode::Open);
    QTest::qWait(1);
    // Pairs each object with its first corner, the picture and the note included. The pointers
    // hold during the presses but not beyond the undo further down.
    std::vector<std::pair<TPageObject*, QPoint>> before;
    TObjectTree::forEachIn(cal, [&](TObjectNode* n) {
        if (n->object)
            before.emplace_back(n->object.get(), n->object->bounds().topLeft());
    });
    const QRect frame = a.page().frameRect();
    const QSize size = frame.size();
    for (int press = 1; press <= 3; ++press) {
        panelButton(a, qPrintable(button))->click();
        QTest::qWait(1); // the program is idle between two clicks
        // Measured from the start and not from the press before, so a step lost or doubled along
        // the way is seen.
        for (const auto& [object, at] : before)
            QCOMPARE(object->bounds().topLeft(), at + step * press);
        QCOMPARE(a.page().frameRect(), frame.translated(step * press));
        QCOMPARE(a.page().frameRect().size(), size);
    }
    // The three presses are three undo steps; one undo takes the last back.
    QTest::qWait(1);
    a.mainWindow().action(QStringLiteral("undoAction"))->trigger();
    // The undo reloads the tree, so the calendar is searched for again by its kind.
    TObjectNode* undone = nullptr;
    a.document().tree().forEach([&](TObjectNode* n) {
        if (n->kind == kind)
            undone = n;
    });
    QVERIFY(undone);
    // Three presses less one undo leave two steps: for the first row the bounds stand two pixels
    // lower than at the start. Frame::inside() turns the old frame back into the bounds it was
    // drawn around.
    QCOMPARE(SubtreeBounds(undone, a.page().canvasSize()).rect().topLeft(),
             Frame::inside(frame).topLeft() + step * 2);
}

// Every title deleted: the title commands change nothing and ask nothing, and say nothing.
void TestCalendarWindow::deletedGroupAsksNothing() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::MonthTableVertical, CalendarDates{});
    // The loop runs over a list made before the first removal, so taking nodes out of the tree
    // does not disturb it.
    for (TPageObject* o : calendarLabels(cal, CalendarRoleGroup::Titles))
        a.document().tree().remove(a.document().tree().findByObject(o));
    a.document().tree().select(cal);
    QVERIFY(calendarLabels(cal, CalendarRoleGroup::Titles).empty());
    const auto all = calendarLabels(cal, CalendarRoleGroup::All);
    const auto before = sizes(all);
    const auto placed = positions(all);
    // An answer lies ready all the time. If a command opened its dialog despite the empty group,
    // `asked` would show it.
    f.dialogs->colors.push_back(rgbToColor(0, 0, 1));
    for (const char* b :
         {"titleColorButton", "titleFontButton", "titleBiggerButton", "titleSmallerButton", "titleUpButton"})
        panelButton(a, b)->click();
    QCOMPARE(f.dialogs->asked, 0);
    QCOMPARE(sizes(all), before);
    QCOMPARE(positions(all), placed);
    // A calendar with no labels at all: nothing for any command either.
    TObjectNode* empty = a.document().tree().appendChild(a.document().tree().root(), QStringLiteral("Пустой"),
                                                         CalendarKind::YearVertical);
    a.document().tree().select(empty);
    for (CalendarCode c :
         {CalendarCode::AllFont, CalendarCode::DayColor, CalendarCode::AllFontsBigger, CalendarCode::MoveAll})
        a.calendars().CalendarCommand(c);
    QCOMPARE(f.dialogs->asked, 0);
}

void TestCalendarWindow::nameEditorRenamesTheCalendar() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearVertical, CalendarDates{});
    a.history().HistoryCommand(HistoryCode::MarkSaved);
    auto* memo =
        a.mainWindow().calendarPanel()->findChild<QPlainTextEdit*>(QStringLiteral("calendarNameEditor"));
    QVERIFY(memo);
    memo->setPlainText(QStringLiteral("Мой календарь"));
    // The name changes while it is being typed; there is no button to confirm it.
    QCOMPARE(cal->text, QStringLiteral("Мой календарь"));
    QVERIFY(a.document().isModified());
}

void TestCalendarWindow::panelPagesAndHints() {
    AppFixture f;
    App& a = *f.app;
    CalendarPanel* panel = a.mainWindow().calendarPanel();
    QCOMPARE(panel->objectName(), QStringLiteral("calendarToolPanel"));
    QTabWidget* book = panel->notebook();
    QCOMPARE(book->objectName(), QStringLiteral("calendarNotebook"));
    QStringList titles;
    for (int i = 0; i < book->count(); ++i)
        titles << book->tabText(i);
    QCOMPARE(titles, QStringList({"Все элементы", "Заголовки", "Названия месяцев", "Даты", "Описание"}));
    struct Row {
        const char* name;
        const char* caption;
        const char* hint;
    };
    // Captions and hints are compared to the letter, double spaces included.
    for (const Row& r :
         {Row{"allBiggerButton", "Больше", "Увеличение размеров всех шрифтов календаря"},
          Row{"titleDownButton", "Ниже", "Заголовок  календаря передвинуть вниз"},
          Row{"monthNamesBiggerButton", "Больше", "Увеличение размеров  шрифтов названий месяцев календаря"},
          Row{"dayColorButton", "Цв. дн.", "Изменить цвета обычных дней и данных"},
          Row{"weekendColorButton", "Цв. вых.", "Изменить цвета выходных дней"},
          Row{"datesFontButton", "Шрифт", "Изменить шрифт дат"},
          Row{"ToolButtonMarkedDays", "Цв. отм.", "Изменить цвет отмеченных дней из файла дней"},
          Row{"ToolButtonWeekNumbers", "Цв. нед.", "Изменить цвет номеров недель"}}) {
        QToolButton* b = panelButton(a, r.name);
        QVERIFY2(b, r.name);
        QCOMPARE(b->text(), QString::fromUtf8(r.caption));
        QCOMPARE(b->toolTip(), QString::fromUtf8(r.hint));
    }
    int named = 0; // the notebook's own scroll buttons aside
    // Buttons are recognised by their names: those that begin with `ToolButton`, and those that
    // end in `Button` and begin with a small letter. `NewDatesButton` begins with a capital and is
    // left out of the count.
    for (QToolButton* b : panel->findChildren<QToolButton*>())
        named +=
            b->objectName().startsWith(QLatin1String("ToolButton")) ||
                    (b->objectName().endsWith(QLatin1String("Button")) && b->objectName().front().isLower())
                ? 1
                : 0;
    // The first 34 are the 32 styling buttons, 7 for all labels, 8 for titles, 8 for month names
    // and 9 for dates, and the two `ToolButton` names checked above.
    QCOMPARE(named, 7 + 8 + 8 + 11 + 4);
    // Each of the first four pages ends the edit through the shared finish action.
    QAction* finish = a.mainWindow().action(QStringLiteral("finishEditAction"));
    int finishing = 0;
    // Sharing the action itself, and not a copy of it, keeps the buttons' text and enabled state
    // in step with the rest of the window.
    for (QToolButton* b : panel->findChildren<QToolButton*>())
        finishing += b->defaultAction() == finish ? 1 : 0;
    QCOMPARE(finishing, 4);
    QVERIFY(panel->findChild<QAction*>(QStringLiteral("allLabelsBiggerAction")));
    QVERIFY(panel->findChild<QAction*>(QStringLiteral("allLabelsSmallerAction")));
}

void TestCalendarWindow::hiddenSizeActions() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearVertical, CalendarDates{});
    struct Row {
        const char* name;
        const char* caption;
        CalendarRoleGroup group;
        int delta;
    };
    for (const Row& r : {Row{"datesBiggerAction", "Даты+", CalendarRoleGroup::Dates, 1},
                         Row{"datesSmallerAction", "Даты-", CalendarRoleGroup::Dates, -1},
                         Row{"namesBiggerAction", "Имена+", CalendarRoleGroup::Titles, 1},
                         Row{"namesSmallerAction", "Имена-", CalendarRoleGroup::Titles, -1}}) {
        // The actions work on the calendar that is open; since it was just built, nothing has to
        // be selected first. The two `names` actions change the titles, not the month names.
        QAction* action = a.mainWindow().action(QString::fromLatin1(r.name));
        QVERIFY2(action, r.name);
        QCOMPARE(action->text(), QString::fromUtf8(r.caption));
        const auto labels = calendarLabels(cal, r.group);
        const auto before = sizes(labels);
        action->trigger();
        QCOMPARE(sizes(labels).front(), before.front() + r.delta);
        // No control of the window shows it.
        for (QObject* o : action->associatedObjects())
            QVERIFY2(!qobject_cast<QToolButton*>(o) && !qobject_cast<QMenu*>(o), r.name);
    }
}

namespace {
// A calendar restyled from its panel as a user would: dates bigger and to the
// left, a green title, every label in another face.
void restyleFromPanel(AppFixture& f, App& a) {
    f.dialogs->colors.push_back(rgbToColor(0, 128, 0));
    TFont serif;
    serif.name = QStringLiteral("DejaVu Serif");
    serif.style = fsItalic;
    f.dialogs->fonts.push_back(serif);
    for (const char* button : {"datesBiggerButton", "datesBiggerButton", "datesLeftButton", "datesLeftButton",
                               "datesUpButton", "titleColorButton", "allFontButton", "titleDownButton"})
        panelButton(a, button)->click();
}

// The number of roles is compared first; with equal numbers and each old role found again, both
// looks cover the same roles. A failed check ends this helper only, so the calling test goes on.
void compareLooks(const CalendarLook& now, const CalendarLook& before) {
    QCOMPARE(now.cellWidth, before.cellWidth);
    QCOMPARE(now.cellHeight, before.cellHeight);
    QCOMPARE(now.fontSize, before.fontSize);
    QCOMPARE(now.roles.size(), before.roles.size());
    for (const auto& [role, r] : before.roles) {
        const RoleLook& n = now.roles.at(role);
        QCOMPARE(n.font.name, r.font.name);
        QCOMPARE(n.font.style, r.font.style);
        QCOMPARE(n.font.color, r.font.color);
        QCOMPARE(n.sizeDelta, r.sizeDelta);
        QCOMPARE(n.offset, r.offset);
    }
}
} // namespace

// "Новые даты" asks the next year where the calendar stands, and "Ok" builds it again
// in place with every role looking as before; undo brings the old year back as it was.
void TestCalendarWindow::newDatesKeepTheCalendarsLook() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearHorizontal, CalendarDates{2026, 1, 2000, 2015});
    // Without the extra room the two presses for larger dates could end in a refusal, and the look
    // compared later would not be the one intended.
    roomToGrow(a);
    const int builtSize = dateSize(cal);
    restyleFromPanel(f, a);
    QCOMPARE(dateSize(cal), builtSize + 2);
    // Read after the restyling, this is the look that both the rebuilt calendar and the undone one
    // have to match.
    const CalendarLook before = readCalendarLook(*cal, a.calendars().calendarNames());
    QCOMPARE(before.roles.at(crTitle).font.color, rgbToColor(0, 128, 0));
    // Two steps left and one up, read against the grid the grown dates spread to.
    const QPoint moved = before.roles.at(crDate).offset - before.roles.at(crMonthName).offset;
    QVERIFY(moved.x() < 0 && moved.y() < 0);

    QToolButton* newDates = panelButton(a, "NewDatesButton");
    QVERIFY(newDates);
    QCOMPARE(newDates->text(), QStringLiteral("Новые даты"));
    newDates->click();
    QVERIFY(input(a)->isVisibleTo(a.mainWindow().sheetCanvas()));
    // The dates go into a calendar that already has its place, so no area to fill is marked,
    // unlike when a new one is placed.
    QVERIFY(!a.mainWindow().calendarArea()->isVisibleTo(a.mainWindow().sheetCanvas()));
    QCOMPARE(input(a)->pos(), SubtreeBounds(cal, a.page().canvasSize()).rect().topLeft());
    // The panel offers the year after the one shown, 2026 + 1.
    QCOMPARE(input(a)->yearInput()->value(), 2027);
    const int calendars = a.document().tree().root()->childCount();
    input(a)->okButton()->click();

    QCOMPARE(a.document().tree().root()->childCount(), calendars);
    // The node itself survives and only its contents are built anew, so the selection and the
    // calendar's place in the tree stay valid.
    QCOMPARE(a.document().tree().selected(), cal);
    QVERIFY(!a.mainWindow().calendarPanel()->isHidden());
    QVERIFY(a.document().isModified());
    QCOMPARE(calendarDatesShown(*cal, a.calendars().calendarNames()).year, 2027);
    // 365 days of 2027 and, with four rows of months in this layout, 4 × 7 weekday names, 393
    // labels.
    QCOMPARE(calendarLabels(cal, CalendarRoleGroup::Dates).size(),
             size_t(365 + 4 * 7)); // weekday names head each row of months
    compareLooks(readCalendarLook(*cal, a.calendars().calendarNames()), before);
    QCOMPARE(dateSize(cal), builtSize + 2);

    // The step back is the restyled calendar of the old year, not the one first built.
    auto shownYear = [&a] {
        // Asks the root for its first child each time, since after an undo the old pointer no
        // longer leads to the calendar in the tree.
        return calendarDatesShown(*a.document().tree().root()->child(0), a.calendars().calendarNames()).year;
    };
    a.history().Undo();
    QCOMPARE(shownYear(), 2026);
    compareLooks(readCalendarLook(*a.document().tree().root()->child(0), a.calendars().calendarNames()),
                 before);
}

// "Отмена" leaves the calendar as it is, and the next placed calendar is a new one.
void TestCalendarWindow::newDatesCancelledChangeNothing() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal =
        buildCalendar(a, CalendarKind::MonthTableHorizontal, CalendarDates{2026, 3, 2000, 2015});
    const int count = a.document().tree().count();
    panelButton(a, "NewDatesButton")->click();
    // Only the year moves on; the month stays at March, so the user gets the same month a year
    // later.
    QCOMPARE(input(a)->monthYearInput()->value(), 2027);
    QCOMPARE(input(a)->monthInput()->value(), 3);
    input(a)->cancelButton()->click();
    QCOMPARE(a.document().tree().count(), count);
    QCOMPARE(calendarDatesShown(*cal, a.calendars().calendarNames()).year, 2026);

    // The edit is ended so that the next calendar is a placement of its own. A leftover of the
    // cancelled change would send the new dates into the first calendar, which the checks below
    // would show.
    a.page().SelectionCommand(SelectionCode::EndEdit);
    TObjectNode* second =
        buildCalendar(a, CalendarKind::MonthTableHorizontal, CalendarDates{2030, 5, 2000, 2015});
    QVERIFY(second != cal);
    QCOMPARE(calendarDatesShown(*cal, a.calendars().calendarNames()).year, 2026);
    QCOMPARE(calendarDatesShown(*second, a.calendars().calendarNames()).month, 5);
}

// A calendar whose title was deleted cannot say its year: the user is told so
// and no dates are asked. Years that cannot fit the calendar's place are refused.
void TestCalendarWindow::newDatesRefusedWithAReason() {
    AppFixture f;
    App& a = *f.app;
    auto* message = qobject_cast<MessagePanel*>(a.auxiliaryWindow().panel(QStringLiteral("messagePane")));
    QVERIFY(message);

    TObjectNode* years =
        buildCalendar(a, CalendarKind::MultiYearVertical, CalendarDates{2015, 1, 2070, 2080});
    panelButton(a, "NewDatesButton")->click();
    // A span of years is offered as it stands, while a single year is moved on by one.
    QCOMPARE(input(a)->fromInput()->value(), 2070);
    QCOMPARE(input(a)->toInput()->value(), 2080);
    // Ten thousand years do not fit the place of eleven at any font: the calendar stays as it was.
    input(a)->fromInput()->setValue(0);
    input(a)->toInput()->setValue(9999);
    input(a)->okButton()->click();
    QVERIFY2(message->message().contains(QStringLiteral("не помещается")), qPrintable(message->message()));
    // Reading the years back from the labels shows that the failed attempt left the old table
    // standing.
    QCOMPARE(calendarDatesShown(*years, a.calendars().calendarNames()).toYear, 2080);
    // Across 2100, which has no 29 February, the years are one table.
    panelButton(a, "NewDatesButton")->click();
    input(a)->fromInput()->setValue(2070);
    input(a)->toInput()->setValue(2130);
    input(a)->okButton()->click();
    QVERIFY(input(a)->isHidden());
    QCOMPARE(calendarDatesShown(*years, a.calendars().calendarNames()).toYear, 2130);

    a.page().SelectionCommand(SelectionCode::EndEdit);
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearHorizontalExtended, CalendarDates{});
    // The year is read from the labels themselves, so without a title the calendar has nothing
    // from which to offer the next one.
    for (TPageObject* title : calendarLabels(cal, CalendarRoleGroup::Titles))
        a.document().tree().remove(a.document().tree().findByObject(title));
    panelButton(a, "NewDatesButton")->click();
    QVERIFY(input(a)->isHidden());
    QVERIFY2(message->message().contains(QStringLiteral("в его заголовке нет года")),
             qPrintable(message->message()));
}

namespace {
// Finds a day by the text of the group it lies in and by its number, and keeps the first match;
// null if there is none. Labels are looked up this way after a rebuild, since the earlier pointers
// may be gone.
TObjectNode* dateLabel(const TObjectNode* calendar, const QString& month, int day) {
    TObjectNode* found = nullptr;
    TObjectTree::forEachIn(const_cast<TObjectNode*>(calendar), [&](TObjectNode* n) {
        if (!found && n->object && (n->stateNumber == crDate || n->stateNumber == crWeekendDate) &&
            n->parent()->text == month && n->object->label.caption == QString::number(day))
            found = n;
    });
    return found;
}
} // namespace

// A holiday coloured on its own, a hidden day and a text inside "Январь" (as an
// older file may hold it) survive "Новые даты"; one undo brings the old year back.
void TestCalendarWindow::newDatesKeepSingleDaysAndElementsInside() {
    AppFixture f;
    App& a = *f.app;
    const TColor green = rgbToColor(0, 160, 0);
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearVertical, CalendarDates{2026, 1, 2000, 2015});
    TObjectTree& tree = a.document().tree();
    TObjectNode* holiday = dateLabel(cal, QStringLiteral("Январь"), 1);
    QVERIFY(holiday);
    // Set on the one label and not through a command, so this day differs from the other days of
    // its role.
    holiday->object->label.font.color = green;
    dateLabel(cal, QStringLiteral("Май"), 9)->object->visible = false;
    auto note = std::make_unique<TObjectNode>();
    note->text = QStringLiteral("День рождения");
    note->kind = Kind::Text;
    note->stateNumber = 987654321;
    note->object = std::make_unique<TPageObject>(ObjectClass::Label);
    note->object->label.caption = note->text;
    // The group is reached through one of its days, as the parent of 4 January.
    TObjectNode* january = dateLabel(cal, QStringLiteral("Январь"), 4)->parent();
    tree.insert(january, january->childCount(), std::move(note));
    // The changes above bypassed the commands, so they are recorded here; the later undo can then
    // return to a state that holds them.
    a.history().HistoryCommand(HistoryCode::Checkpoint);

    panelButton(a, "NewDatesButton")->click();
    input(a)->okButton()->click();
    QCOMPARE(calendarDatesShown(*cal, a.calendars().calendarNames()).year, 2027);
    // The single colour belongs to the date, 1 January, and not to a place in the grid, which
    // shifts with the weekday from year to year.
    QCOMPARE(dateLabel(cal, QStringLiteral("Январь"), 1)->object->label.font.color, green);
    // In 2026 the 4th was a Sunday. Its weekend colour must not be carried over as if it had been
    // chosen for that day alone.
    QCOMPARE(dateLabel(cal, QStringLiteral("Январь"), 4)->object->label.font.color, WorkdayColor); // a Monday
    QVERIFY(!dateLabel(cal, QStringLiteral("Май"), 9)->object->visible);
    // The neighbouring day shows that only the one hidden day was carried over and not the whole
    // month.
    QVERIFY(dateLabel(cal, QStringLiteral("Май"), 10)->object->visible);
    const TObjectNode* kept = findNode(tree, QStringLiteral("День рождения"));
    QVERIFY(kept);
    // It is not enough for the text to survive: it must lie in January again, inside the rebuilt
    // calendar.
    QCOMPARE(kept->parent()->text, QStringLiteral("Январь"));
    QVERIFY(cal->isAncestorOf(kept));

    a.history().Undo();
    TObjectNode* back = tree.root()->child(0);
    QCOMPARE(calendarDatesShown(*back, a.calendars().calendarNames()).year, 2026);
    // The undone state is the one recorded before the new dates, with the holiday already green.
    QCOMPARE(dateLabel(back, QStringLiteral("Январь"), 1)->object->label.font.color, green);
}

// New dates fill only the inputs of the calendar's kind: the others keep what the user left there.
void TestCalendarWindow::newDatesKeepTheOtherInputs() {
    AppFixture f;
    App& a = *f.app;
    buildCalendar(a, CalendarKind::YearHorizontal, CalendarDates{2026, 1, 2000, 2015});
    // The inputs are changed after the build, because building through the helper sets all of
    // them.
    input(a)->fromInput()->setValue(1990);
    input(a)->toInput()->setValue(1999);
    input(a)->monthYearInput()->setValue(2031);
    input(a)->monthInput()->setValue(7);
    panelButton(a, "NewDatesButton")->click();
    QCOMPARE(input(a)->yearInput()->value(), 2027);
    QCOMPARE(input(a)->fromInput()->value(), 1990);
    QCOMPARE(input(a)->toInput()->value(), 1999);
    QCOMPARE(input(a)->monthYearInput()->value(), 2031);
    QCOMPARE(input(a)->monthInput()->value(), 7);
}

// The dates panel goes when the edit ends, on undo, on a new project and when
// another element is opened; its "Ok" afterwards builds nothing and asks nothing.
void TestCalendarWindow::inputPanelHidesWhenTheEditEnds_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("newDates");
    // Four ways to end the edit, each with the panel opened by the two paths that show it, make
    // eight rows.
    for (const char* how : {"end edit", "undo", "new project", "open another element"}) {
        QTest::addRow("new dates, %s", how) << QString::fromLatin1(how) << true;
        QTest::addRow("new calendar, %s", how) << QString::fromLatin1(how) << false;
    }
}

void TestCalendarWindow::inputPanelHidesWhenTheEditEnds() {
    QFETCH(QString, how);
    QFETCH(bool, newDates);
    AppFixture f;
    App& a = *f.app;
    TObjectTree& tree = a.document().tree();
    TObjectNode* cal =
        buildCalendar(a, CalendarKind::MonthTableHorizontal, CalendarDates{2026, 3, 2000, 2015});
    // Both paths use the same panel but differ in what "Ok" would do: rebuild this calendar or
    // create another one.
    if (newDates)
        panelButton(a, "NewDatesButton")->click();
    else
        placeCalendar(a, CalendarKind::MonthTableVertical, QPoint(300, 300));
    QVERIFY(input(a)->isVisibleTo(a.mainWindow().sheetCanvas()));

    if (how == QLatin1String("end edit")) {
        a.page().SelectionCommand(SelectionCode::EndEdit);
    } else if (how == QLatin1String("undo")) {
        a.history().Undo();
    } else if (how == QLatin1String("new project")) {
        a.ResetProject();
    } else {
        // Another element, opened from the tree.
        auto text = std::make_unique<TObjectNode>();
        // The element is put into the tree by hand and opened through the selection, the way a
        // click in the tree would do it.
        text->text = QStringLiteral("Надпись");
        text->kind = Kind::Text;
        text->object = std::make_unique<TPageObject>(ObjectClass::Label);
        TObjectNode* node = tree.insert(tree.root(), tree.root()->childCount(), std::move(text));
        tree.select(node);
        a.page().KindCommand(KindCode::Open);
    }
    QVERIFY(!input(a)->isVisibleTo(a.mainWindow().sheetCanvas()));
    QVERIFY(!a.mainWindow().calendarArea()->isVisibleTo(a.mainWindow().sheetCanvas()));

    const QStringList before = outlineOf(tree);
    // After an undo or a new project the old node may no longer exist. The pointer is therefore
    // only compared at first and followed only if it is still the root's first child; 0 means
    // there is no year to compare later.
    const int calendarYear = tree.root()->childCount() > 0 && tree.root()->child(0) == cal
                                 ? calendarDatesShown(*cal, a.calendars().calendarNames()).year
                                 : 0;
    // click() works on a hidden button too, so this stands for a late press after the edit is
    // over.
    input(a)->okButton()->click();
    // The outline shows added or removed nodes. A rebuild in place could leave it the same, which
    // is why the year is compared as well.
    QCOMPARE(outlineOf(tree), before);
    if (calendarYear)
        QCOMPARE(calendarDatesShown(*cal, a.calendars().calendarNames()).year, calendarYear);
    QVERIFY(!input(a)->isVisibleTo(a.mainWindow().sheetCanvas()));
}

// Each of the 32 styling buttons of the calendar's panel, clicked, changes its
// labels in its way and leaves every other label as it was; the colour and font
// dialogs open with the colour or font of the first label they start from.
void TestCalendarWindow::stylingButtonsChangeTheirLabels_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("change");
    // The group travels as a plain number, so the test table needs no registered type for the
    // enumeration; the test turns it back.
    QTest::addColumn<int>("group");
    using G = CalendarRoleGroup;
    struct Row {
        const char* button;
        const char* change;
        G group;
    };
    const Row rows[] = {
        {"allBiggerButton", "bigger", G::All},
        {"allSmallerButton", "smaller", G::All},
        {"allUpButton", "up", G::All},
        {"allDownButton", "down", G::All},
        {"allLeftButton", "left", G::All},
        {"allRightButton", "right", G::All},
        {"allFontButton", "font", G::FontTarget},
        {"titleBiggerButton", "bigger", G::Titles},
        {"titleSmallerButton", "smaller", G::Titles},
        {"titleUpButton", "up", G::Titles},
        {"titleDownButton", "down", G::Titles},
        {"titleLeftButton", "left", G::Titles},
        {"titleRightButton", "right", G::Titles},
        {"titleColorButton", "colour", G::Titles},
        {"titleFontButton", "font", G::Titles},
        {"monthNamesBiggerButton", "bigger", G::MonthNames},
        {"monthNamesSmallerButton", "smaller", G::MonthNames},
        {"monthNamesUpButton", "up", G::MonthNames},
        {"monthNamesDownButton", "down", G::MonthNames},
        {"monthNamesLeftButton", "left", G::MonthNames},
        {"monthNamesRightButton", "right", G::MonthNames},
        {"monthNamesColorButton", "colour", G::MonthNames},
        {"monthNamesFontButton", "font", G::MonthNames},
        {"datesBiggerButton", "bigger", G::Dates},
        {"datesSmallerButton", "smaller", G::Dates},
        {"datesUpButton", "up", G::Dates},
        {"datesDownButton", "down", G::Dates},
        {"datesLeftButton", "left", G::Dates},
        {"datesRightButton", "right", G::Dates},
        {"dayColorButton", "colour", G::Days},
        {"weekendColorButton", "colour", G::Weekends},
        {"datesFontButton", "font", G::Dates},
    };
    for (const Row& r : rows)
        QTest::newRow(r.button) << QString::fromLatin1(r.button) << QString::fromLatin1(r.change)
                                << static_cast<int>(r.group);
}

void TestCalendarWindow::stylingButtonsChangeTheirLabels() {
    QFETCH(QString, button);
    QFETCH(QString, change);
    QFETCH(int, group);
    AppFixture f;
    App& a = *f.app;
    TObjectNode* cal = buildCalendar(a, CalendarKind::YearHorizontal, CalendarDates{2026, 1, 2000, 2015});
    roomToGrow(a);
    // Holds full copies of the objects and not pointers, so the state before the click is still
    // there to compare with. The nodes themselves are kept as pointers, as styling leaves them in
    // place.
    std::vector<std::pair<TObjectNode*, TPageObject>> before;
    TObjectTree::forEachIn(cal, [&](TObjectNode* n) {
        if (n->object)
            before.emplace_back(n, *n->object);
    });
    const TColor colour = rgbToColor(10, 200, 30);
    TFont serif;
    serif.name = QStringLiteral("DejaVu Serif");
    serif.style = fsItalic;
    // Both answers are queued for every row, so a button that opens the wrong dialog gets an
    // answer and is then found out by the offered lists at the end.
    f.dialogs->colors.push_back(colour);
    f.dialogs->fonts.push_back(serif);
    QToolButton* b = panelButton(a, qPrintable(button));
    QVERIFY(b);
    b->click();

    const auto inGroup = [&](const TObjectNode* n) {
        return inRoleGroup(n->stateNumber, CalendarRoleGroup(group));
    };
    const TPageObject* first = nullptr;
    const CalendarRoleGroup presetGroup =
        button == QLatin1String("allFontButton") ? CalendarRoleGroup::FontSource : CalendarRoleGroup(group);
    // The first label in tree order is the one whose font or colour the dialog should start from.
    // The button for all fonts reads it from a group of its own, FontSource, while it changes the
    // labels of FontTarget.
    for (const auto& [n, was] : before)
        if (!first && inRoleGroup(n->stateNumber, presetGroup))
            first = &was;
    QVERIFY(first);
    // The dates' size moves every label with the rows and columns.
    const bool spread = (change == QLatin1String("bigger") || change == QLatin1String("smaller")) &&
                        (CalendarRoleGroup(group) == CalendarRoleGroup::All ||
                         CalendarRoleGroup(group) == CalendarRoleGroup::Dates);
    int changed = 0;
    for (const auto& [n, was] : before) {
        const TPageObject& now = *n->object;
        // Labels outside the group must keep their size and font in every case. Their position may
        // change only when the rows and columns spread or gather with the dates.
        if (!inGroup(n)) {
            QCOMPARE(now.bounds().size(), was.bounds().size());
            if (!spread)
                QCOMPARE(now.bounds().topLeft(), was.bounds().topLeft());
            QVERIFY2(now.label.font == was.label.font, qPrintable(now.label.caption));
            continue;
        }
        ++changed;
        if (change == QLatin1String("bigger") || change == QLatin1String("smaller")) {
            QCOMPARE(now.label.font.size(),
                     was.label.font.size() + (change == QLatin1String("bigger") ? 1 : -1));
        } else if (change == QLatin1String("colour")) {
            QCOMPARE(now.label.font.color, colour);
        } else if (change == QLatin1String("font")) {
            // Face and style come from the dialog, colour and size stay the label's own, although
            // the answer carries values for these as well.
            QCOMPARE(now.label.font.name, serif.name);
            QCOMPARE(now.label.font.style, serif.style);
            QCOMPARE(now.label.font.color, was.label.font.color);
            QCOMPARE(now.label.font.size(), was.label.font.size());
        } else {
            // One pixel a click, with y growing downwards, so up is −1.
            const QPoint step = change == QLatin1String("up")     ? QPoint(0, -1)
                                : change == QLatin1String("down") ? QPoint(0, 1)
                                : change == QLatin1String("left") ? QPoint(-1, 0)
                                                                  : QPoint(1, 0);
            QCOMPARE(now.bounds().topLeft(), was.bounds().topLeft() + step);
        }
    }
    // Without this an empty group would pass, as the loop would have found nothing to compare.
    QVERIFY(changed > 0);
    if (change == QLatin1String("colour")) {
        QCOMPARE(f.dialogs->colorsOffered.size(), size_t(1));
        // `first` points into the copies, so the dialog is held to the colour from before the
        // click and not the one just chosen.
        QCOMPARE(f.dialogs->colorsOffered.front(), first->label.font.color);
    } else if (change == QLatin1String("font")) {
        QCOMPARE(f.dialogs->fontsOffered.size(), size_t(1));
        QVERIFY(f.dialogs->fontsOffered.front() == first->label.font);
    } else {
        // Buttons that move or resize must open no dialog at all.
        QVERIFY(f.dialogs->colorsOffered.empty() && f.dialogs->fontsOffered.empty());
    }
}

QTEST_MAIN(TestCalendarWindow)
#include "tst_calendarwindow.moc"
