/*
 * Checks the calendar builder by running it on a small object tree and reading back the labels it
 * leaves there: their places, texts, roles, colours and sizes. Most tests make a fresh Fixture,
 * call one of the build functions, and then find the results through labelsBelow, groupNamed and
 * dateLabel. The font-fitting tests build no tree; they compare the chosen cell and font sizes
 * with their own measurements of a probe label. Expected weekdays and month lengths come from
 * std::chrono, so the builder's date arithmetic is never checked against itself. The builder
 * writes its results into the layout it was given, which is why tests set f.layout before a build
 * and read it afterwards.
 */
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QtTest>
#include <chrono>
#include <climits>
#include <optional>
#include <set>

namespace {

// A project with one calendar node, and a layout with round cell sizes.
struct Fixture {
    // The tree and the layout have to stay declared above `build`: members are initialised in
    // declaration order, and `build` is set up with both.
    TObjectTree tree;
    CalendarLayout layout;
    TObjectNode* calendar = nullptr;
    CalendarBuild build{tree, layout, builtInCalendarNames(), nullptr, nullptr};

    // The insertion parent starts as null in `build` and can be set only here, once the calendar
    // node exists. Nodes that a build adds then go below that node.
    Fixture() {
        TObjectNode* root = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
        calendar = tree.appendChild(root, QStringLiteral("Календарь_1"), CalendarKind::YearVertical);
        build.insertionParent = calendar;
        // These round sizes are written out as plain numbers in the expected places of several
        // tests (10, 20, 30, 20 and font size 9), so changing one here means working those out
        // again.
        layout.originX = 10;
        layout.originY = 20;
        layout.cellWidth = 30;
        layout.cellHeight = 20;
        layout.fontSize = 9;
    }
};

// A null node gives an empty list, because the loop condition tests the pointer before it asks for
// the child count.
std::vector<TObjectNode*> childrenOf(TObjectNode* node) {
    std::vector<TObjectNode*> out;
    for (int i = 0; node && i < node->childCount(); ++i)
        out.push_back(node->child(i));
    return out;
}

// Label nodes below `node` (at any depth) whose role is one of `roles`.
std::vector<TObjectNode*> labelsBelow(TObjectNode* node, std::initializer_list<int> roles) {
    // The labels come back in the order the tree is walked. The multi-year and weekday strip tests
    // depend on that order, not just on which labels are found.
    std::vector<TObjectNode*> out;
    TObjectTree::forEachIn(node, [&](TObjectNode* n) {
        if (n->kind == Kind::Text && std::find(roles.begin(), roles.end(), n->stateNumber) != roles.end())
            out.push_back(n);
    });
    return out;
}

// Returns the first group whose text matches exactly, or null. The walk is not cut short after a
// hit, so the `!found` test is what keeps a later group of the same name from replacing the first.
TObjectNode* groupNamed(TObjectNode* below, const QString& text) {
    TObjectNode* found = nullptr;
    TObjectTree::forEachIn(below, [&](TObjectNode* n) {
        if (!found && n->kind == Kind::Group && n->text == text)
            found = n;
    });
    return found;
}

// Returns null when no date label shows that day, which is how a test proves that 29 February is
// missing. Below a node holding several months it gives the first match in tree order, so callers
// pass a single month's group, or a calendar with one block.
TPageObject* dateLabel(TObjectNode* group, int day) {
    for (TObjectNode* n : labelsBelow(group, {crDate, crWeekendDate}))
        if (n->text == QString::number(day))
            return n->object.get();
    return nullptr;
}

// 1 = Monday … 7 = Sunday, from the C++ calendar.
int isoWeekday(int y, int m, int d) {
    using namespace std::chrono;
    // iso_encoding numbers Sunday as 7, which puts the weekend at 6 and 7; c_encoding would give 0
    // for Sunday and break the `weekday >= 6` tests.
    return static_cast<int>(
        weekday{sys_days{year_month_day{year{y}, month{unsigned(m)}, day{unsigned(d)}}}}.iso_encoding());
}

// Measures a label apart from any tree, so that a block's height can be checked against a value
// that the builder did not store.
int labelHeight(const QString& text, int fontSize) {
    TPageObject o(ObjectClass::Label);
    o.label.caption = text;
    o.label.font.setSize(fontSize);
    return measureLabel(o).height();
}

// Counts a change when it begins, so a begin and end pair counts once. The remaining overrides are
// empty because the batch test asks nothing about them.
class CountingObserver : public TreeObserver {
public:
    int inserts = 0, resets = 0, selections = 0;
    void beginInsert(TObjectNode*, int) override { ++inserts; }
    void endInsert() override {}
    void beginRemove(TObjectNode*, int) override {}
    void endRemove() override {}
    void beginMove(TObjectNode*, int, TObjectNode*, int) override {}
    void endMove() override {}
    void beginReset() override { ++resets; }
    void endReset() override {}
    void nodeChanged(TObjectNode*) override {}
    void selectionChanged(TObjectNode*) override { ++selections; }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row. QFETCH looks a column up by its name and
// type, so both must agree with the addColumn call.
class TestCalendarLayout : public QObject {
    Q_OBJECT

private slots:
    void fitDivisors_data();
    void fitDivisors();
    void fitCells_data();
    void fitCells();
    void probeNeverShrinksAsTheFontGrows();
    void fitFindsTheSizeOfTheStepByStepSearch_data();
    void fitFindsTheSizeOfTheStepByStepSearch();
    void blockPlaces_data();
    void blockPlaces();
    void februaryFillsFourWeeks_data();
    void februaryFillsFourWeeks();
    void blockExtentAndName();
    void labelProperties();
    void weekdayNamesStandardOrExtended_data();
    void weekdayNamesStandardOrExtended();
    void verticalYearRows();
    void linearWeekdayStrip_data();
    void linearWeekdayStrip();
    void multiYearColumnsAndRows_data();
    void multiYearColumnsAndRows();
    void multiYearEveryYearIsRight_data();
    void multiYearEveryYearIsRight();
    void multiYearTree();
    void dateRolesMatchWeekdays_data();
    void dateRolesMatchWeekdays();
    void yearsOutsideTheCycle();
    void buildIsOneBatch();
    void everyKindBuildsInAnyArea_data();
    void everyKindBuildsInAnyArea();
    void unknownKindBuildsNothing();
};

void TestCalendarLayout::fitDivisors_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("180") << CalendarKind::YearVertical << 0 << 19 << 42;
    QTest::newRow("183") << CalendarKind::YearHorizontalExtended << 0 << 31 << 29;
    QTest::newRow("186") << CalendarKind::LinearYearVerticalExtended << 0 << 38 << 40;
    QTest::newRow("189") << CalendarKind::MonthTableHorizontal << 0 << 15 << 15;
    QTest::newRow("190") << CalendarKind::MonthLineVertical << 0 << 3 << 40;
    QTest::newRow("191") << CalendarKind::MonthLineHorizontal << 0 << 40 << 4;
    // In the multi-year rows the columns follow a base plus 2 × round(n / 28), with halves going
    // to the even number. For 192 the base is 20: 14 / 28 = 0.5 gives 0 and 20 columns, 42 / 28 =
    // 1.5 gives 2 and 24, and 70 / 28 = 2.5 also gives 2 and 24. The rows are 22 plus the span,
    // which counts up to 28: 22 + 14 = 36, and 50 from there on.
    QTest::newRow("192, n = 14 rounds half to even") << CalendarKind::MultiYearVertical << 14 << 20 << 36;
    QTest::newRow("192, n = 42 rounds half to even") << CalendarKind::MultiYearVertical << 42 << 24 << 50;
    QTest::newRow("192, n = 70") << CalendarKind::MultiYearVertical << 70 << 24 << 50;
    QTest::newRow("192, n = 100") << CalendarKind::MultiYearVertical << 100 << 28 << 50;
    QTest::newRow("192, n = 0") << CalendarKind::MultiYearVertical << 0 << 20 << 22;
    QTest::newRow("193, n = 14") << CalendarKind::MultiYearHorizontal << 14 << 42 << 20;
    QTest::newRow("193, n = 42") << CalendarKind::MultiYearHorizontal << 42 << 46 << 20;
    // 9999 / 28 rounds to 357, and 42 + 2 × 357 = 756 columns.
    QTest::newRow("193, n = 9999") << CalendarKind::MultiYearHorizontal << 9999 << 756 << 20;
    // A kind outside the known range gives zero divisors, so a caller has to test for them before
    // dividing.
    QTest::newRow("not a calendar type") << 194 << 0 << 0 << 0;
}

void TestCalendarLayout::fitDivisors() {
    QFETCH(int, kind);
    QFETCH(int, span);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const CalendarFit fit = CalendarFitDivisors(kind, span);
    QCOMPARE(fit.columns, columns);
    QCOMPARE(fit.rows, rows);
}

// The probe's final size fits the cell in one direction and fills it in the other.
void TestCalendarLayout::fitCells_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // With 19 columns and 42 rows this area gives a cell of 944 / 19 = 49 by 1335 / 42 = 31
    // pixels.
    QTest::newRow("180 on A4 at 1x1") << CalendarKind::YearVertical << 944 << 1335;
    QTest::newRow("181 on A4 landscape") << CalendarKind::YearHorizontal << 1335 << 944;
    QTest::newRow("188 square") << CalendarKind::MonthTableVertical << 450 << 450;
    QTest::newRow("190 narrow") << CalendarKind::MonthLineVertical << 300 << 1200;
    QTest::newRow("191 wide") << CalendarKind::MonthLineHorizontal << 1500 << 120;
    QTest::newRow("186 business card at 2x1") << CalendarKind::LinearYearVerticalExtended << 809 << 449;
    // 20 / 38 and 10 / 40 are both 0 in whole numbers, so the cell is raised to 1 × 1 and no font
    // can fit it. The two rows below reach the same 1 × 1 cell from zero and from negative sides.
    QTest::newRow("nothing fits") << CalendarKind::LinearYearVerticalExtended << 20 << 10;
    QTest::newRow("no area at all") << CalendarKind::YearVertical << 0 << 0;
    QTest::newRow("negative area") << CalendarKind::MonthLineHorizontal << -50 << -5;
}

void TestCalendarLayout::fitCells() {
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    CalendarLayout layout;
    FitCalendarCells(layout, kind, 0, width, height);
    const CalendarFit fit = CalendarFitDivisors(kind, 0);
    // The lower limit of 1 keeps an empty or negative area from giving a cell without size. The
    // divisions themselves need a kind with non-zero divisors, which the rows above keep to.
    const int cellW = std::max(width / fit.columns, 1), cellH = std::max(height / fit.rows, 1);
    QVERIFY(layout.fontSize >= MinCalendarFontSize && layout.fontSize <= MaxCalendarFontSize);
    TPageObject probe(ObjectClass::Label);
    // The text and the bold style have to be those the fit measures with, since the cell side
    // taken from the probe is compared for an exact match below.
    probe.label.caption = QStringLiteral("999");
    probe.label.font.style = fsBold;
    auto at = [&](int size) {
        probe.label.font.setSize(size);
        return measureLabel(probe);
    };
    const QSize s = at(layout.fontSize);
    // With fewer columns than rows the cell keeps its divided height and takes its width from the
    // probe. Otherwise, equal counts included, it keeps the divided width and takes its height
    // from the probe.
    if (fit.columns < fit.rows) {
        QCOMPARE(layout.cellHeight, cellH);
        QCOMPARE(layout.cellWidth, s.width());
        // Fits across unless the smallest font is reached.
        QVERIFY(s.width() <= cellW || layout.fontSize == MinCalendarFontSize);
        // Shows that the fit did not stop too early: one size larger would either be too wide, or
        // the probe would already have reached the cell height, so there was no reason to grow
        // further.
        if (layout.fontSize > 2)
            QVERIFY(at(layout.fontSize + 1).width() > cellW || at(layout.fontSize + 1).height() >= cellH);
    } else {
        QCOMPARE(layout.cellWidth, cellW);
        QCOMPARE(layout.cellHeight, s.height());
        QVERIFY(s.height() <= cellH || layout.fontSize == MinCalendarFontSize);
        if (layout.fontSize > 2)
            QVERIFY(at(layout.fontSize + 1).height() > cellH || at(layout.fontSize + 1).width() >= cellW);
    }
    // Areas this small leave cells of one pixel for the kinds in the table, so the fit has to end
    // at its lower limit.
    if (width < 30 && height < 30)
        QCOMPARE(layout.fontSize, MinCalendarFontSize);
}

// The fit finds its sizes from a guess, which is exact only because the
// probe's sides never shrink as the font grows.
void TestCalendarLayout::probeNeverShrinksAsTheFontGrows() {
    // Starting from an empty size lets the first font size pass the comparison without a special
    // case.
    QSize previous(0, 0);
    for (int size = MinCalendarFontSize; size <= MaxCalendarFontSize; ++size) {
        const QSize s = CalendarProbeSize(size);
        // Equal sizes are allowed, since neighbouring font sizes may measure the same. Only a side
        // that gets smaller would upset a search that jumps to a guess.
        QVERIFY2(s.width() >= previous.width() && s.height() >= previous.height(),
                 qPrintable(QStringLiteral("size %1: %2 x %3 after %4 x %5")
                                .arg(size)
                                .arg(s.width())
                                .arg(s.height())
                                .arg(previous.width())
                                .arg(previous.height())));
        previous = s;
    }
    // A probe that hardly grew would also pass the loop. Requiring more than 1000 pixels each way
    // at the largest font shows that the sizes really do increase.
    QVERIFY(previous.width() > 1000 && previous.height() > 1000);
}

void TestCalendarLayout::fitFindsTheSizeOfTheStepByStepSearch_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("yearSpan");
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::MultiYearHorizontal; ++kind)
        QTest::addRow("%d", kind) << kind << 0;
    // The span is varied for the two multi-year kinds alone, as their divisors depend on it. 27
    // and 28 lie on either side of a full 28-year column.
    for (int kind : {CalendarKind::MultiYearVertical, CalendarKind::MultiYearHorizontal})
        for (int span : {1, 27, 28, 81, 9999})
            QTest::addRow("%d over %d years", kind, span) << kind << span;
}

// The fit as first written, one font size after another: the probe grows from
// size 2 until it fills the cell in the divided direction, then shrinks until
// it fits the other. The guessed search must give every area the same cells.
void TestCalendarLayout::fitFindsTheSizeOfTheStepByStepSearch() {
    QFETCH(int, kind);
    QFETCH(int, yearSpan);
    // Measured here, apart from the fit's own record of the probe.
    std::vector<std::optional<QSize>> measured(MaxCalendarFontSize + 1);
    auto probe = [&](int size) {
        if (!measured[size]) {
            TPageObject label(ObjectClass::Label);
            label.label.caption = QStringLiteral("999");
            label.label.alignment = TAlignment::taCenter;
            label.label.parentFont = false;
            label.label.font.style = fsBold;
            label.label.font.setSize(size);
            measured[size] = measureLabel(label);
        }
        return *measured[size];
    };
    auto stepByStep = [&](int width, int height) {
        CalendarFit fit = CalendarFitDivisors(kind, yearSpan);
        // Replaces missing divisors by 1 so that the division below stays defined.
        if (fit.columns <= 0 || fit.rows <= 0)
            fit = {1, 1};
        const int cellW = std::max(width / fit.columns, 1), cellH = std::max(height / fit.rows, 1);
        CalendarLayout l;
        // The search starts at size 2, not at the minimum. Smaller sizes are reached only by the
        // shrinking loop, when even size 2 is too large in the other direction.
        int size = 2;
        QSize s = probe(size);
        if (fit.columns < fit.rows) {
            // For kind 180 on 944 × 1335 the cell is 49 × 31: the probe grows to the first size at
            // least 31 high, then shrinks until it is at most 49 wide. The order matters, because
            // the second loop may undo part of the first, but not the other way round.
            while (s.height() < cellH && size < MaxCalendarFontSize)
                s = probe(++size);
            while (s.width() > cellW && size > MinCalendarFontSize)
                s = probe(--size);
            // A probe measured with no width still gives a cell of one pixel.
            l.cellWidth = std::max(s.width(), 1);
            l.cellHeight = cellH;
        } else {
            // The same search with the directions exchanged: grow to the cell width, then shrink
            // to its height.
            while (s.width() < cellW && size < MaxCalendarFontSize)
                s = probe(++size);
            while (s.height() > cellH && size > MinCalendarFontSize)
                s = probe(--size);
            l.cellWidth = cellW;
            l.cellHeight = std::max(s.height(), 1);
        }
        l.fontSize = size;
        return l;
    };
    // Areas from nothing to far beyond any sheet, about one and a half times apart, and odd ones.
    std::vector<int> sides{-5, 0, 1, 2, 3};
    for (double side = 4; side < 40000; side *= 1.47)
        sides.push_back(int(side));
    // Neighbours such as 944 and 945 catch rounding errors: over 15 columns they give cells of 62
    // and 63 pixels.
    for (int side : {97, 333, 944, 945, 1335, 1336, 15138, 21402, INT_MAX / 2})
        sides.push_back(side);
    // Pairs each side with each other one, so long slivers in both directions are tried as well as
    // squares: 38 sides make 1444 areas.
    for (int width : sides)
        for (int height : sides) {
            CalendarLayout fitted;
            FitCalendarCells(fitted, kind, yearSpan, width, height);
            const CalendarLayout expected = stepByStep(width, height);
            const QString area = QStringLiteral("%1 x %2").arg(width).arg(height);
            // The font size is compared first, since a wrong size usually explains a wrong cell
            // too, and the message then shows both sizes.
            QVERIFY2(fitted.fontSize == expected.fontSize,
                     qPrintable(area + QStringLiteral(": size %1, step by step %2")
                                           .arg(fitted.fontSize)
                                           .arg(expected.fontSize)));
            QVERIFY2(fitted.cellWidth == expected.cellWidth && fitted.cellHeight == expected.cellHeight,
                     qPrintable(area));
        }
}

// Places of single dates in a block at origin (10, 20) with 30 × 20 cells:
// a one-digit date stands 30 / 5 = 6 further right; the first week a quarter
// cell further right (vertical, 7) or lower (horizontal, 5).
void TestCalendarLayout::blockPlaces_data() {
    // An entry holds the weekday of the 1st as its first digit, Monday being 1, followed by the
    // length of the month: "731" is a 31-day month starting on a Sunday. The expected places are
    // written as sums of origin, whole cells and shifts.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("weekdays");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("role");
    // 1st on a Sunday: alone in the first column, in row 7; the 2nd opens column 2 in row 1.
    QTest::newRow("Sunday 1st, vertical")
        << "731" << true << true << 1 << 20 + 7 * 20 << 10 + 30 + 7 + 6 << 120;
    // Row 0 holds the month name and column 0 the weekday names, so a Monday in the second week
    // stands at top 20 + 20 = 40 and left 10 + 2 × 30 + 6 = 76. The quarter-cell shift is gone
    // because this is no longer the first week.
    QTest::newRow("Sunday 1st, the 2nd") << "731" << true << true << 2 << 20 + 20 << 10 + 60 + 6 << 12;
    QTest::newRow("Sunday 1st, the 8th") << "731" << true << true << 8 << 20 + 7 * 20 << 10 + 60 + 6 << 120;
    QTest::newRow("Sunday 1st, the 9th") << "731" << true << true << 9 << 20 + 20 << 10 + 90 + 6 << 12;
    QTest::newRow("two digits stand on the column")
        << "731" << true << true << 16 << 20 + 20 << 10 + 120 << 12;
    // Without weekday names the first week moves into column 0: 10 + 7 + 6 = 23 in place of 53.
    QTest::newRow("no weekday column") << "131" << true << false << 1 << 20 + 20 << 10 + 7 + 6 << 12;
    QTest::newRow("Monday 1st, Saturday 6th")
        << "131" << true << true << 6 << 20 + 6 * 20 << 10 + 30 + 7 + 6 << 120;
    QTest::newRow("Monday 1st, the 8th") << "131" << true << true << 8 << 20 + 20 << 10 + 60 + 6 << 12;
    QTest::newRow("horizontal, Sunday 1st")
        << "731" << false << true << 1 << 20 + 40 + 5 << 10 + 180 + 6 << 120;
    QTest::newRow("horizontal, the 2nd") << "731" << false << true << 2 << 20 + 60 << 10 + 6 << 12;
    // After a Sunday 1st, the 10th is the Tuesday of the third week. Rows 0 and 1 hold the month
    // name and the weekday names, so it lands in row 4, at 20 + 80 = 100, and in the second
    // column, at 10 + 30 = 40.
    QTest::newRow("horizontal, two digits") << "731" << false << true << 10 << 20 + 80 << 10 + 30 << 12;
    // With no weekday row the first week moves up to row 1. The 1st is a Thursday and stands three
    // cells along, at 10 + 90 + 6 = 106.
    QTest::newRow("horizontal, no weekday row")
        << "431" << false << false << 1 << 20 + 20 + 5 << 10 + 90 + 6 << 12;
    QTest::newRow("horizontal, Saturday 3rd")
        << "431" << false << false << 3 << 20 + 20 + 5 << 10 + 150 + 6 << 120;
}

void TestCalendarLayout::blockPlaces() {
    QFETCH(QString, entry);
    QFETCH(bool, vertical);
    QFETCH(bool, weekdays);
    QFETCH(int, day);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, role);
    Fixture f;
    BuildMonthBlock(f.build, QStringLiteral("Январь"), entry, weekdays, vertical);
    TObjectNode* group = groupNamed(f.calendar, QStringLiteral("Январь"));
    QVERIFY(group);
    TPageObject* label = dateLabel(group, day);
    QVERIFY(label);
    QCOMPARE(label->top, top);
    QCOMPARE(label->left, left);
    // The role is kept on the tree node and not on the page object, so the label has to be traced
    // back to its node.
    QCOMPARE(f.tree.findByObject(label)->stateNumber, role);
    // Each entry in the table ends in 31, so a fixed count is right whatever the first weekday.
    QCOMPARE(labelsBelow(group, {crDate, crWeekendDate}).size(), size_t(31));
    QCOMPARE(labelsBelow(group, {crWorkdayName, crWeekendName}).size(), size_t(weekdays ? 7 : 0));
}

// February 2010 starts on a Monday and has 28 days: exactly four weeks.
void TestCalendarLayout::februaryFillsFourWeeks_data() {
    QTest::addColumn<bool>("vertical");
    QTest::newRow("vertical") << true;
    QTest::newRow("horizontal") << false;
}

void TestCalendarLayout::februaryFillsFourWeeks() {
    QFETCH(bool, vertical);
    Fixture f;
    // The entry is checked before the block is built, so a wrong date calculation is not mistaken
    // for a layout error.
    const QString entry = GregorianMonthEntry(EntryForm::Digit, 2, 2010);
    QCOMPARE(entry, QStringLiteral("128"));
    BuildMonthBlock(f.build, QStringLiteral("Февраль"), entry, true, vertical);
    std::set<int> weeks;
    // Whole-number division turns a position into a week. In a vertical block the origin and the
    // shifts add at most 10 + 7 + 6 = 23, less than a cell of 30, so the dates of one week share a
    // quotient: the 1st at 53 gives 1, the 8th at 76 and the 14th at 70 both give 2.
    for (TObjectNode* n : labelsBelow(f.calendar, {crDate, crWeekendDate}))
        weeks.insert(vertical ? n->object->left / 30 : n->object->top / 20);
    QCOMPARE(weeks.size(), size_t(4));
}

void TestCalendarLayout::blockExtentAndName() {
    for (bool vertical : {true, false}) {
        // Each direction gets its own fixture, so the extents and labels of the first block cannot
        // pass for those of the second.
        Fixture f;
        BuildMonthBlock(f.build, QStringLiteral("Январь"), QStringLiteral("131"), true, vertical);
        TObjectNode* group = groupNamed(f.calendar, QStringLiteral("Январь"));
        TPageObject* name = labelsBelow(group, {crMonthName}).at(0)->object.get();
        // The name stands over the second date column in a vertical block, one cell further right
        // than in a horizontal one.
        QCOMPARE(name->left, 10 + (vertical ? 60 : 30));
        QCOMPARE(name->top, 20);
        TPageObject* d31 = dateLabel(group, 31);
        TPageObject* d28 = dateLabel(group, 28); // the last Sunday
        if (vertical) {
            // Extents run from the block's origin to the far edge of the outermost label, not to a
            // cell border. In a vertical block Sunday is the lowest row, so the 28th sets the
            // height and the 31st, in the last week, sets the width. In a horizontal block the two
            // change places.
            QCOMPARE(f.layout.blockHeight, d28->top + d28->height - 20);
            QCOMPARE(f.layout.blockHeight, 7 * 20 + labelHeight(QStringLiteral("28"), 9));
            QCOMPARE(f.layout.blockWidth, d31->left + d31->width - 10);
        } else {
            QCOMPARE(f.layout.blockHeight, d31->top + d31->height - 20);
            QCOMPARE(f.layout.blockWidth, d28->left + d28->width - 10);
            QCOMPARE(f.layout.blockWidth, 6 * 30 + d28->width);
        }
        // The group is closed again: the next node goes under the calendar.
        QCOMPARE(f.build.insertionParent, f.calendar);
        QCOMPARE(f.tree.selected(), f.calendar);
    }
}

void TestCalendarLayout::labelProperties() {
    Fixture f;
    // A size other than the fixture's 9 shows that the labels take their font size from the
    // layout.
    f.layout.fontSize = 11;
    BuildYearCalendar(f.build, 2015, true, false);
    std::set<QString> names;
    int labels = 0;
    TObjectTree::forEachIn(f.calendar, [&](TObjectNode* n) {
        if (n == f.calendar)
            return;
        if (n->kind == Kind::Group) {
            // Inside the lambda a failed check returns from the lambda only. The failure is still
            // recorded, but the walk goes on with the next node.
            QVERIFY(!n->object);
            return;
        }
        QCOMPARE(n->kind, Kind::Text);
        QVERIFY(n->object);
        ++labels;
        const TPageObject& o = *n->object;
        QCOMPARE(o.objectClass, ObjectClass::Label);
        QCOMPARE(o.label.caption, n->text);
        QVERIFY(o.label.autoSize);
        QCOMPARE(o.label.alignment, TAlignment::taCenter);
        QCOMPARE(o.label.font.name, QStringLiteral("default"));
        QCOMPARE(o.label.font.style, 0);
        QVERIFY(!o.label.parentFont);
        // The stored bounds must match a fresh measurement, so text, font and style have to be
        // final by the time the builder sizes a label.
        QCOMPARE(o.bounds().size(), measureLabel(o));
        // The generated name is "ID" followed by 32 upper-case hexadecimal digits. The names are
        // collected so that repeats can be found after the walk.
        QVERIFY(QRegularExpression(QStringLiteral("^ID[0-9A-F]{32}$")).match(o.name).hasMatch());
        names.insert(o.name);
        const int role = n->stateNumber;
        const TColor colour = role == crMonthName                             ? HeaderColor
                              : role == crTitle || role == 110 || role == 120 ? WeekendColor
                                                                              : WorkdayColor;
        QCOMPARE(o.label.font.color, colour);
        QCOMPARE(o.label.font.size(), role == crTitle ? 17 : 11);
    });
    // A set drops duplicates, so the sizes agree only when no two labels share a name.
    QCOMPARE(int(names.size()), labels);
    // Title, 12 names, 4 × 7 weekday names and 365 dates.
    QCOMPARE(labels, 1 + 12 + 28 + 365);
    QCOMPARE(WeekendColor, clRed);
    QCOMPARE(HeaderColor, TColor(0xFF0000));
}

void TestCalendarLayout::weekdayNamesStandardOrExtended_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("monthsWithNames");
    const QStringList standard{"Январь", "Апрель", "Июль", "Октябрь"};
    const QStringList all{"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                          "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    QTest::newRow("180 vertical standard") << CalendarKind::YearVertical << standard;
    QTest::newRow("181 horizontal standard") << CalendarKind::YearHorizontal << standard;
    QTest::newRow("182 vertical extended") << CalendarKind::YearVerticalExtended << all;
    QTest::newRow("183 horizontal extended") << CalendarKind::YearHorizontalExtended << all;
}

void TestCalendarLayout::weekdayNamesStandardOrExtended() {
    QFETCH(int, kind);
    QFETCH(QStringList, monthsWithNames);
    Fixture f;
    // The build is started by kind without an area, so the cell sizes stay those of the fixture.
    BuildCalendarOfKind(f.build, kind, CalendarDates{2015, 1, 2000, 2015});
    QStringList found;
    for (TObjectNode* g : childrenOf(f.calendar))
        if (g->kind == Kind::Group && !labelsBelow(g, {crWorkdayName, crWeekendName}).empty()) {
            // A month has either a full set of five working days and two weekend days or no names
            // at all. The comparison after the loop also fixes the order of the months in the
            // tree.
            QCOMPARE(labelsBelow(g, {crWorkdayName}).size(), size_t(5));
            QCOMPARE(labelsBelow(g, {crWeekendName}).size(), size_t(2));
            found << g->text;
        }
    QCOMPARE(found, monthsWithNames);
}

// A standard vertical year calendar: months 1–3, 4–6, 7–9, 10–12 in four rows.
void TestCalendarLayout::verticalYearRows() {
    Fixture f;
    BuildYearCalendar(f.build, 2015, true, false);
    std::vector<int> tops, lefts;
    // The title is a child of the calendar as well, so anything that is not a group is passed
    // over.
    for (TObjectNode* g : childrenOf(f.calendar))
        if (g->kind == Kind::Group) {
            tops.push_back(labelsBelow(g, {crMonthName}).at(0)->object->top);
            // The 10th has two digits and lies past the first week, so neither shift applies to
            // it. In 2015 it falls in the second week of January, April, July and October, which
            // lets the row starts be compared exactly. In a month starting on a Saturday it would
            // be in the third week, so another year may not work here.
            lefts.push_back(dateLabel(g, 10)->left);
        }
    QCOMPARE(tops.size(), size_t(12));
    for (size_t row = 0; row < 4; ++row) {
        // Groups come in month order, so 3 * row is the first month of a row: index 3 is April,
        // and it shares its top with indices 4 and 5.
        QCOMPARE(tops[3 * row], tops[3 * row + 1]);
        QCOMPARE(tops[3 * row], tops[3 * row + 2]);
        QVERIFY(lefts[3 * row] < lefts[3 * row + 1] && lefts[3 * row + 1] < lefts[3 * row + 2]);
        if (row > 0) {
            QVERIFY(tops[3 * row] > tops[3 * row - 3]);
            QCOMPARE(lefts[3 * row], lefts[0]);
        }
    }
}

void TestCalendarLayout::linearWeekdayStrip_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("names");
    // January 2015 needs 34 cells but the strip is as long as the year's longest month.
    QTest::newRow("190, January 2015") << CalendarKind::MonthLineVertical << 2015 << 1 << 37;
    // A month needs the empty days before its 1st plus its own length. March 2015 starts on a
    // Sunday and needs 6 + 31 = 37 cells, which sets the strip for the year. In 2014 the longest
    // is 36, from March starting on a Saturday (5 + 31).
    QTest::newRow("191, January 2015") << CalendarKind::MonthLineHorizontal << 2015 << 1 << 37;
    QTest::newRow("190, 2014") << CalendarKind::MonthLineVertical << 2014 << 1 << 36;
    QTest::newRow("184 standard, 2015") << CalendarKind::LinearYearVertical << 2015 << 1 << 37;
    QTest::newRow("185 standard, 2015") << CalendarKind::LinearYearHorizontal << 2015 << 1 << 37;
    // The extended forms repeat the whole strip for each month, so the count is twelve times as
    // large.
    QTest::newRow("186 extended, 2015") << CalendarKind::LinearYearVerticalExtended << 2015 << 1 << 12 * 37;
    QTest::newRow("187 extended, 2014") << CalendarKind::LinearYearHorizontalExtended << 2014 << 1 << 12 * 36;
}

void TestCalendarLayout::linearWeekdayStrip() {
    QFETCH(int, kind);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, names);
    Fixture f;
    BuildCalendarOfKind(f.build, kind, CalendarDates{year, month, 2000, 2015});
    const auto labels = labelsBelow(f.calendar, {crWorkdayName, crWeekendName});
    QCOMPARE(int(labels.size()), names);
    // Monday to Sunday over and over.
    const size_t strip = size_t(kind == CalendarKind::LinearYearVerticalExtended ||
                                        kind == CalendarKind::LinearYearHorizontalExtended
                                    ? names / 12
                                    : names);
    for (size_t i = 0; i < labels.size(); ++i)
        QCOMPARE(labels[i]->text, builtInCalendarNames().weekdayNames[i % strip % 7 + 1]);
    // Building a linear kind leaves the layout set to short month names, yet the single-month
    // lines still show the full name, as checked below.
    QVERIFY(!f.layout.fullMonthName);
    if (kind == CalendarKind::MonthLineVertical || kind == CalendarKind::MonthLineHorizontal)
        QCOMPARE(labelsBelow(f.calendar, {crMonthName}).at(0)->text, QStringLiteral("Январь"));
    else
        QCOMPARE(labelsBelow(f.calendar, {crMonthName}).at(0)->text, QStringLiteral("Янв"));
}

void TestCalendarLayout::multiYearColumnsAndRows_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("columnHeads");
    QTest::addColumn<int>("rows");
    // A column holds up to 28 years, so 61 years from 2000 open new columns at 2028 and 2056. The
    // letter table needs as many rows as the longest column: 28 here, but 11 for 2000–2010.
    QTest::newRow("2000–2060, 192") << CalendarKind::MultiYearVertical << 2000 << 2060
                                    << QList<int>{2000, 2028, 2056} << 28;
    QTest::newRow("2000–2060, 193") << CalendarKind::MultiYearHorizontal << 2000 << 2060
                                    << QList<int>{2000, 2028, 2056} << 28;
    QTest::newRow("2000–2010") << CalendarKind::MultiYearVertical << 2000 << 2010 << QList<int>{2000} << 11;
    QTest::newRow("one year") << CalendarKind::MultiYearHorizontal << 2015 << 2015 << QList<int>{2015} << 1;
    QTest::newRow("0–30, one-digit years")
        << CalendarKind::MultiYearVertical << 0 << 30 << QList<int>{0, 28} << 28;
}

void TestCalendarLayout::multiYearColumnsAndRows() {
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, columnHeads);
    QFETCH(int, rows);
    Fixture f;
    BuildMultiYearCalendar(f.build, kind, from, to);
    TObjectNode* years = groupNamed(f.calendar, QStringLiteral("Год"));
    const auto yearLabels = labelsBelow(years, {crMonthName});
    QCOMPARE(int(yearLabels.size()), to - from + 1);
    // A new column starts where the top moves back up.
    QList<int> heads;
    // These starting values make the first label open a column and let any left position pass.
    int previousTop = INT_MAX, previousLeft = INT_MIN;
    for (TObjectNode* n : yearLabels) {
        // Depends on the labels coming in year order, down one column and then down the next. Each
        // new column must also stand further right than the one before.
        if (n->object->top < previousTop) {
            heads << n->text.toInt();
            QVERIFY(n->object->left > previousLeft);
            previousLeft = n->object->left;
        }
        previousTop = n->object->top;
    }
    QCOMPARE(heads, columnHeads);
    TObjectNode* months = groupNamed(f.calendar, QStringLiteral("Месяц"));
    for (int m = 1; m <= 12; ++m) {
        TObjectNode* g = groupNamed(months, builtInCalendarNames().monthNames[static_cast<size_t>(m)]);
        QVERIFY(g);
        // The entries of the letter table carry the ordinary date role, so they can be counted
        // like dates although their text is a letter and a number.
        QCOMPARE(int(labelsBelow(g, {crDate}).size()), rows);
    }
}

// Every year the calendar shows, in every column, reads in its row of the
// letter table the weekday of each month's 1st and the month's length, as the
// C++ calendar types give them.
void TestCalendarLayout::multiYearEveryYearIsRight_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("1901–2099, 192") << CalendarKind::MultiYearVertical << 1901 << 2099;
    QTest::newRow("1901–2099, 193") << CalendarKind::MultiYearHorizontal << 1901 << 2099;
    // Weekdays and leap years repeat after 28 years only while no leap day is skipped. 2100 is
    // divisible by 4 but has no 29 February, so spans that touch it, or 1700, 1800 and 1900, are
    // the hard cases.
    QTest::newRow("2090–2117, across 2100") << CalendarKind::MultiYearVertical << 2090 << 2117;
    QTest::newRow("2100–2127, from 2100") << CalendarKind::MultiYearHorizontal << 2100 << 2127;
    QTest::newRow("2101–2199") << CalendarKind::MultiYearVertical << 2101 << 2199;
    QTest::newRow("1601–1699, up to 1700") << CalendarKind::MultiYearVertical << 1601 << 1699;
    QTest::newRow("0–99") << CalendarKind::MultiYearHorizontal << 0 << 99;
    QTest::newRow("9901–9999") << CalendarKind::MultiYearVertical << 9901 << 9999;
    // The longest span takes in year 0, which is a leap year in the extended Gregorian calendar,
    // and every century change up to 9999.
    QTest::newRow("0–9999, 192") << CalendarKind::MultiYearVertical << 0 << 9999;
    QTest::newRow("0–9999, 193") << CalendarKind::MultiYearHorizontal << 0 << 9999;
    QTest::newRow("1600–1800") << CalendarKind::MultiYearVertical << 1600 << 1800;
    QTest::newRow("1890–1910") << CalendarKind::MultiYearHorizontal << 1890 << 1910;
    QTest::newRow("1900–1928, from 1900") << CalendarKind::MultiYearVertical << 1900 << 1928;
    QTest::newRow("2090–2130, across 2100") << CalendarKind::MultiYearHorizontal << 2090 << 2130;
}

void TestCalendarLayout::multiYearEveryYearIsRight() {
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    Fixture f;
    BuildMultiYearCalendar(f.build, kind, from, to);
    const auto yearLabels = labelsBelow(groupNamed(f.calendar, QStringLiteral("Год")), {crMonthName});
    QCOMPARE(int(yearLabels.size()), to - from + 1);
    // Every year of the span once, and at most 28 rows.
    QSet<int> years, rowTops;
    for (TObjectNode* y : yearLabels) {
        years.insert(y->text.toInt());
        rowTops.insert(y->object->top);
    }
    QCOMPARE(years.size(), to - from + 1);
    QCOMPARE(*std::min_element(years.begin(), years.end()), from);
    QCOMPARE(*std::max_element(years.begin(), years.end()), to);
    QVERIFY(rowTops.size() <= 28);
    TObjectNode* months = groupNamed(f.calendar, QStringLiteral("Месяц"));
    int checked = 0;
    for (int m = 1; m <= 12; ++m) {
        TObjectNode* g = groupNamed(months, builtInCalendarNames().monthNames[static_cast<size_t>(m)]);
        QVERIFY(g);
        // A row is read across: the entry of a year is the one at the year's height.
        QMap<int, QString> entryAtTop;
        for (TObjectNode* n : labelsBelow(g, {crDate}))
            entryAtTop.insert(n->object->top, n->text);
        for (TObjectNode* y : yearLabels) {
            const int year = y->text.toInt();
            // Asks std::chrono for the last day of the month, which takes leap years into account.
            const int days = int(unsigned(std::chrono::year_month_day_last{
                std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month{unsigned(m)}}}
                                              .day()));
            // The letter is the weekday of the 1st, A for Monday to G for Sunday. January 2015
            // starts on a Thursday, so the letter is A + 4 - 1 = D and the entry reads D31.
            const QString expected = QChar(u'A' + isoWeekday(year, m, 1) - 1) + QString::number(days);
            // If no entry stands at the year's height this gives an empty string, which then fails
            // the comparison.
            const QString shown = entryAtTop.value(y->object->top);
            if (shown != expected)
                QFAIL(qPrintable(
                    QStringLiteral("%1-%2: %3, expected %4").arg(year).arg(m).arg(shown, expected)));
            ++checked;
        }
    }
    // Guards against loops that pass because they had nothing to compare: 1901–2099 must make 12 ×
    // 199 = 2388 comparisons.
    QCOMPARE(checked, 12 * (to - from + 1));
}

void TestCalendarLayout::multiYearTree() {
    Fixture f;
    BuildMultiYearCalendar(f.build, CalendarKind::MultiYearHorizontal, 2000, 2015);
    QStringList top;
    for (TObjectNode* n : childrenOf(f.calendar))
        top << n->text;
    QCOMPARE(top, QStringList({"Годы", "Месяцы"}));
    TObjectNode* yearsGroup = f.calendar->child(0);
    QCOMPARE(yearsGroup->child(0)->text, QStringLiteral("Год"));
    QCOMPARE(yearsGroup->child(1)->text, QStringLiteral("Месяц"));
    QCOMPARE(yearsGroup->child(1)->child(0)->text, QStringLiteral("Месяц, количество дней в месяце"));
    QCOMPARE(yearsGroup->child(1)->child(0)->stateNumber, int(crTitle));
    // The subtitle and the twelve month groups. The subtitle comes first, so month m is child m.
    QCOMPARE(yearsGroup->child(1)->childCount(), 13);
    TObjectNode* templates = f.calendar->child(1);
    QCOMPARE(templates->childCount(), 7);
    for (int k = 1; k <= 7; ++k) {
        TObjectNode* t = templates->child(k - 1);
        QCOMPARE(t->text, QStringLiteral("Месяц ") + QChar(u'A' + k - 1));
        QCOMPARE(labelsBelow(t, {crWorkdayName, crWeekendName}).size(), size_t(k == 1 || k == 5 ? 7 : 0));
        // Template k is a 31-day month whose 1st falls on weekday k.
        for (int d = 1; d <= 31; ++d) {
            // For the third template the 1st is (2 + 0) % 7 + 1 = 3, a Wednesday, and the 4th is
            // (2 + 3) % 7 + 1 = 6, a Saturday.
            const int weekday = (k - 1 + d - 1) % 7 + 1;
            QCOMPARE(f.tree.findByObject(dateLabel(t, d))->stateNumber, weekday >= 6 ? 120 : 12);
        }
    }
    QCOMPARE(f.build.insertionParent, f.calendar);
    // The subtitle, first placed over the January column, is centred over the month columns.
    TObjectNode* monthsGroup = yearsGroup->child(1);
    TPageObject* subtitle = monthsGroup->child(0)->object.get();
    TPageObject* january = monthsGroup->child(1)->child(0)->object.get();
    TPageObject* last = monthsGroup->child(12)->lastChild()->object.get();
    // The subtitle's right edge while it still stood over January. Half the distance from there to
    // the right edge of the last column is the shift that centres it: with January at 100, a width
    // of 60 and a last edge at 400, it moves by (400 - 160) / 2 = 120, leaving 120 on either side.
    const int firstRight = january->left + subtitle->width;
    QCOMPARE(subtitle->left, january->left + (last->left + last->width - firstRight) / 2);
}

// Every date is coloured and tagged as the weekday it falls on, in every kind.
void TestCalendarLayout::dateRolesMatchWeekdays_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    // The years cover ordinary and leap years and both kinds of century: 1900 and 2100 have no
    // leap day, while year 0 has one. Month 0 in the table means that the whole year is checked.
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::LinearYearHorizontalExtended; ++kind)
        for (int year : {1900, 2015, 2100, 0, 9999})
            QTest::addRow("%d, %d", kind, year) << kind << year << 0;
    for (int kind = CalendarKind::MonthTableVertical; kind <= CalendarKind::MonthLineHorizontal; ++kind)
        for (int month : {1, 2, 6, 12})
            QTest::addRow("%d, 2100-%d", kind, month) << kind << 2100 << month;
}

void TestCalendarLayout::dateRolesMatchWeekdays() {
    QFETCH(int, kind);
    QFETCH(int, year);
    QFETCH(int, month);
    Fixture f;
    // Month 0 is only this test's mark for a full year, so the builder is given 1 in its place.
    BuildCalendarOfKind(f.build, kind, CalendarDates{year, std::max(month, 1), 2000, 2015});
    int dates = 0;
    for (int m = 1; m <= 12; ++m) {
        if (month != 0 && m != month)
            continue;
        // Groups are found by the full month name, also in the linear years whose labels show a
        // short one.
        TObjectNode* g = groupNamed(f.calendar, builtInCalendarNames().monthNames[static_cast<size_t>(m)]);
        QVERIFY(g);
        const auto labels = labelsBelow(g, {crDate, crWeekendDate});
        for (TObjectNode* n : labels) {
            const int weekday = isoWeekday(year, m, n->text.toInt());
            QCOMPARE(n->stateNumber, weekday >= 6 ? 120 : 12);
            QCOMPARE(n->object->label.font.color, weekday >= 6 ? WeekendColor : WorkdayColor);
        }
        dates += int(labels.size());
    }
    // The Gregorian rule, written out here to stay independent of the builder: 2100 is divisible
    // by 100 but not by 400 and gives 365 dates, while year 0 gives 366.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (month == 0)
        QCOMPARE(dates, leap ? 366 : 365);
}

// The fault of the 28-year cycle: 2100 has no 29 February, 1900's dates fall on their real weekdays.
void TestCalendarLayout::yearsOutsideTheCycle() {
    Fixture f;
    BuildYearCalendar(f.build, 2100, true, false);
    // The 28th is looked up as well, so that a month that was not built at all cannot pass for one
    // without a 29th.
    QVERIFY(dateLabel(groupNamed(f.calendar, QStringLiteral("Февраль")), 28));
    QVERIFY(!dateLabel(groupNamed(f.calendar, QStringLiteral("Февраль")), 29));
    // A second fixture holds just this one block, so looking for day 1 below the calendar cannot
    // find another month's.
    Fixture g;
    BuildMonthBlock(g.build, QStringLiteral("Январь"), GregorianMonthEntry(EntryForm::Digit, 1, 1900), true,
                    true);
    // 1 January 1900 was a Monday: first row, a working day.
    TPageObject* first = dateLabel(g.calendar, 1);
    QCOMPARE(first->top, 20 + 20);
    QCOMPARE(g.tree.findByObject(first)->stateNumber, int(crDate));
}

// Views are not told of the labels one by one: the build is one reset.
void TestCalendarLayout::buildIsOneBatch() {
    Fixture f;
    CountingObserver observer;
    f.tree.addObserver(&observer);
    buildCalendar(f.build, CalendarKind::YearVertical, CalendarDates{}, 944, 1335);
    // The observer is declared after the fixture and destroyed before it, so it is taken off the
    // tree while both still exist.
    f.tree.removeObserver(&observer);
    QCOMPARE(observer.inserts, 0);
    QCOMPARE(observer.resets, 1);
    // The title and twelve month groups are there, so the missing insert calls do not come from an
    // empty build.
    QVERIFY(f.calendar->childCount() == 13);
}

void TestCalendarLayout::everyKindBuildsInAnyArea_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Covers each kind with areas from nothing to a very large sheet. The sliver is wide but two
    // pixels high, so one direction has ample room while the other has almost none.
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::MultiYearHorizontal; ++kind) {
        QTest::addRow("%d, nothing", kind) << kind << 0 << 0;
        QTest::addRow("%d, one pixel", kind) << kind << 1 << 1;
        QTest::addRow("%d, a sliver", kind) << kind << 3000 << 2;
        QTest::addRow("%d, A0 at 4x1", kind) << kind << 15138 << 21402;
    }
}

void TestCalendarLayout::everyKindBuildsInAnyArea() {
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    Fixture f;
    buildCalendar(f.build, kind, CalendarDates{2015, 2, 1990, 2070}, width, height);
    QVERIFY(f.layout.fontSize >= MinCalendarFontSize && f.layout.fontSize <= MaxCalendarFontSize);
    // A cell side of zero would put dates on top of one another, so one pixel is the least allowed
    // even without any area.
    QVERIFY(f.layout.cellWidth >= 1 && f.layout.cellHeight >= 1);
    QVERIFY(!labelsBelow(f.calendar, {crDate}).empty());
    QCOMPARE(f.build.insertionParent, f.calendar);
}

void TestCalendarLayout::unknownKindBuildsNothing() {
    Fixture f;
    buildCalendar(f.build, 194, CalendarDates{}, 944, 1335);
    QCOMPARE(f.calendar->childCount(), 0);
    // This build shares the fixture's tree but has no insertion parent. The count of 2 afterwards
    // stands for the project and the calendar node, so nothing was added anywhere in the tree.
    CalendarBuild orphan{f.tree, f.layout, builtInCalendarNames(), nullptr, nullptr};
    buildCalendar(orphan, CalendarKind::MultiYearVertical, CalendarDates{}, 944, 1335);
    QCOMPARE(f.tree.count(), 2);
}

// Makes a main function that creates the Qt application object and runs the slots. The .moc file
// must be included after the class, because a Q_OBJECT class defined in a .cpp file has its
// generated code compiled as part of that file.
QTEST_MAIN(TestCalendarLayout)
#include "tst_calendarlayout.moc"
