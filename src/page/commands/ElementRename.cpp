// Renaming an element: from the name editor of the project and group panel,
// or in the element tree.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/ObjectNames.h"

#include <QGroupBox>

void App::RenameOpenElement(const QString& name) {
    // The open element, or the selected one while nothing is open.
    RenameElement(edit.openNode ? edit.openNode : document().tree().selected(), name);
}

void App::RenameElement(TObjectNode* node, const QString& name) {
    if (!node)
        return;
    document().tree().setText(node, elementName(name));
    // An object's panel is captioned with its name, as the tree shows it.
    if (node != edit.openNode || !isVisualKind(node->kind))
        return;
    for (const QString& panelName : form1().kindPanelNames())
        if (QGroupBox* box = form1().kindPanel(panelName); box && box->isVisible())
            box->setTitle(node->text);
}
