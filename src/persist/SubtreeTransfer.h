#pragma once

#include "ProjectContent.h"

// Where a subtree read from a file or the element clipboard goes.
enum class SubtreePlace {
    IntoNode, // the first record describes `at` itself; its members become `at`'s children
    AsChild,  // the subtree becomes the last child of `at`
    AsSibling // the subtree becomes the last child of `at`'s parent, every object 10 pixels right and down
};

// Hands a subtree read completely beforehand over to `tree` in one step: its
// nodes keep their kinds, names, roles and objects. Returns the node that took
// the first record, or null when there is no such place (a sibling of the root).
TObjectNode* placeSubtree(TObjectTree& tree, Subtree subtree, SubtreePlace place, TObjectNode* at);
