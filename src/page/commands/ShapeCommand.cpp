// Filled shapes: creating, opening and restyling them.
#include "app/App.h"

void App::ShapeCommand(int code) {
    switch (code) {
    case 4:
        LoadObject();
        break;
    default:
        break;
    }
}

void App::ChangeShapeKind(TObjectKind kind, const QString& caption) {
    (void)kind;
    (void)caption;
}
