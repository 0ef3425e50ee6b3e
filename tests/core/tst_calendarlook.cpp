/*
 * Checks that a calendar's look can be read from its labels and used to rebuild it for other
 * dates. Most tests build a Calendar, restyle it, read a CalendarLook, call rebuildCalendar and
 * then compare the result with a fresh calendar restyled alike, or with measurements taken before.
 * The look has to be read before the rebuild, as it is what the rebuild works from. The remaining
 * tests read the dates back from the labels, or expect a ProgramError when too few labels are
 * left.
 */
#include "CalendarLookSupport.h"
#include "base/ProgramError.h"
#include "calendar/CalendarLook.h"
#include "calendar/CalendarStyling.h"
#include "page/ObjectTree.h"
#include "page/SubtreeOperations.h"

#include <QGuiApplication>
#include <QtTest>

namespace {

// A project with one calendar of `kind`, built for `dates` into the area from
// `origin` to the sheet's corner, as the window builds it.
struct Calendar {
    TObjectTree tree;
    // Points into tree, so it is valid only as long as this Calendar lives.
    TObjectNode* node = nullptr;

    Calendar(TObjectKind kind, const CalendarDates& dates, QPoint origin, QSize sheet) {
        TObjectNode* root = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
        node = tree.appendChild(root, QStringLiteral("Календарь_1"), kind);
        CalendarLayout layout;
        layout.originX = origin.x();
        layout.originY = origin.y();
        // The calendar node must already be in the tree, since the build is given it along with
        // the tree.
        CalendarBuild build{tree, layout, builtInCalendarNames(), node, nullptr};
        // The area is what remains right of and below the origin: a card of 810 × 450 with origin
        // (30, 20) leaves 780 × 430.
        buildCalendar(build, kind, dates, sheet.width() - origin.x(), sheet.height() - origin.y());
    }
    std::vector<TPageObject*> labels(CalendarRoleGroup group) const { return calendarLabels(node, group); }
};

// These three helpers set only the fields their kind of calendar uses; the others keep their
// defaults.
CalendarDates year(int y) {
    CalendarDates d;
    d.year = y;
    return d;
}
CalendarDates month(int y, int m) {
    CalendarDates d;
    d.year = y;
    d.month = m;
    return d;
}
CalendarDates years(int from, int to) {
    CalendarDates d;
    d.fromYear = from;
    d.toYear = to;
    return d;
}

const QSize A4{1890, 2673}; // 21 × 29.7 cm at 90 pixels per centimetre
const QSize Card{810, 450}; // a business card, 9 × 5 cm
const QSize Landscape{2673, 1890};

} // namespace

class TestCalendarLook : public QObject {
    Q_OBJECT
private slots:
    void newDatesKeepEveryRolesLook_data();
    void newDatesKeepEveryRolesLook();
    void datesShownAreReadBack_data();
    void datesShownAreReadBack();
    void deletedRoleStaysDeleted();
    void longerSpanKeepsGridAndFonts();
    void spreadCalendarKeepsItsPlaces_data();
    void spreadCalendarKeepsItsPlaces();
    void unreadableCalendarIsRefused_data();
    void unreadableCalendarIsRefused();
};

// The core promise: restyle a calendar, rebuild it for other dates, and the
// result is label for label what the same restyling of a fresh build of those
// dates gives.
void TestCalendarLook::newDatesKeepEveryRolesLook_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<CalendarDates>("before");
    QTest::addColumn<CalendarDates>("after");
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<QPoint>("origin");
    // Kinds 180 to 187 show a year. 2026 begins on a Thursday and 2027 on a Friday, so the dates
    // move to other weekdays; from 2024 to 2025 the calendar also loses 29 February.
    for (int kind = 180; kind <= 187; ++kind) {
        QTest::addRow("%d 2026 to 2027 on A4", kind)
            << kind << year(2026) << year(2027) << A4 << QPoint(1, 1);
        QTest::addRow("%d leap 2024 to 2025, landscape", kind)
            << kind << year(2024) << year(2025) << Landscape << QPoint(120, 80);
    }
    // The other direction: 2000 is a leap year, so the rebuilt calendar has one date more, here on
    // the smallest sheet.
    QTest::addRow("180 1999 to 2000 on a card") << 180 << year(1999) << year(2000) << Card << QPoint(1, 1);
    // Equal dates before and after: the rebuild must give back the restyled calendar unchanged.
    QTest::addRow("185 2026 to 2026, nothing changes")
        << 185 << year(2026) << year(2026) << A4 << QPoint(1, 1);
    // Kinds 188 to 191 show one month. February goes from 29 to 28 days; December to January keeps
    // 31 days but changes the year, the month name and the first weekday.
    for (int kind = 188; kind <= 191; ++kind) {
        QTest::addRow("%d February 2024 to 2025", kind)
            << kind << month(2024, 2) << month(2025, 2) << A4 << QPoint(1, 1);
        QTest::addRow("%d December 2026 to January 2027 on a card", kind)
            << kind << month(2026, 12) << month(2027, 1) << Card << QPoint(30, 20);
    }
    // Both spans hold 16 years, so the table keeps its size and label-for-label equality can be
    // asked for. A longer span is tested separately.
    for (int kind = 192; kind <= 193; ++kind)
        QTest::addRow("%d 2000-2015 to 2016-2031", kind)
            << kind << years(2000, 2015) << years(2016, 2031) << Landscape << QPoint(1, 1);
}

void TestCalendarLook::newDatesKeepEveryRolesLook() {
    QFETCH(int, kind);
    QFETCH(CalendarDates, before);
    QFETCH(CalendarDates, after);
    QFETCH(QSize, sheet);
    QFETCH(QPoint, origin);

    Calendar old(kind, before, origin, sheet);
    restyleCalendar(old.node);
    // Read after the restyling, so that the look holds the changed properties and not the ones the
    // calendar was built with.
    const CalendarLook look = readCalendarLook(*old.node, builtInCalendarNames());
    rebuildCalendar(old.tree, old.node, look, after, builtInCalendarNames());

    // The expected calendar never goes through readCalendarLook or rebuildCalendar, so a mistake
    // in either shows up as a difference.
    Calendar expected(kind, after, origin, sheet);
    restyleCalendar(expected.node);
    QCOMPARE(described(old.node), described(expected.node));
}

void TestCalendarLook::datesShownAreReadBack_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<CalendarDates>("dates");
    QTest::newRow("year") << 181 << year(1905);
    // 9999 here and year 0 below are the ends of the range of years used in these tests.
    QTest::newRow("linear year") << 187 << year(9999);
    QTest::newRow("month block") << 189 << month(2031, 11);
    QTest::newRow("month line") << 191 << month(0, 5);
    QTest::newRow("multi-year") << 192 << years(1950, 1977);
}

void TestCalendarLook::datesShownAreReadBack() {
    QFETCH(int, kind);
    QFETCH(CalendarDates, dates);
    Calendar c(kind, dates, QPoint(1, 1), A4);
    // Gets the node and the names but not the dates, so the answer has to come from the calendar
    // itself.
    const CalendarDates shown = calendarDatesShown(*c.node, builtInCalendarNames());
    // Compares only the fields the kind uses: the span from 192 on, the year below that, and the
    // month as well from 188 on.
    if (kind >= 192) {
        QCOMPARE(shown.fromYear, dates.fromYear);
        QCOMPARE(shown.toYear, dates.toYear);
    } else {
        QCOMPARE(shown.year, dates.year);
        if (kind >= 188)
            QCOMPARE(shown.month, dates.month);
    }
}

// A user who deleted every weekday name gets a new year without them, and the
// rest still restyled.
void TestCalendarLook::deletedRoleStaysDeleted() {
    Calendar c(181, year(2026), QPoint(1, 1), A4);
    restyleCalendar(c.node);
    // Nodes are gathered first and removed after the walk, so the tree doesn't change while
    // forEachIn goes through it.
    std::vector<TObjectNode*> names;
    TObjectTree::forEachIn(c.node, [&](TObjectNode* n) {
        if (n->object && (n->stateNumber == crWorkdayName || n->stateNumber == crWeekendName))
            names.push_back(n);
    });
    // If no weekday name was found, nothing would be deleted and the comparison would prove
    // nothing.
    QVERIFY(!names.empty());
    for (TObjectNode* n : names)
        c.tree.remove(n);

    // The look is read after the deletion, from a calendar that no longer has weekday names, and
    // the rebuild must not bring them back.
    rebuildCalendar(c.tree, c.node, readCalendarLook(*c.node, builtInCalendarNames()), year(2027),
                    builtInCalendarNames());

    // The fresh calendar is restyled while its weekday names are still there and loses them
    // afterwards, the same order as above.
    Calendar expected(181, year(2027), QPoint(1, 1), A4);
    restyleCalendar(expected.node);
    std::vector<TObjectNode*> expectedNames;
    TObjectTree::forEachIn(expected.node, [&](TObjectNode* n) {
        if (n->object && (n->stateNumber == crWorkdayName || n->stateNumber == crWeekendName))
            expectedNames.push_back(n);
    });
    for (TObjectNode* n : expectedNames)
        expected.tree.remove(n);
    QCOMPARE(described(c.node), described(expected.node));
}

// A multi-year calendar over a longer span is a different table: it keeps the
// grid of cells and every role's font, and grows by its extra years.
void TestCalendarLook::longerSpanKeepsGridAndFonts() {
    Calendar c(192, years(2000, 2015), QPoint(1, 1), Landscape);
    restyleCalendar(c.node);
    const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
    // From 16 years to 28, reaching out on both sides of the old span.
    rebuildCalendar(c.tree, c.node, look, years(1990, 2017), builtInCalendarNames());

    QCOMPARE(calendarDatesShown(*c.node, builtInCalendarNames()).fromYear, 1990);
    QCOMPARE(calendarDatesShown(*c.node, builtInCalendarNames()).toYear, 2017);
    // The rebuilt calendar is read a second time, so the comparison is between two looks measured
    // the same way.
    const CalendarLook again = readCalendarLook(*c.node, builtInCalendarNames());
    QCOMPARE(again.cellWidth, look.cellWidth);
    QCOMPARE(again.cellHeight, look.cellHeight);
    QCOMPARE(again.fontSize, look.fontSize);
    // Every role of the old look must still be there; a role found only in the new one is not
    // reported.
    for (const auto& [role, r] : look.roles) {
        // Must come before at(), which would throw on a missing role; here the test stops and
        // prints the role's number.
        QVERIFY2(again.roles.count(role), qPrintable(QString::number(role)));
        const RoleLook& now = again.roles.at(role);
        QCOMPARE(now.font.name, r.font.name);
        QCOMPARE(now.font.style, r.font.style);
        QCOMPARE(now.font.color, r.font.color);
        QCOMPARE(now.font.height, r.font.height);
        QCOMPARE(now.sizeDelta, r.sizeDelta);
        QCOMPARE(now.offset, r.offset);
    }
}

// A calendar whose frame was stretched has its labels spread apart and its
// fonts kept. Its grid is measured from the spread dates, and the same dates
// built again keep every label's size and stay within a quarter cell of it:
// exactly, where the spread is a grid of its own.
void TestCalendarLook::spreadCalendarKeepsItsPlaces_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<CalendarDates>("dates");
    QTest::newRow("year") << 181 << year(2026);
    QTest::newRow("vertical linear year") << 186 << year(2026);
    QTest::newRow("month block") << 188 << month(2026, 7);
}

void TestCalendarLook::spreadCalendarKeepsItsPlaces() {
    QFETCH(int, kind);
    QFETCH(CalendarDates, dates);
    Calendar c(kind, dates, QPoint(1, 1), A4);
    restyleCalendar(c.node);
    const QRect before = SubtreeBounds(c.node, A4).rect();
    // The frame keeps its top left corner and grows by a fifth in width and a tenth in height:
    // 1000 × 1000 becomes 1200 × 1100. Integer division drops fractions.
    FitSubtreeToFrame(c.node,
                      QRect(before.topLeft(), QSize(before.width() * 6 / 5, before.height() * 11 / 10)),
                      before, A4);
    // Recorded after the stretch and before the rebuild, as these are the places to be kept.
    std::vector<QRect> places;
    for (TPageObject* o : c.labels(CalendarRoleGroup::All))
        places.push_back(o->bounds());

    const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
    rebuildCalendar(c.tree, c.node, look, dates, builtInCalendarNames());
    const auto labels = c.labels(CalendarRoleGroup::All);
    // The loop pairs labels by index, so equal counts are needed first; it also relies on labels()
    // listing them in the same order both times.
    QCOMPARE(labels.size(), places.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->bounds().size(), places[i].size());
        const QPoint off = labels[i]->bounds().topLeft() - places[i].topLeft();
        // Sizes must match exactly, positions only within a quarter cell. The division is whole: a
        // cell 90 pixels wide allows 22.
        QVERIFY2(std::abs(off.x()) <= look.cellWidth / 4 && std::abs(off.y()) <= look.cellHeight / 4,
                 qPrintable(QStringLiteral("«%1» moved by %2,%3")
                                .arg(labels[i]->label.caption)
                                .arg(off.x())
                                .arg(off.y())));
    }
}

void TestCalendarLook::unreadableCalendarIsRefused_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("deletedRole");
    QTest::addColumn<QString>("why");
    QTest::newRow("year without its title")
        << 183 << int(crTitle) << QStringLiteral("в его заголовке нет года");
    QTest::newRow("month without its dates") << 189 << int(crDate) << QStringLiteral("сетка клеток");
    // Expecting "no year left" after removing crMonthName means that the years of this calendar
    // carry that role.
    QTest::newRow("multi-year without its years")
        << 193 << int(crMonthName) << QStringLiteral("не осталось ни одного года");
}

void TestCalendarLook::unreadableCalendarIsRefused() {
    QFETCH(int, kind);
    QFETCH(int, deletedRole);
    QFETCH(QString, why);
    // month(2026, 3) serves kind 183 as well, because it sets the year too.
    Calendar c(kind, kind >= 192 ? years(2000, 2010) : month(2026, 3), QPoint(1, 1), A4);
    std::vector<TObjectNode*> gone;
    TObjectTree::forEachIn(c.node, [&](TObjectNode* n) {
        // Removing the dates includes the weekend dates, which have a role of their own; otherwise
        // some cells of the grid would still be filled.
        if (n->object &&
            (n->stateNumber == deletedRole || (deletedRole == crDate && n->stateNumber == crWeekendDate)))
            gone.push_back(n);
    });
    for (TObjectNode* n : gone)
        c.tree.remove(n);
    try {
        readCalendarLook(*c.node, builtInCalendarNames());
        // Reached only if nothing was thrown. QFAIL then ends the test.
        QFAIL("the calendar was read");
    } catch (const ProgramError& e) {
        QVERIFY2(e.message().contains(why), qPrintable(e.message()));
        // The message must also name the calendar, by the text its node was given in Calendar's
        // constructor.
        QVERIFY2(e.message().contains(QStringLiteral("Календарь_1")), qPrintable(e.message()));
    }
}

int main(int argc, char** argv) {
    // Qt's font classes need a QGuiApplication, so it is created before the test object and
    // outlives it.
    QGuiApplication app(argc, argv);
    TestCalendarLook t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_calendarlook.moc"
