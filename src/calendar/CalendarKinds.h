#pragma once

#include "page/KindItem.h"

#include <QString>
#include <span>

// The fourteen calendar kinds (180–193) with the captions their menu shows and
// that new calendars are named after, grouped by the submenu that holds them.
std::span<const KindItem> calendarKinds();

// The caption of calendar kind `kind`; empty for a kind that is not a calendar.
QString calendarKindCaption(int kind);
