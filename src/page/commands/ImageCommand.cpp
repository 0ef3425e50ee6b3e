// Pictures: creating, opening and editing them.
#include "app/App.h"

void App::ImageCommand(int code) {
    switch (code) {
    case 4:
        LoadObject();
        break;
    default:
        break;
    }
}
