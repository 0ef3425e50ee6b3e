// Filled shapes: creating, opening and restyling them.
#include "app/App.h"

void App::ShapeCommand(int code) {
    (void)code; // no code is handled yet
}

void App::ChangeShapeKind(TObjectKind kind, const QString& caption) {
    (void)kind;
    (void)caption;
}
