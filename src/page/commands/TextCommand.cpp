// Text objects: creating, opening and editing them.
#include "app/App.h"

void App::TextCommand(int code) {
    (void)code; // no code is handled yet
}
