// Pictures: creating, opening and editing them.
#include "app/App.h"

void App::ImageCommand(int code) {
    (void)code; // no code is handled yet
}
