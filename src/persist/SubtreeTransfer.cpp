/*
 * Moves a detached subtree into a live tree: the first record's values go onto a target node, then
 * its object and children are handed over without being copied.
 */
#include "SubtreeTransfer.h"

#include <vector>

TObjectNode* placeSubtree(TObjectTree& tree, Subtree subtree, SubtreePlace place, TObjectNode* at) {
    TObjectNode* stored = subtree.tree ? subtree.tree->root() : nullptr;
    // Checked before anything changes, so a null result leaves `tree` as it was.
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
    // With IntoNode, a record without an object leaves the one `at` already has.
    if (stored->object)
        first->object = std::move(stored->object);
    // Taken from the back and appended in order: each step costs the same
    // however many members there are.
    std::vector<std::unique_ptr<TObjectNode>> members;
    members.reserve(static_cast<size_t>(stored->childCount()));
    while (stored->hasChildren())
        members.push_back(subtree.tree->take(stored->lastChild()));
    // Children A, B, C were taken as C, B, A; walking backwards restores their order, after any
    // children `first` already had.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        tree.insert(first, first->childCount(), std::move(*it));
    return first;
}
