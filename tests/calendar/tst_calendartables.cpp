/*
 * Checks the perpetual-calendar tables from three sides. Fixed samples pin the texts and the
 * year-to-index folding, a sweep compares the Gregorian functions with std::chrono, and a last
 * group checks the rows of the multi-year table. Two sources of month entries run through it:
 * MonthEntry reads the repeating 28-year tables, while GregorianMonthEntry must follow the real
 * calendar. The two are required to agree from 1901 to 2099, and outside those years each has its
 * own expected values. Entries are three characters, the weekday of the 1st (A or 1 for Monday, G
 * or 7 for Sunday) followed by the number of days.
 */
#include "calendar/CalendarTables.h"

#include <QtTest>
#include <algorithm>
#include <chrono>
#include <vector>

// The perpetual-calendar tables, the cycle index and the Gregorian entries
// the calendars are drawn from.
class TestCalendarTables : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills a table
    // first, and the test then runs once per row. The column names and types there must match the
    // QFETCH calls, or the fetch fails at run time.
    void cycleIndex_data();
    void cycleIndex();
    void givenTexts_data();
    void givenTexts();
    void tableShape();
    void letterAndDigitAgree();
    void derivedEntries_data();
    void derivedEntries();
    void monthEntry_data();
    void monthEntry();
    void names();
    void loadingTwiceChangesNothing();
    void gregorianAgreesWithChrono();
    void gregorianEqualsCycleWithin1901To2099();
    void gregorianOutsideTheCycle_data();
    void gregorianOutsideTheCycle();
    void longestSpan_data();
    void longestSpan();
    void multiYearTableIsRightForEveryYear_data();
    void multiYearTableIsRightForEveryYear();
    void multiYearTableKeepsTheCycleWhereItHolds();
};

void TestCalendarTables::cycleIndex_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("index");
    QTest::newRow("2000") << 2000 << 0;
    QTest::newRow("2015") << 2015 << 15;
    QTest::newRow("2016") << 2016 << 16;
    // Years before 2000 are the delicate ones, because % in C++ keeps the sign of the dividend.
    // 1999 - 2000 is -1, which has to come out as 27.
    QTest::newRow("1999") << 1999 << 27;
    QTest::newRow("2027") << 2027 << 27;
    QTest::newRow("2028") << 2028 << 0;
    QTest::newRow("2100") << 2100 << 16;
    // 1900 - 2000 = -100, and adding 4 * 28 = 112 gives 12.
    QTest::newRow("1900") << 1900 << 12;
    QTest::newRow("0") << 0 << 16;
    QTest::newRow("9999") << 9999 << 19;
    QTest::newRow("-16") << -16 << 0;
    // -17 - 2000 = -2017, one less than -72 * 28 = -2016, so the index wraps to 27 while -16 lands
    // exactly on 0.
    QTest::newRow("-17 folds into the cycle") << -17 << 27;
}

void TestCalendarTables::cycleIndex() {
    QFETCH(int, year);
    QFETCH(int, index);
    QCOMPARE(CalendarYearIndex(year), index);
}

void TestCalendarTables::givenTexts_data() {
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("text");
    // The entries stand in index order, so the first is for 2000: F31, a January of 31 days
    // starting on a Saturday.
    QTest::newRow("January, letters") << true << 1
                                      << "F31 A31 B31 C31 D31 F31 G31 A31 B31 D31 E31 F31 G31 B31 C31 D31 "
                                         "E31 G31 A31 B31 C31 E31 F31 G31 A31 "
                                         "C31 D31 E31";
    QTest::newRow("February, letters") << true << 2
                                       << "B29 D28 E28 F28 G29 B28 C28 D28 E29 G28 A28 B28 C29 E28 F28 G28 "
                                          "A29 C28 D28 E28 F29 A28 B28 C28 D29 "
                                          "F28 G28 A28";
    QTest::newRow("January, digits") << false << 1
                                     << "631 131 231 331 431 631 731 131 231 431 531 631 731 231 331 431 531 "
                                        "731 131 231 331 531 631 731 131 "
                                        "331 431 531";
}

void TestCalendarTables::givenTexts() {
    QFETCH(bool, letters);
    QFETCH(int, month);
    QFETCH(QString, text);
    const CalendarNames& n = builtInCalendarNames();
    // The month number is used as the array index directly, so January is element 1 and not
    // element 0.
    QCOMPARE((letters ? n.monthLetterTable : n.monthDigitTable)[static_cast<size_t>(month)], text);
}

void TestCalendarTables::tableShape() {
    const CalendarNames& n = builtInCalendarNames();
    for (int m = 1; m <= 12; ++m)
        for (const MonthTable* t : {&n.monthLetterTable, &n.monthDigitTable}) {
            const QString& text = (*t)[static_cast<size_t>(m)];
            // 28 entries of 3 characters and 27 separating spaces make 84 + 27 = 111, which also
            // rules out a trailing space.
            QCOMPARE(text.size(), 111);
            // Entry k starts at character 4 * k, so the space before it is at 4 * k - 1: entry 1
            // starts at 4 and its space is at 3.
            for (int k = 1; k < 28; ++k)
                QCOMPARE(text.at(4 * k - 1), QLatin1Char(' '));
        }
}

void TestCalendarTables::letterAndDigitAgree() {
    const CalendarNames& n = builtInCalendarNames();
    for (int m = 1; m <= 12; ++m) {
        QString converted = n.monthLetterTable[static_cast<size_t>(m)];
        // Only A to G are replaced. The day counts and spaces stay, so F31 becomes 631 and the
        // whole text can be compared at once.
        for (QChar& c : converted)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('G'))
                c = QChar(u'1' + (c.unicode() - u'A'));
        QCOMPARE(converted, n.monthDigitTable[static_cast<size_t>(m)]);
    }
}

// Entry 15 (2015) month by month, and 2100's March drawn from the cycle.
void TestCalendarTables::derivedEntries_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("2015") << 2015 << QStringList{"D31", "G28", "G31", "C30", "E31", "A30",
                                                 "C31", "F31", "B30", "D31", "G30", "B31"};
}

void TestCalendarTables::derivedEntries() {
    QFETCH(int, year);
    QFETCH(QStringList, entries);
    // Months count from 1 but the list counts from 0, hence m - 1.
    for (int m = 1; m <= 12; ++m)
        QCOMPARE(MonthEntry(builtInCalendarNames().monthLetterTable, m, year), entries.at(m - 1));
}

void TestCalendarTables::monthEntry_data() {
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("entry");
    QTest::newRow("2000 January") << true << 1 << 2000 << "F31";
    QTest::newRow("2000 February") << true << 2 << 2000 << "B29";
    QTest::newRow("2028 is entry 0 again") << true << 2 << 2028 << "B29";
    QTest::newRow("2027 February") << true << 2 << 2027 << "A28";
    QTest::newRow("0 like 2016") << false << 2 << 0 << "129";
    QTest::newRow("9999 like 2019") << false << 1 << 9999 << "231";
    // MonthEntry knows nothing of the century rule. 2100 has index 16, a leap year in the cycle,
    // so the expected entry has 29 days although the real February has 28.
    QTest::newRow("2100 from the cycle: 29 February") << true << 2 << 2100 << "A29";
    // Follows from the row above: a February of 29 days from a Monday puts 1 March on a Tuesday,
    // one day later than in the real 2100.
    QTest::newRow("2100 from the cycle: 1 March a Tuesday") << true << 3 << 2100 << "B31";
    QTest::newRow("2010 February") << false << 2 << 2010 << "128";
}

void TestCalendarTables::monthEntry() {
    QFETCH(bool, letters);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, entry);
    const CalendarNames& n = builtInCalendarNames();
    QCOMPARE(MonthEntry(letters ? n.monthLetterTable : n.monthDigitTable, month, year), entry);
}

void TestCalendarTables::names() {
    const CalendarNames& n = builtInCalendarNames();
    QCOMPARE(n.weekdayNames[1], QStringLiteral("Пн"));
    QCOMPARE(n.weekdayNames[6], QStringLiteral("Сб"));
    QCOMPARE(n.weekdayNames[7], QStringLiteral("Вс"));
    QCOMPARE(n.monthNames[1], QStringLiteral("Январь"));
    QCOMPARE(n.monthNames[5], QStringLiteral("Май"));
    QCOMPARE(n.monthNames[12], QStringLiteral("Декабрь"));
    // Elements 13 to 19 continue the twelve months with seven lettered names, A at 13 and G at 19.
    QCOMPARE(n.monthNames[13], QStringLiteral("Месяц A"));
    QCOMPARE(n.monthNames[19], QStringLiteral("Месяц G"));
    // Five letters and a space come first, so the letter is at position 6.
    QCOMPARE(n.monthNames[19].at(6), QLatin1Char('G')); // a Latin letter
}

void TestCalendarTables::loadingTwiceChangesNothing() {
    CalendarNames names;
    LoadCalendarTables(names);
    // The copy has to be taken between the two loads. A second load that appended to the texts
    // instead of replacing them would then show as a difference.
    const CalendarNames first = names;
    LoadCalendarTables(names);
    QCOMPARE(names.monthLetterTable, first.monthLetterTable);
    QCOMPARE(names.monthDigitTable, first.monthDigitTable);
    QCOMPARE(names.monthNames, first.monthNames);
    QCOMPARE(names.weekdayNames, first.weekdayNames);
    QCOMPARE(names.monthNames[2], QStringLiteral("Февраль"));
}

// The weekday of the 1st and the length of every month against the C++ calendar types.
void TestCalendarTables::gregorianAgreesWithChrono() {
    using namespace std::chrono;
    for (int y = 0; y <= 9999; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month_day first{year{y}, month{m}, day{1}};
            // iso_encoding counts Monday as 1 and Sunday as 7, as the tables do; c_encoding would
            // give Sunday as 0.
            const int wd = static_cast<int>(std::chrono::weekday{sys_days{first}}.iso_encoding());
            const int days =
                static_cast<int>(unsigned(year_month_day_last{year{y}, month_day_last{month{m}}}.day()));
            const int mm = static_cast<int>(m);
            // Plain comparisons with QFAIL build the message only on failure, which matters over
            // 120,000 months, and they name the month that failed.
            if (GregorianFirstWeekday(y, mm) != wd || GregorianDaysInMonth(y, mm) != days)
                QFAIL(qPrintable(QStringLiteral("%1-%2").arg(y).arg(m)));
            const QString digit = GregorianMonthEntry(EntryForm::Digit, mm, y);
            const QString letter = GregorianMonthEntry(EntryForm::Letter, mm, y);
            // Weekday 6 gives the letter A + 6 - 1 = F, so a 31-day month starting on a Saturday
            // must read 631 and F31.
            if (digit != QString::number(wd) + QString::number(days) ||
                letter != QChar(u'A' + wd - 1) + QString::number(days))
                QFAIL(qPrintable(QStringLiteral("%1-%2: %3 %4").arg(y).arg(m).arg(digit, letter)));
            // Reads the entry back into its two numbers, so writing and reading are held to the
            // same format: 631 must give 6 and 31.
            if (entryWeekday(digit) != wd || entryDays(digit) != days)
                QFAIL(qPrintable(QStringLiteral("reading %1").arg(digit)));
        }
    }
}

void TestCalendarTables::gregorianEqualsCycleWithin1901To2099() {
    const CalendarNames& n = builtInCalendarNames();
    // The bounds lie just inside 1900 and 2100, which are not leap years. 2000 is one, being
    // divisible by 400, so every fourth year between them is a leap year and the 28-year cycle
    // holds.
    for (int y = 1901; y <= 2099; ++y)
        for (int m = 1; m <= 12; ++m) {
            QCOMPARE(GregorianMonthEntry(EntryForm::Letter, m, y), MonthEntry(n.monthLetterTable, m, y));
            QCOMPARE(GregorianMonthEntry(EntryForm::Digit, m, y), MonthEntry(n.monthDigitTable, m, y));
        }
}

// Where the cycle goes wrong, the calendars must not.
void TestCalendarTables::gregorianOutsideTheCycle_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("entry");
    // The cycle gives A29 here: the starting weekday is the same and only the length differs.
    QTest::newRow("2100 February has 28 days") << 2100 << 2 << "A28";
    QTest::newRow("2100 January starts on a Friday") << 2100 << 1 << "E31";
    QTest::newRow("1900 January starts on a Monday") << 1900 << 1 << "A31";
    // The cycle gives C29 for index 12, so both the weekday and the length differ.
    QTest::newRow("1900 February has 28 days") << 1900 << 2 << "D28";
    QTest::newRow("2000 is a leap year") << 2000 << 2 << "B29";
    // Same entry as 2000, because the Gregorian calendar repeats after 400 years, a whole number
    // of weeks. The cycle has A29 at index 16, right in length but not in weekday.
    QTest::newRow("year 0 is a leap year") << 0 << 2 << "B29";
}

void TestCalendarTables::gregorianOutsideTheCycle() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, entry);
    QCOMPARE(GregorianMonthEntry(EntryForm::Letter, month, year), entry);
}

namespace {
// A month as the letter table writes it, from the C++ calendar types: "G31".
QString independentLetterEntry(int y, int m) {
    using namespace std::chrono;
    const year_month ym{year{y}, month{unsigned(m)}};
    // Computed without the project's own Gregorian functions, so a mistake in them cannot hide one
    // in the multi-year table.
    const int wd = int(weekday{sys_days{ym / 1}}.iso_encoding());
    const int days = int(unsigned((ym / last).day()));
    return QChar(u'A' + wd - 1) + QString::number(days);
}
} // namespace

void TestCalendarTables::multiYearTableIsRightForEveryYear_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("rows");
    QTest::newRow("0–9999") << 0 << 9999 << 28;
    QTest::newRow("1600–1800, across 1700 and 1800") << 1600 << 1800 << 28;
    // Fewer than 28 years give one row per year: 1890 to 1910 is 21 years and 21 rows.
    QTest::newRow("1890–1910, one column across 1900") << 1890 << 1910 << 21;
    QTest::newRow("1900–1999, from a year without 29 February") << 1900 << 1999 << 28;
    QTest::newRow("2090–2130, across 2100") << 2090 << 2130 << 28;
    QTest::newRow("2000–2027, one column") << 2000 << 2027 << 28;
    QTest::newRow("9999 alone") << 9999 << 9999 << 1;
}

// Every letter entry of every row is right for every year listed in the row,
// and every year of the span is listed exactly once, in order within its row.
void TestCalendarTables::multiYearTableIsRightForEveryYear() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, rows);
    const MultiYearTable table = multiYearTable(from, to);
    QCOMPARE(int(table.rows.size()), rows);
    // One counter per year, both ends included, with year y at y - from.
    std::vector<int> seen(size_t(to - from + 1), 0);
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const MultiYearRow& row = table.rows[r];
        // Equal neighbours pass as sorted; a year listed twice is caught by the counters below.
        QVERIFY(std::is_sorted(row.years.begin(), row.years.end()));
        for (int y : row.years) {
            // QVERIFY leaves the test on failure, so a year outside the span never reaches the
            // counter index on the next line.
            QVERIFY(y >= from && y <= to);
            ++seen[size_t(y - from)];
            for (int m = 1; m <= 12; ++m)
                if (row.letterEntry(m) != independentLetterEntry(y, m))
                    QFAIL(qPrintable(QStringLiteral("row %1, year %2, month %3: %4, not %5")
                                         .arg(r)
                                         .arg(y)
                                         .arg(m)
                                         .arg(row.letterEntry(m), independentLetterEntry(y, m))));
        }
    }
    // A count of 0 means a year was left out, and 2 or more means it was repeated, in one row or
    // across several.
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i] != 1)
            QFAIL(qPrintable(QStringLiteral("%1 is listed %2 times").arg(from + int(i)).arg(seen[i])));
    // The 28 rows of a wide span share its years about evenly: no row holds
    // twice as many as a span divided among the rows would give it.
    if (to - from >= 28) {
        size_t most = 0;
        for (const MultiYearRow& row : table.rows)
            most = std::max(most, row.years.size());
        // The division is in whole numbers. For 1600 to 1800, 201 years give 402 / 28 = 14, plus
        // 2, so no row may hold more than 16.
        QVERIFY2(most <= size_t(2 * (to - from + 1) / 28 + 2), qPrintable(QString::number(most)));
    }
}

// Where every fourth year is a leap year among the years shown, the table is
// the 28-year cycle itself: row r holds from + r, from + r + 28, …
void TestCalendarTables::multiYearTableKeepsTheCycleWhereItHolds() {
    // 1600 is a leap year by the 400 rule and 1700 is kept out, so the third span has no break in
    // the cycle either.
    for (const auto& [from, to] : {std::pair{1901, 2099}, std::pair{2000, 2015}, std::pair{1600, 1699}}) {
        const MultiYearTable table = multiYearTable(from, to);
        for (size_t r = 0; r < table.rows.size(); ++r) {
            std::vector<int> expected;
            // For 1901 to 2099, row 0 expects 1901, 1929 and so on up to 2097. For 2000 to 2015
            // each row expects a single year.
            for (int y = from + int(r); y <= to; y += 28)
                expected.push_back(y);
            QCOMPARE(table.rows[r].years, expected);
        }
    }
}

void TestCalendarTables::longestSpan_data() {
    QTest::addColumn<int>("year");
    // The expected spans equal the largest sum, over the year's months, of the weekdays before the
    // 1st in a Monday-first week and the days of the month. March 2015 is G31: 6 + 31 = 37.
    QTest::addColumn<int>("span");
    // 2015: August starts on a Saturday and has 31 days.
    QTest::newRow("2015") << 2015 << 37;
    // 2014: no 31-day month starts on a Saturday or Sunday, no 30-day month on a Sunday.
    QTest::newRow("2014") << 2014 << 36;
    // June starts on a Sunday with 30 days, 6 + 30 = 36, and March on a Saturday with 31, 5 + 31 =
    // 36.
    QTest::newRow("2025") << 2025 << 36;
}

void TestCalendarTables::longestSpan() {
    QFETCH(int, year);
    QFETCH(int, span);
    QCOMPARE(LongestYearSpan(year), span);
}

// Runs on a QCoreApplication, so no display is needed; a test that creates widgets would need
// QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestCalendarTables)
#include "tst_calendartables.moc"
