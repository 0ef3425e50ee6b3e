#include "CalendarMarks.h"

#include "CalendarTables.h"

namespace {

int dayOfYear(int year, int month, int day) {
    int n = day;
    for (int m = 1; m < month; ++m)
        n += GregorianDaysInMonth(year, m);
    return n;
}

int daysInYear(int year) {
    return GregorianDaysInMonth(year, 2) == 29 ? 366 : 365;
}

// 1 = Monday … 7 = Sunday.
int weekdayOf(int year, int month, int day) {
    return (GregorianFirstWeekday(year, month) - 1 + day - 1) % 7 + 1;
}

// A year has 53 ISO weeks when it begins on a Thursday, or on a Wednesday in a leap year.
int isoWeeksIn(int year) {
    const int jan1 = GregorianFirstWeekday(year, 1);
    return jan1 == 4 || (jan1 == 3 && daysInYear(year) == 366) ? 53 : 52;
}

} // namespace

bool isPublicHoliday(int month, int day) {
    switch (month) {
    case 1:
        return day >= 1 && day <= 8;
    case 2:
        return day == 23;
    case 3:
        return day == 8;
    case 5:
        return day == 1 || day == 9;
    case 6:
        return day == 12;
    case 11:
        return day == 4;
    default:
        return false;
    }
}

std::optional<DayMark> CalendarMarks::markOf(int year, int month, int day) const {
    // A later line of the file overrides an earlier one for the same day.
    for (auto it = days.rbegin(); it != days.rend(); ++it)
        if (it->month == month && it->day == day && (it->everyYear ? year >= it->year : year == it->year))
            return it->mark;
    if (holidays && isPublicHoliday(month, day))
        return DayMark::DayOff;
    return std::nullopt;
}

int isoWeekNumber(int year, int month, int day) {
    const int week = (dayOfYear(year, month, day) - weekdayOf(year, month, day) + 10) / 7;
    if (week < 1)
        return isoWeeksIn(year - 1);
    if (week > isoWeeksIn(year))
        return 1;
    return week;
}
