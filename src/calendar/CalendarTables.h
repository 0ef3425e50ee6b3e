#pragma once

#include <QString>
#include <array>
#include <vector>

// The perpetual calendar of 28 years and the names the calendars show.
//
// Each month text holds 28 entries of 3 characters separated by one blank:
// entry k describes the year 2000 + k (and every year 28 years away from it)
// with the weekday of the 1st (a letter A = Monday … G = Sunday, or a digit
// 1 … 7) followed by the number of days of the month.

// A month text by month, 1 = January … 12 = December (index 0 is unused).
using MonthTable = std::array<QString, 13>;

struct CalendarNames {
    MonthTable monthLetterTable;
    MonthTable monthDigitTable;
    std::array<QString, 8> weekdayNames; // 1 = "Пн" … 7 = "Вс"
    // 1 … 12 the months, 13 … 19 "Месяц A" … "Месяц G", the month templates of
    // the multi-year calendar (template X is a month whose 1st falls on weekday X).
    std::array<QString, 20> monthNames;
};

// Assigns the 24 month texts and the 7 + 19 names; running it again changes nothing.
void LoadCalendarTables(CalendarNames& names);
// The tables as LoadCalendarTables() assigns them, made once for the whole run.
const CalendarNames& builtInCalendarNames();

// The entry number of `year` in the 28-year cycle: (year + 16) mod 28 for every
// year from 0 on; 2000 → 0, 2016 → 16, 1999 → 27.
int CalendarYearIndex(int year);

// The 3-character entry of `month` of `year` in a month table, as the cycle gives it.
QString MonthEntry(const MonthTable& table, int month, int year);

// The cycle repeats every 28 years only while every fourth year is a leap
// year, which the Gregorian calendar keeps from 1901 to 2099 alone. The
// calendars are therefore drawn from these entries: the same 3-character form,
// computed from the proleptic Gregorian calendar for any year 0 … 9999. For
// 1901 … 2099 they equal the table entries.
enum class EntryForm { Letter, Digit };
QString GregorianMonthEntry(EntryForm form, int month, int year);

// Weekday of the 1st (1 = Monday … 7 = Sunday) and the number of days of a month, Gregorian.
int GregorianFirstWeekday(int year, int month);
int GregorianDaysInMonth(int year, int month);

// A multi-year calendar reads a year across one row of its letter table.
// Up to 28 years each year has a row of its own. A wider span has 28 rows
// holding every pair of "weekday of 1 January" and "leap or not" of a
// 28-year cycle (each non-leap pair three times, each leap pair once); a
// year stands in the row it has in that cycle when the row's pair is its
// own, and otherwise in the row of its pair that holds the fewest years so
// far. Any span of 0 … 9999 is one table, and across a year without
// 29 February (1700, 1800, 1900, 2100 …) a row holds years at other
// intervals than 28.
struct MultiYearRow {
    int january1 = 1; // weekday of 1 January, 1 = Monday … 7 = Sunday
    bool leap = false;
    std::vector<int> years; // in order

    // The 3-character letter entry of `month` for the years of the row, as "G31".
    QString letterEntry(int month) const;
};
struct MultiYearTable {
    std::vector<MultiYearRow> rows; // at most 28; empty when toYear < fromYear
};
MultiYearTable multiYearTable(int fromYear, int toYear);

// Weekday (1 … 7) and number of days read from a digit entry such as "731".
int entryWeekday(const QString& digitEntry);
int entryDays(const QString& digitEntry);

// The number of weekday cells a linear year calendar needs: the largest
// weekday-of-the-1st − 1 + days over the twelve months (at most 37).
int LongestYearSpan(int year);
