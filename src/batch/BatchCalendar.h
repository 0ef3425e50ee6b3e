#pragma once

#include <QStringList>

// `morvantile calendar …` without a window; returns the exit code.
int runCalendarCommand(const QStringList& arguments);
