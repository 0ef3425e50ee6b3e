#pragma once

#include <QDate>

// The year a new calendar is most likely wanted for on `today`: the current
// one until September, the next one from October on.
int comingCalendarYear(const QDate& today);
