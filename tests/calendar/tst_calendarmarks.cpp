#include "CalendarLookSupport.h"
#include "base/ProgramError.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "calendar/DaysFile.h"
#include "page/ObjectTree.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <map>
#include <set>

// Holidays, days from a file and ISO week numbers on the calendars, checked
// against dates computed here with the C++ calendar types.
class TestCalendarMarks : public QObject {
    Q_OBJECT

private slots:
    void holidaysAreDaysOff_data();
    void holidaysAreDaysOff();
    void withoutMarksNothingChanges();
    void weekNumbersAreIso_data();
    void weekNumbersAreIso();
    void isoWeekAtTheTurnOfTheYear();
    void textDays();
    void iCalendarDays();
    void productionCalendarDays();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void rebuildKeepsTheMarksAndTheirLook();
};

namespace {

using namespace std::chrono;

// The public holidays as a list of their own: month, day.
const std::set<std::pair<int, int>> Holidays = {{1, 1}, {1, 2},  {1, 3}, {1, 4}, {1, 5}, {1, 6},  {1, 7},
                                                {1, 8}, {2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}};

bool weekend(int y, int m, int d) {
    const unsigned wd = weekday{sys_days{year{y} / month{unsigned(m)} / day{unsigned(d)}}}.iso_encoding();
    return wd >= 6;
}

int isoWeek(int y, int m, int d) {
    const sys_days date{year{y} / month{unsigned(m)} / day{unsigned(d)}};
    const int wd = int(weekday{date}.iso_encoding());
    const sys_days thursday = date + days{4 - wd};
    const year_month_day t{thursday};
    return int((thursday - sys_days{t.year() / January / 1}).count()) / 7 + 1;
}

int monthOf(const QString& name) {
    for (int m = 1; m <= 12; ++m)
        if (builtInCalendarNames().monthNames[size_t(m)] == name)
            return m;
    return 0;
}

struct Built {
    TObjectTree tree;
    CalendarLayout layout;
    TObjectNode* calendar = nullptr;
};

std::unique_ptr<Built> build(TObjectKind kind, const CalendarDates& dates, const CalendarMarks* marks) {
    auto b = std::make_unique<Built>();
    TObjectNode* root = b->tree.setRoot(QStringLiteral("Проект"), Kind::Project);
    b->calendar = b->tree.appendChild(root, QStringLiteral("Календарь_1"), kind);
    CalendarBuild cb{b->tree, b->layout, builtInCalendarNames(), b->calendar, nullptr};
    cb.marks = marks;
    buildCalendar(cb, kind, dates, 945, 1336);
    return b;
}

// Each date label with its month (from its group) and day.
struct DateLabel {
    int month, day, role;
    const TObjectNode* node;
};
std::vector<DateLabel> dateLabels(const TObjectNode* calendar) {
    std::vector<DateLabel> out;
    TObjectTree::forEachIn(const_cast<TObjectNode*>(calendar), [&](TObjectNode* n) {
        if (n->object &&
            (n->stateNumber == crDate || n->stateNumber == crWeekendDate || n->stateNumber == crMarkedDate))
            out.push_back({monthOf(n->parent()->text), n->text.toInt(), n->stateNumber, n});
    });
    return out;
}

std::map<std::pair<int, int>, int> rolesByDay(const TObjectNode* calendar) {
    std::map<std::pair<int, int>, int> out;
    for (const DateLabel& d : dateLabels(calendar))
        out[{d.month, d.day}] = d.role;
    return out;
}

CalendarDates datesOf(TObjectKind kind, int year, int month) {
    CalendarDates d;
    d.year = year;
    d.month = isOneMonthCalendar(kind) ? month : 1;
    return d;
}

} // namespace

void TestCalendarMarks::holidaysAreDaysOff_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month"); // of a one-month kind
    for (const CalendarKindRow& row : calendarKinds()) {
        if (isMultiYearCalendar(row.kind))
            continue;
        for (int year : {2026, 2027})
            for (int month : isOneMonthCalendar(row.kind) ? std::vector<int>{1, 5, 11} : std::vector<int>{1})
                QTest::addRow("%d, %d-%02d", row.kind, year, month) << int(row.kind) << year << month;
    }
}

// Exactly the listed holidays and every Saturday and Sunday are days off; every other date is a weekday.
void TestCalendarMarks::holidaysAreDaysOff() {
    QFETCH(int, kind);
    QFETCH(int, year);
    QFETCH(int, month);
    CalendarMarks marks;
    marks.holidays = true;
    const auto b = build(kind, datesOf(kind, year, month), &marks);
    const std::vector<DateLabel> dates = dateLabels(b->calendar);
    int expectedCount = 0;
    for (int m = 1; m <= 12; ++m)
        if (!isOneMonthCalendar(kind) || m == month)
            expectedCount += int(unsigned(
                year_month_day_last{std::chrono::year{year}, month_day_last{std::chrono::month(unsigned(m))}}
                    .day()));
    QCOMPARE(int(dates.size()), expectedCount);
    for (const DateLabel& d : dates) {
        const bool off = Holidays.count({d.month, d.day}) || weekend(year, d.month, d.day);
        if (d.role != (off ? crWeekendDate : crDate))
            QFAIL(qPrintable(QStringLiteral("%1.%2: role %3").arg(d.day).arg(d.month).arg(d.role)));
        QCOMPARE(d.node->object->label.font.color, off ? WeekendColor : WorkdayColor);
    }
}

// A calendar built with every switch off is the calendar built without any, label for label.
void TestCalendarMarks::withoutMarksNothingChanges() {
    const CalendarMarks none;
    for (const CalendarKindRow& row : calendarKinds()) {
        CalendarDates dates = datesOf(row.kind, 2027, 1);
        dates.fromYear = 1990;
        dates.toYear = 2030;
        const auto without = build(row.kind, dates, nullptr);
        const auto off = build(row.kind, dates, &none);
        QCOMPARE(described(off->calendar), described(without->calendar));
    }
    // 7 January 2027 is a Thursday: a weekday unless the holidays are on.
    const auto plain =
        build(CalendarKind::YearVertical, datesOf(CalendarKind::YearVertical, 2027, 1), nullptr);
    QCOMPARE(rolesByDay(plain->calendar).at({1, 7}), int(crDate));
}

void TestCalendarMarks::weekNumbersAreIso_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    for (int kind : {CalendarKind::YearVertical, CalendarKind::YearHorizontal,
                     CalendarKind::YearVerticalExtended, CalendarKind::YearHorizontalExtended,
                     CalendarKind::MonthTableVertical, CalendarKind::MonthTableHorizontal})
        for (int year : {2020, 2021, 2026, 2027})
            for (int month : isOneMonthCalendar(kind) ? std::vector<int>{1, 12} : std::vector<int>{1})
                QTest::addRow("%d, %d-%02d", kind, year, month) << kind << year << month;
}

// Every week-number label is the ISO week of the dates of its week (its row,
// or its column when weekdays run down), and each week of a month has one.
void TestCalendarMarks::weekNumbersAreIso() {
    QFETCH(int, kind);
    QFETCH(int, year);
    QFETCH(int, month);
    CalendarMarks marks;
    marks.weekNumbers = true;
    const auto b = build(kind, datesOf(kind, year, month), &marks);
    const bool vertical = calendarOrientation(kind) == CalendarOrientation::Vertical;
    const int shift = b->layout.cellWidth / 5; // a one-character label stands this far right
    auto line = [&](const TPageObject& o) {
        return vertical ? o.left - (o.label.caption.size() == 1 ? shift : 0) : o.top;
    };
    std::map<const TObjectNode*, std::vector<const TObjectNode*>> weeksOfMonth;
    TObjectTree::forEachIn(b->calendar, [&](TObjectNode* n) {
        if (n->stateNumber == crWeekNumber)
            weeksOfMonth[n->parent()].push_back(n);
    });
    QVERIFY(!weeksOfMonth.empty());
    int checkedDates = 0;
    for (const auto& [group, weeks] : weeksOfMonth) {
        const int m = monthOf(group->text);
        QVERIFY(m > 0);
        for (const TObjectNode* w : weeks) {
            int inWeek = 0;
            for (const DateLabel& d : dateLabels(group)) {
                if (line(*d.node->object) != line(*w->object))
                    continue;
                ++inWeek;
                if (w->text.toInt() != isoWeek(year, m, d.day))
                    QFAIL(qPrintable(QStringLiteral("%1.%2.%3 in week %4, not %5")
                                         .arg(d.day)
                                         .arg(m)
                                         .arg(year)
                                         .arg(isoWeek(year, m, d.day))
                                         .arg(w->text)));
            }
            QVERIFY2(inWeek >= 1 && inWeek <= 7, qPrintable(w->text));
            checkedDates += inWeek;
        }
        QCOMPARE(checkedDates, int(unsigned(year_month_day_last{
                                   std::chrono::year{year}, month_day_last{std::chrono::month(unsigned(m))}}
                                                .day())));
        checkedDates = 0;
    }
    QCOMPARE(int(weeksOfMonth.size()), isOneMonthCalendar(kind) ? 1 : 12);
}

void TestCalendarMarks::isoWeekAtTheTurnOfTheYear() {
    QCOMPARE(isoWeekNumber(2024, 12, 31), 1);
    QCOMPARE(isoWeekNumber(2021, 1, 3), 53);
    QCOMPARE(isoWeekNumber(2020, 12, 31), 53);
    QCOMPARE(isoWeekNumber(2027, 1, 1), 53);
    QCOMPARE(isoWeekNumber(2027, 1, 4), 1);
    // Every day of 1900 … 2100 and of the years 0 and 9999 against the computation here.
    for (int y : {0, 9999})
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= GregorianDaysInMonth(y, m); ++d)
                if (isoWeekNumber(y, m, d) != isoWeek(y, m, d))
                    QFAIL(qPrintable(QStringLiteral("%1-%2-%3").arg(y).arg(m).arg(d)));
    for (int y = 1900; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= GregorianDaysInMonth(y, m); ++d)
                if (isoWeekNumber(y, m, d) != isoWeek(y, m, d))
                    QFAIL(qPrintable(QStringLiteral("%1-%2-%3").arg(y).arg(m).arg(d)));
}

// A text file: days of one year, days of every year, and a bad line told by its number.
void TestCalendarMarks::textDays() {
    const QByteArray text = "# семья\n"
                            "09.03.2027 Концерт\n"
                            "14.06 день рождения Маши\n"
                            "13.11.2027 рабочий\n"
                            "31.02.2027 выходной\n"
                            "10.05.2027 выходной\n"
                            "\n"
                            "завтра праздник\n";
    const DaysFile file = parseDaysFile(text);
    QCOMPARE(file.problems.size(), 2);
    QVERIFY2(file.problems[0].startsWith(QStringLiteral("строка 5:")), qPrintable(file.problems[0]));
    QVERIFY2(file.problems[1].startsWith(QStringLiteral("строка 8:")), qPrintable(file.problems[1]));
    CalendarMarks marks;
    marks.days = file.days;
    const auto b = build(CalendarKind::YearVertical, datesOf(CalendarKind::YearVertical, 2027, 1), &marks);
    const auto roles = rolesByDay(b->calendar);
    QCOMPARE(roles.at({3, 9}), int(crMarkedDate));
    QCOMPARE(roles.at({6, 14}), int(crMarkedDate));
    QCOMPARE(roles.at({11, 13}), int(crDate)); // a Saturday worked
    QCOMPARE(roles.at({5, 10}), int(crWeekendDate));
    QCOMPARE(roles.at({3, 10}), int(crDate));
    // The birthday comes back every year; the concert does not.
    const auto next = build(CalendarKind::YearVertical, datesOf(CalendarKind::YearVertical, 2028, 1), &marks);
    QCOMPARE(rolesByDay(next->calendar).at({6, 14}), int(crMarkedDate));
    QCOMPARE(rolesByDay(next->calendar).at({3, 9}), int(crDate));
}

// An iCalendar file read by libical: a one-day event, a yearly birthday, a
// working Saturday by its summary, a day off by its categories, an event of
// two days, and an event without a date told by the line where it begins.
void TestCalendarMarks::iCalendarDays() {
    const QByteArray ics = "BEGIN:VCALENDAR\r\n"
                           "VERSION:2.0\r\n"
                           "PRODID:-//test//RU\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:1\r\n"
                           "DTSTART;VALUE=DATE:20270309\r\n"
                           "DTEND;VALUE=DATE:20270310\r\n"
                           "SUMMARY:Концерт\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:2\r\n"
                           "DTSTART;VALUE=DATE:19900614\r\n"
                           "RRULE:FREQ=YEARLY\r\n"
                           "SUMMARY:День рождения\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:3\r\n"
                           "DTSTART;VALUE=DATE:20271113\r\n"
                           "SUMMARY:Рабочий день\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:4\r\n"
                           "DTSTART;VALUE=DATE:20270510\r\n"
                           "SUMMARY:Перенос\r\n"
                           "CATEGORIES:выходной\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:5\r\n"
                           "DTSTART;VALUE=DATE:20270820\r\n"
                           "DTEND;VALUE=DATE:20270822\r\n"
                           "SUMMARY:Поход\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:6\r\n"
                           "SUMMARY:без даты\r\n"
                           "END:VEVENT\r\n"
                           "END:VCALENDAR\r\n";
    QCOMPARE(daysFileForm(ics), DaysFileForm::ICalendar);
    const DaysFile file = parseDaysFile(ics);
    QCOMPARE(file.problems.size(), 1);
    QVERIFY2(file.problems[0].startsWith(QStringLiteral("строка 33:")), qPrintable(file.problems[0]));
    CalendarMarks marks;
    marks.days = file.days;
    const auto b =
        build(CalendarKind::YearHorizontal, datesOf(CalendarKind::YearHorizontal, 2027, 1), &marks);
    const auto roles = rolesByDay(b->calendar);
    QCOMPARE(roles.at({3, 9}), int(crMarkedDate));
    QCOMPARE(roles.at({3, 10}), int(crDate)); // the end is the day after
    QCOMPARE(roles.at({6, 14}), int(crMarkedDate));
    QCOMPARE(roles.at({11, 13}), int(crDate));
    QCOMPARE(roles.at({5, 10}), int(crWeekendDate));
    QCOMPARE(roles.at({8, 20}), int(crMarkedDate));
    QCOMPARE(roles.at({8, 21}), int(crMarkedDate));
    QCOMPARE(roles.at({8, 22}), int(crWeekendDate)); // a Sunday, after the event
    // Before the year of birth there is no birthday.
    const auto before =
        build(CalendarKind::YearHorizontal, datesOf(CalendarKind::YearHorizontal, 1989, 1), &marks);
    QCOMPARE(rolesByDay(before->calendar).at({6, 14}), int(weekend(1989, 6, 14) ? crWeekendDate : crDate));
}

// A production calendar of 2027 in the data set's form: days off, working
// Saturdays and shortened days; a day that is no date is told by its line.
void TestCalendarMarks::productionCalendarDays() {
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<calendar year=\"2027\" lang=\"ru\" date=\"2026.09.01\" country=\"ru\">\n"
                           "  <holidays>\n"
                           "    <holiday id=\"1\" title=\"Новогодние каникулы\"/>\n"
                           "  </holidays>\n"
                           "  <days>\n"
                           "    <day d=\"01.01\" t=\"1\" h=\"1\"/>\n"
                           "    <day d=\"02.20\" t=\"3\"/>\n"
                           "    <day d=\"02.22\" t=\"1\" f=\"02.20\"/>\n"
                           "    <day d=\"04.30\" t=\"2\"/>\n"
                           "    <day d=\"13.45\" t=\"1\"/>\n"
                           "    <day d=\"06.11\" t=\"2\"/>\n"
                           "  </days>\n"
                           "</calendar>\n";
    QCOMPARE(daysFileForm(xml), DaysFileForm::ProductionCalendar);
    const DaysFile file = parseDaysFile(xml);
    QVERIFY2(file.problems.size() == 1, qPrintable(file.problems.join(QLatin1Char('\n'))));
    QVERIFY2(file.problems[0].startsWith(QStringLiteral("строка 11:")), qPrintable(file.problems[0]));
    QCOMPARE(int(file.days.size()), 5);
    CalendarMarks marks;
    marks.days = file.days;
    const auto b =
        build(CalendarKind::LinearYearVertical, datesOf(CalendarKind::LinearYearVertical, 2027, 1), &marks);
    const auto roles = rolesByDay(b->calendar);
    QCOMPARE(roles.at({1, 1}), int(crWeekendDate));
    QCOMPARE(roles.at({2, 20}), int(crDate));        // a Saturday worked
    QCOMPARE(roles.at({2, 22}), int(crWeekendDate)); // a Monday off
    QCOMPARE(roles.at({4, 30}), int(crMarkedDate));  // shortened
    QCOMPARE(roles.at({6, 11}), int(crMarkedDate));
    QCOMPARE(roles.at({1, 4}), int(crDate)); // a Monday the file does not name
    // The file is of 2027 alone.
    const auto next =
        build(CalendarKind::LinearYearVertical, datesOf(CalendarKind::LinearYearVertical, 2028, 1), &marks);
    QCOMPARE(rolesByDay(next->calendar).at({4, 30}), int(crWeekendDate)); // a Sunday in 2028
}

void TestCalendarMarks::badFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing but bad lines") << QByteArray("завтра\n32.01.2027 выходной\n") << "строка 2";
    QTest::newRow("XML without a year")
        << QByteArray("<calendar><days><day d=\"01.01\" t=\"1\"/></days></calendar>") << "нет года";
    QTest::newRow("empty") << QByteArray() << "нет ни одного дня";
}

// A file with no day in it changes no calendar: it is refused with the reason.
void TestCalendarMarks::badFilesAreRefused() {
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("дни.txt"));
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    try {
        readDaysFile(name);
        QFAIL("not refused");
    } catch (const ProgramError& e) {
        QVERIFY2(e.message().contains(said), qPrintable(e.message()));
    }
    try {
        readDaysFile(dir.filePath(QStringLiteral("нет такого.ics")));
        QFAIL("a missing file read");
    } catch (const ProgramError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("не открывается")), qPrintable(e.message()));
    }
}

// A calendar with holidays, marked days and week numbers, restyled, then
// built for the next year: the switches stay, and each role keeps its look.
void TestCalendarMarks::rebuildKeepsTheMarksAndTheirLook() {
    const DaysFile file = parseDaysFile("14.06 день рождения\n09.03.2027 концерт\n10.05.2027 выходной\n");
    CalendarMarks marks;
    marks.holidays = true;
    marks.weekNumbers = true;
    marks.days = file.days;
    const auto b = build(CalendarKind::YearVertical, datesOf(CalendarKind::YearVertical, 2027, 1), &marks);
    restyleCalendar(b->calendar);
    const TColor marked = rgbToColor(0, 0, 200), weeks = rgbToColor(90, 90, 0);
    setFontColour(calendarLabels(b->calendar, CalendarRoleGroup::MarkedDays), marked);
    setFontColour(calendarLabels(b->calendar, CalendarRoleGroup::WeekNumbers), weeks);
    changeFontSizes(calendarLabels(b->calendar, CalendarRoleGroup::WeekNumbers), -2);

    const CalendarLook look = readCalendarLook(*b->calendar, builtInCalendarNames());
    QVERIFY(look.marks.holidays);
    QVERIFY(look.marks.weekNumbers);
    QVERIFY(look.edits.empty());
    QCOMPARE(int(look.marks.days.size()), 3); // as the calendar shows them: days of 2027
    for (const MarkedDay& d : look.marks.days)
        QCOMPARE(d.year, 2027);
    // Built for 2027 again, it is the same calendar.
    const QStringList before = described(b->calendar);
    rebuildCalendar(b->tree, b->calendar, look, look.dates, builtInCalendarNames());
    QCOMPARE(described(b->calendar), before);

    // For 2028, with the file given again (as the input panel and --days give it).
    CalendarLook withFile = look;
    withFile.marks.days = file.days;
    CalendarDates next = look.dates;
    next.year = 2028;
    rebuildCalendar(b->tree, b->calendar, withFile, next, builtInCalendarNames());

    const std::vector<DateLabel> dates = dateLabels(b->calendar);
    QCOMPARE(int(dates.size()), 366);
    const TObjectNode* weekendSample = nullptr;
    for (const DateLabel& d : dates) {
        const bool off = Holidays.count({d.month, d.day}) || weekend(2028, d.month, d.day);
        const int expected = d.month == 6 && d.day == 14 ? crMarkedDate : off ? crWeekendDate : crDate;
        if (d.role != expected)
            QFAIL(qPrintable(QStringLiteral("%1.%2.2028: role %3").arg(d.day).arg(d.month).arg(d.role)));
        if (d.month == 6 && d.day == 14)
            QCOMPARE(d.node->object->label.font.color, marked);
        if (d.month == 1 && d.day == 7) // a Friday in 2028, a holiday
            weekendSample = d.node;
    }
    QVERIFY(weekendSample);
    QCOMPARE(weekendSample->object->label.font.color, rgbToColor(200, 100, 0)); // the weekend's own colour
    const auto weekLabels = calendarLabels(b->calendar, CalendarRoleGroup::WeekNumbers);
    QVERIFY(weekLabels.size() >= 12 * 4);
    for (const TPageObject* w : weekLabels)
        QCOMPARE(w->label.font.color, weeks);
    // Read again, the new calendar has the same switches and no label of its own look.
    const CalendarLook again = readCalendarLook(*b->calendar, builtInCalendarNames());
    QVERIFY(again.marks.holidays);
    QVERIFY(again.marks.weekNumbers);
    QVERIFY(again.edits.empty());
}

QTEST_MAIN(TestCalendarMarks)
#include "tst_calendarmarks.moc"
