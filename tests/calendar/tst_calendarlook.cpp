/*
 * Runs QtTest cases that check how a calendar's look is read back from its object tree and carried
 * over when the calendar is rebuilt for other dates. A typical case builds a calendar in a tree of
 * its own, edits or resizes it, takes its look with readCalendarLook and hands that look to
 * rebuildCalendar. The result is then compared with a fresh build for the new dates, or with a
 * snapshot taken before the rebuild. The look has to be read after the edits and before the
 * rebuild, because it is the only record of them that the rebuild is given. The cases share
 * nothing but the constant sheet sizes, so they can run in any order.
 */
#include "CalendarLookSupport.h"
#include "base/ProgramError.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "calendar/CalendarStyling.h"
#include "page/ObjectTree.h"
#include "page/SubtreeOperations.h"

#include <QGuiApplication>
#include <QtTest>
#include <climits>

namespace {

// A project with one calendar of `kind`, built for `dates` into the area from
// `origin` to the sheet's corner, as the window builds it.
struct Calendar {
    // Owns the nodes; `node` is a plain pointer into it and lives no longer than the tree. The
    // tests go on using `node` after rebuildCalendar, so a rebuild has to keep the calendar's own
    // node and replace only what is below it.
    TObjectTree tree;
    TObjectNode* node = nullptr;

    // The area is what remains of the sheet to the right of and below the origin. On Card with
    // origin (30, 20) the calendar gets 810 - 30 = 780 by 450 - 20 = 430 pixels.
    Calendar(TObjectKind kind, const CalendarDates& dates, QPoint origin, QSize sheet) {
        TObjectNode* root = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
        node = tree.appendChild(root, QStringLiteral("Календарь_1"), kind);
        CalendarLayout layout;
        layout.originX = origin.x();
        layout.originY = origin.y();
        CalendarBuild build{tree, layout, builtInCalendarNames(), node, nullptr};
        buildCalendar(build, kind, dates, sheet.width() - origin.x(), sheet.height() - origin.y());
    }
    // Walks the calendar anew on each call. The pointers belong to the tree, so the tests ask
    // again after a rebuild instead of reusing a list from before it.
    std::vector<TPageObject*> labels(CalendarRoleGroup group) const { return calendarLabels(node, group); }
};

// Sets the year alone; the other fields keep the defaults of CalendarDates. The two helpers below
// likewise fill only the fields their kinds of calendar are built from.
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

// The text a user dropped into the calendar, wherever it went.
const TObjectNode* findNote(const TObjectNode* calendar) {
    const TObjectNode* found = nullptr;
    // The walk starts at the calendar's parent, so a note that a rebuild pushed out of the
    // calendar is still found, and the check of its parent can then tell where it went. With
    // several matches the last one wins. The const_cast is there because forEachIn takes a mutable
    // node; nothing is changed.
    TObjectTree::forEachIn(const_cast<TObjectNode*>(calendar->parent()), [&](TObjectNode* n) {
        if (n->text == QStringLiteral("День рождения"))
            found = n;
    });
    return found;
}

} // namespace

// QtTest runs each private slot as a test and calls the slot with the suffix _data first to get
// its rows. Q_OBJECT in a .cpp file needs the .moc include at the end, without which the class
// does not link.
class TestCalendarLook : public QObject {
    Q_OBJECT
private slots:
    void newDatesKeepEveryRolesLook_data();
    void newDatesKeepEveryRolesLook();
    void datesShownAreReadBack_data();
    void datesShownAreReadBack();
    void deletedRoleStaysDeleted();
    void longerSpanFitsTheSameBox();
    void spanThatCannotFitChangesNothing();
    void singleDayEditsAndForeignElementsAreKept();
    void missingDayIsReported();
    void hiddenCalendarStaysHidden();
    void singleLabelMovedIsNoStretch_data();
    void singleLabelMovedIsNoStretch();
    void resizedCalendarKeepsItsBox_data();
    void resizedCalendarKeepsItsBox();
    void hostilePositionsAreRead();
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
    // Counting through the kinds works only while their values are consecutive. A kind added
    // between these two bounds gets its rows here without further work.
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::LinearYearHorizontalExtended; ++kind) {
        QTest::addRow("%d 2026 to 2027 on A4", kind)
            << kind << year(2026) << year(2027) << A4 << QPoint(1, 1);
        // The change from 366 days to 365 means that one date label has to disappear. The origin
        // (120, 80) leaves 2553 by 1810 pixels and shows whether a rebuild keeps a place other
        // than the sheet's corner.
        QTest::addRow("%d leap 2024 to 2025, landscape", kind)
            << kind << year(2024) << year(2025) << Landscape << QPoint(120, 80);
    }
    QTest::addRow("180 1999 to 2000 on a card")
        << CalendarKind::YearVertical << year(1999) << year(2000) << Card << QPoint(1, 1);
    QTest::addRow("185 2026 to 2026, nothing changes")
        << CalendarKind::LinearYearHorizontal << year(2026) << year(2026) << A4 << QPoint(1, 1);
    for (int kind = CalendarKind::MonthTableVertical; kind <= CalendarKind::MonthLineHorizontal; ++kind) {
        // February loses its 29th here, and its first day moves from a Thursday to a Saturday, so
        // the dates fall into other cells as well.
        QTest::addRow("%d February 2024 to 2025", kind)
            << kind << month(2024, 2) << month(2025, 2) << A4 << QPoint(1, 1);
        QTest::addRow("%d December 2026 to January 2027 on a card", kind)
            << kind << month(2026, 12) << month(2027, 1) << Card << QPoint(30, 20);
    }
    // Both spans hold 16 years, so the table keeps its number of entries and only the captions
    // change.
    for (int kind = CalendarKind::MultiYearVertical; kind <= CalendarKind::MultiYearHorizontal; ++kind)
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
    // Both the box and the look describe the old dates and have to be taken before the rebuild
    // overwrites them.
    const QRect box = SubtreeBounds(old.node, sheet).rect();
    const CalendarLook look = readCalendarLook(*old.node, builtInCalendarNames());
    rebuildCalendar(old.tree, old.node, look, after, builtInCalendarNames());

    Calendar expected(kind, after, origin, sheet);
    restyleCalendar(expected.node);
    // A fresh build that lies inside the old box needed no shrinking, so the rebuilt calendar has
    // to match it in full. Otherwise only the captions, colours and font names can be equal, and
    // the checks below allow a smaller size.
    if (box.contains(SubtreeBounds(expected.node, sheet).rect())) {
        QCOMPARE(described(old.node), described(expected.node));
        return;
    }
    // New dates that need more room than the old ones had take a smaller font
    // and stay in the old place; the labels are the same.
    QVERIFY(box.adjusted(-1, -1, 1, 1).contains(SubtreeBounds(old.node, sheet).rect()));
    // Labels are paired by index, which relies on a rebuild leaving them in the same tree order as
    // a fresh build. The sizes are compared first, so the loop cannot run past the shorter list.
    const auto now = old.labels(CalendarRoleGroup::All), fresh = expected.labels(CalendarRoleGroup::All);
    QCOMPARE(now.size(), fresh.size());
    for (size_t i = 0; i < now.size(); ++i) {
        QCOMPARE(now[i]->label.caption, fresh[i]->label.caption);
        QCOMPARE(now[i]->label.font.color, fresh[i]->label.font.color);
        QCOMPARE(now[i]->label.font.name, fresh[i]->label.font.name);
        QVERIFY(now[i]->label.font.size() <= fresh[i]->label.font.size());
    }
}

void TestCalendarLook::datesShownAreReadBack_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<CalendarDates>("dates");
    QTest::newRow("year") << CalendarKind::YearHorizontal << year(1905);
    QTest::newRow("linear year") << CalendarKind::LinearYearHorizontalExtended << year(9999);
    QTest::newRow("month block") << CalendarKind::MonthTableHorizontal << month(2031, 11);
    // The rows reach to both ends of the four-digit range: year 0 here and 9999 above have to come
    // back as the numbers they were built from.
    QTest::newRow("month line") << CalendarKind::MonthLineHorizontal << month(0, 5);
    QTest::newRow("multi-year") << CalendarKind::MultiYearVertical << years(1950, 1977);
}

void TestCalendarLook::datesShownAreReadBack() {
    QFETCH(int, kind);
    QFETCH(CalendarDates, dates);
    Calendar c(kind, dates, QPoint(1, 1), A4);
    const CalendarDates shown = calendarDatesShown(*c.node, builtInCalendarNames());
    // The comparisons rely on the order of the kinds: year calendars first, then months, then
    // multi-year ones. The same order decides the dates in the later tests, so a new kind has to
    // be placed within its own family.
    if (kind >= CalendarKind::MultiYearVertical) {
        QCOMPARE(shown.fromYear, dates.fromYear);
        QCOMPARE(shown.toYear, dates.toYear);
    } else {
        QCOMPARE(shown.year, dates.year);
        if (kind >= CalendarKind::MonthTableVertical)
            QCOMPARE(shown.month, dates.month);
    }
}

// A user who deleted every weekday name gets a new year without them, and the
// rest still restyled.
void TestCalendarLook::deletedRoleStaysDeleted() {
    Calendar c(CalendarKind::YearHorizontal, year(2026), QPoint(1, 1), A4);
    restyleCalendar(c.node);
    // The nodes are gathered first and removed afterwards, since removing them inside forEachIn
    // would change the tree while it is being walked.
    std::vector<TObjectNode*> names;
    TObjectTree::forEachIn(c.node, [&](TObjectNode* n) {
        // Nodes without an object have no label to delete, so they are passed over before the role
        // number is looked at.
        if (n->object && (n->stateNumber == crWorkdayName || n->stateNumber == crWeekendName))
            names.push_back(n);
    });
    QVERIFY(!names.empty());
    for (TObjectNode* n : names)
        c.tree.remove(n);

    // The look is an argument, so it is read in full before the rebuild starts. It is read after
    // the deletion, which is how the rebuild can learn that the two weekday roles are gone.
    rebuildCalendar(c.tree, c.node, readCalendarLook(*c.node, builtInCalendarNames()), year(2027),
                    builtInCalendarNames());

    // The expected calendar goes through the same steps in the same order: build, restyle, delete
    // the names. The comparison therefore also proves that the remaining labels did not move into
    // the freed space.
    Calendar expected(CalendarKind::YearHorizontal, year(2027), QPoint(1, 1), A4);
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

// A multi-year calendar over a longer span is a larger table: it takes the
// place of the old one by a smaller font, every role keeping its own look.
void TestCalendarLook::longerSpanFitsTheSameBox() {
    Calendar c(CalendarKind::MultiYearVertical, years(2000, 2015), QPoint(1, 1), Landscape);
    restyleCalendar(c.node);
    const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
    const QRect box = SubtreeBounds(c.node, Landscape).rect();
    rebuildCalendar(c.tree, c.node, look, years(1990, 2040), builtInCalendarNames());

    // The span grows from 16 years to 51. The dates are read back from the labels, so this checks
    // what the calendar shows and not what was asked for.
    QCOMPARE(calendarDatesShown(*c.node, builtInCalendarNames()).fromYear, 1990);
    QCOMPARE(calendarDatesShown(*c.node, builtInCalendarNames()).toYear, 2040);
    const QRect now = SubtreeBounds(c.node, Landscape).rect();
    // The adjusted box reaches one pixel further on each side, so a label may overstep the old
    // edge by a pixel but no more.
    QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(now),
             qPrintable(QStringLiteral("%1,%2 %3x%4 left the box %5,%6 %7x%8")
                            .arg(now.x())
                            .arg(now.y())
                            .arg(now.width())
                            .arg(now.height())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
    const CalendarLook again = readCalendarLook(*c.node, builtInCalendarNames());
    QVERIFY2(again.fontSize < look.fontSize, qPrintable(QString::number(again.fontSize)));
    // The base font size has to fall while each role's sizeDelta stays, so a title that was larger
    // than the dates by some amount is still larger by that amount. The roles of the old look are
    // the ones walked: a role lost in the rebuild fails the count check before at() could throw.
    for (const auto& [role, r] : look.roles) {
        QVERIFY2(again.roles.count(role), qPrintable(QString::number(role)));
        const RoleLook& now = again.roles.at(role);
        QCOMPARE(now.font.name, r.font.name);
        QCOMPARE(now.font.style, r.font.style);
        QCOMPARE(now.font.color, r.font.color);
        QCOMPARE(now.sizeDelta, r.sizeDelta);
    }
    // The same span a second time is the same calendar.
    const QStringList first = described(c.node);
    // Uses the look read from the shrunken calendar. If fitting shrank the font a little on each
    // pass, the second result would differ from the first.
    rebuildCalendar(c.tree, c.node, again, years(1990, 2040), builtInCalendarNames());
    QCOMPARE(described(c.node), first);
}

// A span that no font fits into the old place is refused, and the calendar stays as it was.
void TestCalendarLook::spanThatCannotFitChangesNothing() {
    // Two years on a business card leave a small box, and the 10000 years from 0 to 9999 cannot
    // fit into it at a readable or even the smallest size.
    Calendar c(CalendarKind::MultiYearHorizontal, years(2000, 2001), QPoint(1, 1), Card);
    const QStringList before = described(c.node);
    const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
    // QFAIL records the failure and returns from the test, so it is reached only when the rebuild
    // threw nothing. The message has to name the calendar, because a project may hold several.
    try {
        rebuildCalendar(c.tree, c.node, look, years(0, 9999), builtInCalendarNames());
        QFAIL("a table of ten thousand years was put into a card calendar's place");
    } catch (const ProgramError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("Календарь_1")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("не помещается")), qPrintable(e.message()));
    }
    // The refusal has to come before the tree is touched, or be undone completely: a calendar half
    // rebuilt would differ from the snapshot.
    QCOMPARE(described(c.node), before);
}

namespace {
// Finds a date by its caption and the name of the node directly above it, so it works only for
// calendars that group their dates by month. Day 1 matches the caption "1", without a leading
// zero. Returns null when the month has no such day.
TObjectNode* dateLabel(const TObjectNode* calendar, const QString& month, int day) {
    TObjectNode* found = nullptr;
    TObjectTree::forEachIn(const_cast<TObjectNode*>(calendar), [&](TObjectNode* n) {
        if (!found && n->object && (n->stateNumber == crDate || n->stateNumber == crWeekendDate) &&
            n->parent()->text == month && n->object->label.caption == QString::number(day))
            found = n;
    });
    return found;
}

// Checks the kind as well as the text, since a label node could carry the same text as the month's
// group. The first match is returned, or null.
TObjectNode* groupNamed(const TObjectNode* calendar, const QString& name) {
    TObjectNode* found = nullptr;
    TObjectTree::forEachIn(const_cast<TObjectNode*>(calendar), [&](TObjectNode* n) {
        if (!found && n->kind == Kind::Group && n->text == name)
            found = n;
    });
    return found;
}
} // namespace

// A user colours one holiday, enlarges it, hides one day, recolours a role and
// drops a note into January: the new year keeps each of them on its own day.
void TestCalendarLook::singleDayEditsAndForeignElementsAreKept() {
    const TColor green = rgbToColor(0, 160, 0), violet = rgbToColor(120, 0, 160);
    Calendar c(CalendarKind::YearVertical, year(2026), QPoint(1, 1), A4);
    // A change to a whole role, in contrast to the edits of single dates below. The look has to
    // tell the two apart: this one goes to all month names, the others to one day each.
    setFontColour(c.labels(CalendarRoleGroup::MonthNames), violet);
    TObjectNode* newYear = dateLabel(c.node, QStringLiteral("Январь"), 1);
    TObjectNode* hidden = dateLabel(c.node, QStringLiteral("Март"), 15);
    QVERIFY(newYear && hidden);
    setFontColour({newYear->object.get()}, green);
    changeFontSizes({newYear->object.get()}, 4);
    hidden->object->visible = false;
    TObjectNode* january = groupNamed(c.node, QStringLiteral("Январь"));
    auto note = std::make_unique<TObjectNode>();
    note->text = QStringLiteral("День рождения");
    note->kind = Kind::Text;
    note->stateNumber = 123456789;
    note->object = std::make_unique<TPageObject>(ObjectClass::Label);
    note->object->label.caption = note->text;
    note->object->left = 400;
    note->object->top = 300;
    // Puts the note among January's own children, at index 3, so the rebuild meets it between
    // calendar nodes. Ownership passes to the tree and `note` is empty from here on, which is why
    // the note is searched for later.
    c.tree.insert(january, 3, std::move(note));

    const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
    const RebuildReport report = rebuildCalendar(c.tree, c.node, look, year(2027), builtInCalendarNames());
    QVERIFY2(report.droppedDays.isEmpty(), qPrintable(report.message()));

    Calendar fresh(CalendarKind::YearVertical, year(2027), QPoint(1, 1), A4);
    const TObjectNode* freshNewYear = dateLabel(fresh.node, QStringLiteral("Январь"), 1);
    const TObjectNode* nowNewYear = dateLabel(c.node, QStringLiteral("Январь"), 1);
    // The labels are looked up again by month and day, because the pointers from before the
    // rebuild may no longer be valid.
    QVERIFY(nowNewYear && freshNewYear);
    QCOMPARE(nowNewYear->object->label.font.color, green);
    QCOMPARE(nowNewYear->object->label.font.size(), freshNewYear->object->label.font.size() + 4);
    QCOMPARE(dateLabel(c.node, QStringLiteral("Март"), 15)->object->visible, false);
    // Counting over all the labels shows that an edit did not spread. Had the green been taken for
    // the look of the whole date role, hundreds of labels would be green instead of one.
    int greenDates = 0, hiddenLabels = 0;
    for (const TPageObject* o : c.labels(CalendarRoleGroup::All)) {
        greenDates += o->label.font.color == green;
        hiddenLabels += !o->visible;
    }
    QCOMPARE(greenDates, 1);
    QCOMPARE(hiddenLabels, 1);
    for (const TPageObject* o : c.labels(CalendarRoleGroup::MonthNames))
        QCOMPARE(o->label.font.color, violet);
    // Every other label stands where a fresh build of the new year puts it.
    auto now = c.labels(CalendarRoleGroup::All);
    // The note stands inside the calendar and has no partner in the fresh build. Left in the list,
    // it would make the sizes unequal and shift the pairs after it by one.
    std::erase_if(now,
                  [](const TPageObject* o) { return o->label.caption == QStringLiteral("День рождения"); });
    const auto expected = fresh.labels(CalendarRoleGroup::All);
    QCOMPARE(now.size(), expected.size());
    // The enlarged 1 January is left out because its larger font gives it other bounds. The hidden
    // 15 March stays in: hiding a label must not move it.
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] != nowNewYear->object.get())
            QCOMPARE(now[i]->bounds(), expected[i]->bounds());

    const TObjectNode* kept = findNote(c.node);
    QVERIFY(kept);
    // The note has to stay under January and at the exact position it was given, neither moved nor
    // scaled with the calendar.
    QCOMPARE(kept->parent()->text, QStringLiteral("Январь"));
    QCOMPARE(kept->object->bounds().topLeft(), QPoint(400, 300));
}

// An edit of 29 February has no day to go to in a common year: it is dropped and said.
void TestCalendarLook::missingDayIsReported() {
    Calendar c(CalendarKind::YearVerticalExtended, year(2024), QPoint(1, 1), A4);
    TObjectNode* leapDay = dateLabel(c.node, QStringLiteral("Февраль"), 29);
    QVERIFY(leapDay);
    setFontColour({leapDay->object.get()}, rgbToColor(0, 160, 0));
    const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
    const RebuildReport report = rebuildCalendar(c.tree, c.node, look, year(2025), builtInCalendarNames());
    // The report counts days, so one recoloured label makes one entry, and its message names both
    // the day and the month.
    QCOMPARE(report.droppedDays.size(), 1);
    QVERIFY2(report.message().contains(QStringLiteral("29 (Февраль)")), qPrintable(report.message()));
    // No label may be green, which also rules out that the edit slipped to a neighbouring day such
    // as 28 February or 1 March.
    for (const TPageObject* o : c.labels(CalendarRoleGroup::All))
        QVERIFY(o->label.font.color != rgbToColor(0, 160, 0));
    // Back to a leap year, the day is an ordinary one again: nothing is left to report.
    const RebuildReport back =
        rebuildCalendar(c.tree, c.node, readCalendarLook(*c.node, builtInCalendarNames()), year(2028),
                        builtInCalendarNames());
    QVERIFY(back.droppedDays.isEmpty());
}

// A calendar the user hid comes back hidden.
void TestCalendarLook::hiddenCalendarStaysHidden() {
    Calendar c(CalendarKind::MonthTableHorizontal, month(2026, 5), QPoint(1, 1), A4);
    for (TPageObject* o : c.labels(CalendarRoleGroup::All))
        o->visible = false;
    rebuildCalendar(c.tree, c.node, readCalendarLook(*c.node, builtInCalendarNames()), month(2026, 6),
                    builtInCalendarNames());
    const auto labels = c.labels(CalendarRoleGroup::All);
    // Without this check a calendar that came back empty would pass, as the loop below would have
    // nothing to test.
    QVERIFY(!labels.empty());
    for (const TPageObject* o : labels)
        QVERIFY2(!o->visible, qPrintable(o->label.caption));
}

// One date moved and enlarged by hand is an edit of that date, not a stretch of
// the calendar: built again for the same dates, every label is where it was.
void TestCalendarLook::singleLabelMovedIsNoStretch_data() {
    QTest::addColumn<int>("kind");
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::MultiYearHorizontal; ++kind)
        QTest::addRow("%d", kind) << kind;
}

void TestCalendarLook::singleLabelMovedIsNoStretch() {
    QFETCH(int, kind);
    const CalendarDates dates = kind >= CalendarKind::MultiYearVertical    ? years(2000, 2015)
                                : kind >= CalendarKind::MonthTableVertical ? month(2026, 3)
                                                                           : year(2026);
    Calendar c(kind, dates, QPoint(1, 1), kind >= CalendarKind::MultiYearVertical ? Landscape : A4);
    restyleCalendar(c.node);
    // Takes the eleventh label of the group; at() throws if a kind has fewer. The 16 years and the
    // 31 days of March were chosen large enough to have one.
    TPageObject* one = c.labels(CalendarRoleGroup::Dates).at(10);
    moveLabels({one}, 7, -5);
    changeFontSizes({one}, 3);
    // Taken after the edit, so the moved and enlarged label has to return to its new place along
    // with the rest.
    const QStringList before = described(c.node);
    const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
    // A scale of 1 means that the shifted label was not averaged into the grid. Its move and its
    // new size together count as one edit; size_t(1) is there because QCOMPARE wants the same type
    // on both sides.
    QCOMPARE(look.scaleX, 1.0);
    QCOMPARE(look.scaleY, 1.0);
    QCOMPARE(look.edits.size(), size_t(1));
    rebuildCalendar(c.tree, c.node, look, dates, builtInCalendarNames());
    QCOMPARE(described(c.node), before);
}

// A calendar resized by its frame and built again for the same dates stands
// where it stood, label by label within a pixel; for other dates it stays in
// the same box.
void TestCalendarLook::resizedCalendarKeepsItsBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    // One pair enlarges both directions, one shrinks both unevenly, and one stretches the height
    // alone, which would expose a width and height that are mixed up.
    const std::pair<double, double> scales[] = {{1.3, 1.2}, {0.7, 0.9}, {1.0, 1.25}};
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::MultiYearHorizontal; ++kind)
        for (const auto& [sx, sy] : scales)
            QTest::addRow("%d at %.2f x %.2f", kind, sx, sy) << kind << sx << sy;
}

void TestCalendarLook::resizedCalendarKeepsItsBox() {
    QFETCH(int, kind);
    QFETCH(double, sx);
    QFETCH(double, sy);
    const bool multiYear = kind >= CalendarKind::MultiYearVertical;
    const CalendarDates dates = multiYear                                  ? years(2000, 2015)
                                : kind >= CalendarKind::MonthTableVertical ? month(2026, 3)
                                                                           : year(2026);
    // The other dates ask for no larger table: 11 years against 16, and two months that both have
    // 31 days and begin on a Sunday.
    const CalendarDates other = multiYear                                  ? years(2010, 2020)
                                : kind >= CalendarKind::MonthTableVertical ? month(2027, 8)
                                                                           : year(2027);
    // Room on the sheet for the larger scale.
    const QSize sheet(Landscape.width() * 2, Landscape.height() * 2);
    Calendar c(kind, dates, QPoint(1, 1), multiYear ? Landscape : A4);
    const QRect before = SubtreeBounds(c.node, sheet).rect();
    // The top left corner stays and the size is cut to whole pixels: a width of 1001 at 1.3
    // becomes 1301.
    FitSubtreeToFrame(c.node,
                      QRect(before.topLeft(), QSize(int(before.width() * sx), int(before.height() * sy))),
                      before, sheet);
    // The box is measured from the labels after the fit, since rounding may leave them slightly
    // off the frame that was asked for.
    const QRect box = SubtreeBounds(c.node, sheet).rect();
    std::vector<QRect> places;
    for (const TPageObject* o : c.labels(CalendarRoleGroup::All))
        places.push_back(o->bounds());

    // A refusal here would be a failure, and catching it puts the calendar's own message into the
    // test report.
    try {
        rebuildCalendar(c.tree, c.node, readCalendarLook(*c.node, builtInCalendarNames()), dates,
                        builtInCalendarNames());
    } catch (const ProgramError& e) {
        QFAIL(qPrintable(e.message()));
    }
    const auto labels = c.labels(CalendarRoleGroup::All);
    QCOMPARE(labels.size(), places.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        // Sizes have to be exact, while positions may be off by one pixel. A wrong scale would
        // show in the size first.
        QCOMPARE(labels[i]->bounds().size(), places[i].size());
        const QPoint off = labels[i]->bounds().topLeft() - places[i].topLeft();
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                 qPrintable(QStringLiteral("«%1» moved by %2,%3")
                                .arg(labels[i]->label.caption)
                                .arg(off.x())
                                .arg(off.y())));
    }
    const QRect same = SubtreeBounds(c.node, sheet).rect();
    QVERIFY(std::abs(same.left() - box.left()) <= 1 && std::abs(same.top() - box.top()) <= 1);
    QVERIFY(std::abs(same.right() - box.right()) <= 1 && std::abs(same.bottom() - box.bottom()) <= 1);

    // This look comes from the calendar already rebuilt once, so any error in reading the scale
    // would add up over the two rounds.
    try {
        rebuildCalendar(c.tree, c.node, readCalendarLook(*c.node, builtInCalendarNames()), other,
                        builtInCalendarNames());
    } catch (const ProgramError& e) {
        QFAIL(qPrintable(e.message()));
    }
    // The other dates may fill less than the old box, so the calendar only has to lie within it.
    QVERIFY(box.adjusted(-1, -1, 1, 1).contains(SubtreeBounds(c.node, sheet).rect()));
}

// Positions from a hostile file, far apart at the ends of the integers, are
// read without overflow: the calendar is refused or read, never undefined.
void TestCalendarLook::hostilePositionsAreRead() {
    // The distance from INT_MIN to INT_MAX is 4294967295, about twice what an int can hold, so a
    // plain int subtraction of two such positions would overflow, which is undefined in C++.
    Calendar c(CalendarKind::MonthTableVertical, month(2026, 3), QPoint(1, 1), A4);
    const auto dates = c.labels(CalendarRoleGroup::Dates);
    QVERIFY(dates.size() > 4);
    dates[0]->left = INT_MIN;
    dates[1]->left = INT_MAX;
    dates[2]->top = INT_MIN;
    dates[3]->top = INT_MAX;
    // Either outcome passes. If the calendar is refused, the error has to be a ProgramError that
    // names it; another exception would fail the test.
    try {
        const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
        rebuildCalendar(c.tree, c.node, look, month(2026, 4), builtInCalendarNames());
    } catch (const ProgramError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("Календарь_1")), qPrintable(e.message()));
    }
    // Holds for both outcomes: a refused calendar keeps its old labels and a rebuilt one has new
    // ones.
    QVERIFY(!c.labels(CalendarRoleGroup::All).empty());
}

// A calendar whose frame was stretched has its labels spread apart and its
// fonts kept. Its grid is measured from the spread dates, and the same dates
// built again keep every label's size and stay within a quarter cell of it:
// exactly, where the spread is a grid of its own.
void TestCalendarLook::spreadCalendarKeepsItsPlaces_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<CalendarDates>("dates");
    QTest::newRow("year") << CalendarKind::YearHorizontal << year(2026);
    QTest::newRow("vertical linear year") << CalendarKind::LinearYearVerticalExtended << year(2026);
    QTest::newRow("month block") << CalendarKind::MonthTableVertical << month(2026, 7);
}

void TestCalendarLook::spreadCalendarKeepsItsPlaces() {
    QFETCH(int, kind);
    QFETCH(CalendarDates, dates);
    Calendar c(kind, dates, QPoint(1, 1), A4);
    restyleCalendar(c.node);
    const QRect before = SubtreeBounds(c.node, A4).rect();
    // Multiplying before dividing keeps the fraction: a width of 1001 gives 6006 / 5 = 1201,
    // whereas 6 / 5 on its own would be 1 in integers.
    FitSubtreeToFrame(c.node,
                      QRect(before.topLeft(), QSize(before.width() * 6 / 5, before.height() * 11 / 10)),
                      before, A4);
    std::vector<QRect> places;
    for (TPageObject* o : c.labels(CalendarRoleGroup::All))
        places.push_back(o->bounds());

    const CalendarLook look = readCalendarLook(*c.node, builtInCalendarNames());
    rebuildCalendar(c.tree, c.node, look, dates, builtInCalendarNames());
    const auto labels = c.labels(CalendarRoleGroup::All);
    QCOMPARE(labels.size(), places.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->bounds().size(), places[i].size());
        const QPoint off = labels[i]->bounds().topLeft() - places[i].topLeft();
        // The tolerance comes from the grid the look measured: with cells 40 pixels wide a label
        // may be up to 10 pixels off. It has to be that look, because the rebuild placed the
        // labels by it.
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
    // The roles are cast because the column was declared as int and QtTest insists on the exact
    // type that was declared.
    QTest::newRow("year without its title")
        << CalendarKind::YearHorizontalExtended << int(crTitle) << QStringLiteral("в его заголовке нет года");
    QTest::newRow("month without its dates")
        << CalendarKind::MonthTableHorizontal << int(crDate) << QStringLiteral("сетка клеток");
    // In a multi-year calendar the years carry the role crMonthName, so deleting that role removes
    // the years themselves.
    QTest::newRow("multi-year without its years") << CalendarKind::MultiYearHorizontal << int(crMonthName)
                                                  << QStringLiteral("не осталось ни одного года");
}

void TestCalendarLook::unreadableCalendarIsRefused() {
    QFETCH(int, kind);
    QFETCH(int, deletedRole);
    QFETCH(QString, why);
    // month(2026, 3) also serves the year calendar, as it carries the year that kind needs.
    Calendar c(kind, kind >= CalendarKind::MultiYearVertical ? years(2000, 2010) : month(2026, 3),
               QPoint(1, 1), A4);
    std::vector<TObjectNode*> gone;
    TObjectTree::forEachIn(c.node, [&](TObjectNode* n) {
        // Asking for crDate removes the weekend dates too. If they stayed, the calendar would
        // still have dates from which a grid might be measured.
        if (n->object &&
            (n->stateNumber == deletedRole || (deletedRole == crDate && n->stateNumber == crWeekendDate)))
            gone.push_back(n);
    });
    for (TObjectNode* n : gone)
        c.tree.remove(n);
    try {
        // Reading alone has to refuse the calendar, so a caller learns of the problem before any
        // rebuild begins. The expected text tells the three reasons apart.
        readCalendarLook(*c.node, builtInCalendarNames());
        QFAIL("the calendar was read");
    } catch (const ProgramError& e) {
        QVERIFY2(e.message().contains(why), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("Календарь_1")), qPrintable(e.message()));
    }
}

// Qt's font handling needs a QGuiApplication, so it is created before the tests run. qExec returns
// the number of failed tests, which makes the exit code zero only on success.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TestCalendarLook t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_calendarlook.moc"
