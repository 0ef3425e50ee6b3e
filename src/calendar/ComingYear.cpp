/*
 * Only months 10 to 12 move on a year: 2026-10-01 gives 2027.
 */
#include "ComingYear.h"

int comingCalendarYear(const QDate& today) {
    return today.month() >= 10 ? today.year() + 1 : today.year();
}
