// Groups: creating, opening and editing them.
#include "app/App.h"

void App::GroupCommand(int code) {
    (void)code; // no code is handled yet
}
