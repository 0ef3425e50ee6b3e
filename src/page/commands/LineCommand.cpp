// Raised and sunken lines, frames and platforms.
#include "app/App.h"

void App::LineCommand(int code) {
    switch (code) {
    case 4:
        LoadObject();
        break;
    default:
        break;
    }
}

void App::ChangeLineKind(TObjectKind kind, const QString& text) {
    (void)kind;
    (void)text;
}
