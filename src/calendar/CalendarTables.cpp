/*
 * Works out which weekday each month begins on and how many days it has, in two ways. The month
 * tables hold ready texts for a 28-year cycle in which every fourth year is a leap year, looked up
 * through CalendarYearIndex; the Gregorian functions calculate from the year itself. The two agree
 * for 1901 to 2099 and can differ outside, as in February 1900. Both write an entry as one weekday
 * sign and a two-digit day count, which entryWeekday and entryDays take apart again.
 * multiYearTable groups years that share the same calendar.
 */
#include "CalendarTables.h"

#include <algorithm>

namespace {

constexpr int CycleYears = 28;
// Days of January and of March … December; February is looked up separately.
constexpr int MonthDays[13] = {0, 31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The month texts follow from two facts per entry: the weekday of 1 January
// (counted from Monday = 0) and whether February has 29 days.
int cycleJanuaryWeekday(int k) {
    // Each year moves 1 January on by one weekday, and (k + 3) / 4 adds one for each leap year
    // already passed. Year 0 gives 5, a Saturday, and year 1 gives 7 % 7 = 0, a Monday, as in 2000
    // and 2001.
    return (5 + k + (k + 3) / 4) % 7;
}

QString monthText(int month, bool letters) {
    QString text;
    // Each entry takes three characters and a space, except that the last has no space. MonthEntry
    // relies on this fixed step of four.
    text.reserve(CycleYears * 4 - 1);
    for (int k = 0; k < CycleYears; ++k) {
        const int february = k % 4 == 0 ? 29 : 28;
        int weekday = cycleJanuaryWeekday(k);
        for (int m = 1; m < month; ++m)
            weekday = (weekday + (m == 2 ? february : MonthDays[m])) % 7;
        const int days = month == 2 ? february : MonthDays[month];
        if (k > 0)
            text += QLatin1Char(' ');
        text += QChar(letters ? u'A' + weekday : u'1' + weekday);
        text += QString::number(days);
    }
    return text;
}

bool isGregorianLeap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

CalendarNames makeNames() {
    CalendarNames n;
    for (int m = 1; m <= 12; ++m) {
        // The name and month arrays are counted from 1, and element 0 is not filled here.
        n.monthLetterTable[static_cast<size_t>(m)] = monthText(m, true);
        n.monthDigitTable[static_cast<size_t>(m)] = monthText(m, false);
    }
    const char16_t* const weekdays[] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};
    for (size_t i = 0; i < 7; ++i)
        n.weekdayNames[i + 1] = QString::fromUtf16(weekdays[i]);
    const char16_t* const months[] = {u"Январь", u"Февраль", u"Март",     u"Апрель",  u"Май",    u"Июнь",
                                      u"Июль",   u"Август",  u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь"};
    for (size_t i = 0; i < 12; ++i)
        n.monthNames[i + 1] = QString::fromUtf16(months[i]);
    // Elements 13 to 19 follow the twelve months and end in the letters A to G.
    for (size_t i = 0; i < 7; ++i)
        n.monthNames[13 + i] = QStringLiteral("Месяц ") + QChar(u'A' + static_cast<char16_t>(i));
    return n;
}

} // namespace

const CalendarNames& builtInCalendarNames() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const CalendarNames names = makeNames();
    return names;
}

void LoadCalendarTables(CalendarNames& names) {
    names = builtInCalendarNames();
}

int CalendarYearIndex(int year) {
    // Integer division truncates towards zero, as the cycle formula's truncated real
    // division does; a negative year (never accepted by the inputs) is folded into 0 … 27.
    const int index = (year + 16) - CycleYears * ((year + 16) / CycleYears);
    return index < 0 ? index + CycleYears : index;
}

QString MonthEntry(const MonthTable& table, int month, int year) {
    if (month < 1 || month > 12)
        return QString();
    // Year 2024 has index 24, so the three characters from position 96 are taken: A31 or 131 for
    // January.
    return table[static_cast<size_t>(month)].mid(4 * CalendarYearIndex(year), 3);
}

int GregorianDaysInMonth(int year, int month) {
    if (month == 2)
        return isGregorianLeap(year) ? 29 : 28;
    // A month outside 1 to 12 is read as the nearest valid one.
    return MonthDays[std::clamp(month, 1, 12)];
}

int GregorianFirstWeekday(int year, int month) {
    // Sakamoto's rule; 400 Gregorian years are exactly 20871 weeks, so shifting
    // the year by 400 keeps the weekday and keeps the divisions non-negative.
    static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = year + 400;
    // January and February count with the year before, so that the leap day comes last. January
    // 2024 uses y = 2423: 2423 + 605 - 24 + 6 + 0 + 1 = 3011, and 3011 % 7 = 1, a Monday.
    if (month < 3)
        --y;
    const int sundayBased = (y + y / 4 - y / 100 + y / 400 + offsets[std::clamp(month, 1, 12) - 1] + 1) % 7;
    return sundayBased == 0 ? 7 : sundayBased; // 1 = Monday … 7 = Sunday
}

QString GregorianMonthEntry(EntryForm form, int month, int year) {
    const int weekday = GregorianFirstWeekday(year, month);
    const char16_t first = form == EntryForm::Letter ? u'A' + weekday - 1 : u'0' + weekday;
    return QChar(first) + QString::number(GregorianDaysInMonth(year, month));
}

// Only the row's two facts are used, so the text holds for every year in the row. With january1 =
// 1 in a leap year, March gives (0 + 31 + 29) % 7 = 4, hence E31.
QString MultiYearRow::letterEntry(int month) const {
    int weekday = january1 - 1; // from Monday = 0
    for (int m = 1; m < month; ++m)
        weekday = (weekday + (m == 2 ? (leap ? 29 : 28) : MonthDays[m])) % 7;
    const int days = month == 2 ? (leap ? 29 : 28) : MonthDays[std::clamp(month, 1, 12)];
    return QChar(u'A' + weekday) + QString::number(days);
}

MultiYearTable multiYearTable(int fromYear, int toYear) {
    MultiYearTable table;
    if (toYear < fromYear)
        return table;
    auto pairOf = [](int year) { return std::pair{GregorianFirstWeekday(year, 1), isGregorianLeap(year)}; };
    // Up to 28 years get a row each, in order, even when two of them have the same calendar.
    if (toYear - fromYear < CycleYears) {
        for (int y = fromYear; y <= toYear; ++y)
            table.rows.push_back(MultiYearRow{pairOf(y).first, pairOf(y).second, {y}});
        return table;
    }
    // The rows of a 28-year cycle from fromYear, in which every fourth year is a leap year.
    int january1 = GregorianFirstWeekday(fromYear, 1);
    for (int r = 0; r < CycleYears; ++r) {
        const bool leap = (fromYear + r) % 4 == 0;
        table.rows.push_back(MultiYearRow{january1, leap, {}});
        // A leap year moves the next 1 January by two weekdays: after Saturday (6) comes (5 + 2) %
        // 7 + 1 = 1, Monday.
        january1 = (january1 - 1 + (leap ? 2 : 1)) % 7 + 1;
    }
    for (int y = fromYear; y <= toYear; ++y) {
        const auto [january1Of, leapOf] = pairOf(y);
        auto fits = [&, j = january1Of, l = leapOf](const MultiYearRow& row) {
            return row.january1 == j && row.leap == l;
        };
        MultiYearRow* at = &table.rows[static_cast<size_t>((y - fromYear) % CycleYears)];
        if (!fits(*at)) {
            at = nullptr;
            // A century year without a leap day breaks the cycle, so the year goes to the matching
            // row with the fewest years, the first one on a tie. From 2000, the year 2100 falls on
            // the leap row of 2016 and moves to that of 2021. A match always exists, as the 28
            // rows cover all seven weekdays for both leap and common years.
            for (MultiYearRow& row : table.rows)
                if (fits(row) && (!at || row.years.size() < at->years.size()))
                    at = &row;
        }
        at->years.push_back(y);
    }
    return table;
}

int entryWeekday(const QString& digitEntry) {
    // An empty entry, or one that starts with a letter, reads as Monday; entryDays gives 0 for an
    // empty one.
    return digitEntry.isEmpty() ? 1 : std::clamp(digitEntry.at(0).digitValue(), 1, 7);
}

int entryDays(const QString& digitEntry) {
    return std::clamp(digitEntry.mid(1, 2).toInt(), 0, 31);
}

int LongestYearSpan(int year) {
    int longest = 0;
    for (int m = 1; m <= 12; ++m)
        longest = std::max(longest, GregorianFirstWeekday(year, m) - 1 + GregorianDaysInMonth(year, m));
    return longest;
}
