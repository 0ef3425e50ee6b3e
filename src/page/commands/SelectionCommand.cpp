// The selection frame and placement mode.
#include "app/App.h"

void App::SelectionCommand(int code, int x, int y) {
    (void)x;
    (void)y;
    switch (code) {
    case 0: // the current edit ends
        HideObjectPanels();
        HintCommand(13);
        break;
    default:
        break; // the frame itself is not built yet
    }
}

void App::PlacementCommand(int code) {
    (void)code; // placement by a click on the sheet is not built yet
}

bool App::placementActive() const {
    return false;
}
