#pragma once

#include <QString>
#include <array>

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

// A multi-year calendar gives each year of a row of its letter table the
// row's entries, and the years of a row lie 28 years apart. That holds only
// while no year without 29 February, whose number ends in 00 (1700, 1800,
// 1900, 2100 …; not 1600, 2000), lies among the years shown, or while the
// table has a single column (at most 28 years). The last year one table from
// `fromYear` on shows correctly (at most 9999):
int WidestMultiYearTableEnd(int fromYear);
// Empty when the years fromYear … toYear fit one table; otherwise the
// message that says why not and names the widest span from fromYear.
QString multiYearSpanError(int fromYear, int toYear);

// Weekday (1 … 7) and number of days read from a digit entry such as "731".
int entryWeekday(const QString& digitEntry);
int entryDays(const QString& digitEntry);

// The number of weekday cells a linear year calendar needs: the largest
// weekday-of-the-1st − 1 + days over the twelve months (at most 37).
int LongestYearSpan(int year);
