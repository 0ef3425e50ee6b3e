// Raised and sunken lines, frames and platforms.
#include "app/App.h"

void App::LineCommand(int code) {
    (void)code; // no code is handled yet
}

void App::ChangeLineKind(TObjectKind kind, const QString& text) {
    (void)kind;
    (void)text;
}
