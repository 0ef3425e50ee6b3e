#pragma once

#include <QString>
#include <optional>
#include <vector>

// What a day shows besides its weekday: a day off (as a Sunday), a working
// day (a Saturday worked after a transfer shows as a weekday), a shortened
// pre-holiday working day or any other date the user marked.
enum class DayMark { DayOff, WorkingDay, Shortened, Marked };

// One date from a days file: a day of one year, or the same day of every year
// from `year` on (a birthday).
struct MarkedDay {
    int year = 0;
    int month = 1;
    int day = 1;
    bool everyYear = false;
    DayMark mark = DayMark::Marked;
    QString caption; // what the file says of the day, when it says more than its kind

    bool operator==(const MarkedDay&) const = default;
};

// What a calendar shows besides Saturdays and Sundays. All off: the calendar
// of old, label for label.
struct CalendarMarks {
    bool holidays = false;    // the public holidays are days off
    bool weekNumbers = false; // ISO week numbers beside each month
    std::vector<MarkedDay> days;

    bool any() const { return holidays || weekNumbers || !days.empty(); }
    // The mark of a date: a day of the file first, then a public holiday.
    std::optional<DayMark> markOf(int year, int month, int day) const;
    bool operator==(const CalendarMarks&) const = default;
};

// The non-working public holidays of the Russian Federation: 1–6 and 8
// January, 7 January, 23 February, 8 March, 1 May, 9 May, 12 June, 4 November.
bool isPublicHoliday(int month, int day);

// The ISO 8601 week of a date: weeks run Monday to Sunday, and week 1 holds
// the year's first Thursday (31 December 2024 is in week 1 of 2025). Any
// year 0 … 9999, proleptic Gregorian.
int isoWeekNumber(int year, int month, int day);

// What the user chose for the calendars to be built: the two switches and a
// file of days (empty: none). The window remembers it in the preferences.
struct CalendarMarksChoice {
    bool holidays = false;
    bool weekNumbers = false;
    QString daysFile;

    bool operator==(const CalendarMarksChoice&) const = default;
};
