#pragma once

#include "ObjectTree.h"

#include <QPoint>
#include <vector>

// Operations on the element tree that need no window. The tree's pre-order is
// the painting order, so none of them has to re-order anything on the sheet.

// Where a new element goes, given the selected node and the current insertion
// parent: into the selected project or group, next to a selected object, never
// into a calendar at any depth.
TObjectNode* insertionParentFor(const TObjectNode* selected, TObjectNode* current);

// Every visual object below `node` toggles its own visibility, then the node's own.
void toggleVisibility(TObjectNode* node);

enum class OrderMove { ToBack = 110, ToFront = 111, StepBack = 112, StepForward = 113 };
// Moves `node` among the elements; false when nothing changed (no node, the
// root, already in place, or a move the tree refuses).
bool moveElement(TObjectTree& tree, TObjectNode* node, OrderMove how);

// Drag and drop inside the tree: a drop is accepted over any node that does not
// lie below the dragged one (over itself too, where it changes nothing) and
// would not put it inside a calendar.
bool dropAccepted(const TObjectNode* dragged, const TObjectNode* target);
// Into the project or a group as its first child, otherwise right after the target.
bool dropElement(TObjectTree& tree, TObjectNode* dragged, TObjectNode* target);

// The visual objects in painting order (bottom first).
std::vector<TPageObject*> paintingOrder(const TObjectTree& tree);
// The topmost visible object whose bounds hold `p` (sheet pixels), or null.
TObjectNode* hitTest(const TObjectTree& tree, QPoint p);
// The element a click on an object opens: its node, or the calendar it belongs to.
TObjectNode* elementForClick(const TObjectTree& tree, const TPageObject* object);
