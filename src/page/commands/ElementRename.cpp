// Renaming an element: from the name editor of the project and group panel,
// or in the element tree.
#include "page/ObjectNames.h"
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"

#include <QGroupBox>

void PageEditor::RenameOpenElement(const QString& name) {
    // The open element, or the selected one while nothing is open.
    RenameElement(m_openNode ? m_openNode : document().tree().selected(), name);
}

void PageEditor::RenameElement(TObjectNode* node, const QString& name) {
    if (!node)
        return;
    document().tree().setText(node, elementName(name));
    // An object's panel is captioned with its name, as the tree shows it.
    if (node != m_openNode || !isVisualKind(node->kind))
        return;
    for (QGroupBox* box : m_host.kindPanels())
        if (box->isVisible())
            box->setTitle(node->text);
}
