// Calendars: the input panel, the build and the styling commands.
#include "app/App.h"

void App::CalendarCommand(int code) {
    (void)code; // no code is handled yet
}

void App::ShowCalendarInput() {}
