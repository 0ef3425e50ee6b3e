// Renaming an element from the name editor of the project and group panel.
#include "app/App.h"

void App::RenameOpenElement(const QString& name) {
    // The open element, or the selected one while nothing is open.
    document().tree().setText(edit.openNode ? edit.openNode : document().tree().selected(), name);
}
