#include "SubtreeTransfer.h"

TObjectNode* placeSubtree(TObjectTree& tree, Subtree subtree, SubtreePlace place, TObjectNode* at) {
    TObjectNode* stored = subtree.tree ? subtree.tree->root() : nullptr;
    if (!at || !stored || (place == SubtreePlace::AsSibling && !at->parent()))
        return nullptr;
    if (place == SubtreePlace::AsSibling)
        TObjectTree::forEachIn(stored, [](TObjectNode* n) {
            if (n->object)
                n->object->setBounds(n->object->bounds().translated(10, 10));
        });

    TObjectNode* first = at;
    if (place != SubtreePlace::IntoNode) {
        TObjectNode* parent = place == SubtreePlace::AsChild ? at : at->parent();
        first = tree.appendChild(parent, stored->text, stored->kind);
    }
    tree.setKind(first, stored->kind);
    tree.setText(first, stored->text);
    first->stateNumber = stored->stateNumber;
    if (stored->object)
        first->object = std::move(stored->object);
    while (stored->hasChildren()) {
        std::unique_ptr<TObjectNode> member = subtree.tree->take(stored->firstChild());
        tree.insert(first, first->childCount(), std::move(member));
    }
    return first;
}
