#include "ElementOperations.h"

TObjectNode* insertionParentFor(const TObjectNode* selected, TObjectNode* current) {
    TObjectNode* p = current;
    if (selected)
        p = isVisualKind(selected->kind) ? selected->parent() : const_cast<TObjectNode*>(selected);
    // Nothing goes into a calendar at any depth (a multi-year calendar's labels
    // sit three levels down): the new element goes next to the outermost calendar.
    TObjectNode* outermostCalendar = nullptr;
    for (TObjectNode* n = p; n; n = n->parent())
        if (isCalendarKind(n->kind))
            outermostCalendar = n;
    if (outermostCalendar && outermostCalendar->parent())
        p = outermostCalendar->parent();
    return p;
}

void toggleVisibility(TObjectNode* node) {
    if (!node)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        TObjectTree::forEachIn(node->child(i), [](TObjectNode* n) {
            if (isVisualKind(n->kind) && n->object)
                n->object->visible = !n->object->visible;
        });
    if (isVisualKind(node->kind) && node->object)
        node->object->visible = !node->object->visible;
}

bool moveElement(TObjectTree& tree, TObjectNode* s, OrderMove how) {
    if (!s || !s->parent())
        return false;
    TObjectNode* p = s->parent();
    switch (how) {
    case OrderMove::ToBack:
        return s->row() != 0 && tree.move(s, p, 0);
    case OrderMove::ToFront:
        return s != p->lastChild() && tree.move(s, p, p->childCount() - 1);
    // A step exchanges the element with its neighbour at the same level: it
    // never enters or leaves a group.
    case OrderMove::StepBack:
        return s != p->firstChild() && tree.move(s, p, s->row() - 1);
    case OrderMove::StepForward:
        return s != p->lastChild() && tree.move(s, p, s->row() + 1);
    }
    return false;
}

namespace {
// Where a drop over `target` puts the dragged node: into a project or group, else beside the target.
const TObjectNode* dropParent(const TObjectNode* target) {
    return target->kind == Kind::Project || target->kind == Kind::Group ? target : target->parent();
}
} // namespace

bool dropAccepted(const TObjectNode* dragged, const TObjectNode* target) {
    if (!dragged || !target || dragged->isAncestorOf(target))
        return false;
    // Nothing goes into a calendar at any depth, as with placement and paste:
    // a calendar built again for new dates is made of its own labels.
    if (dragged != target)
        for (const TObjectNode* p = dropParent(target); p; p = p->parent())
            if (isCalendarKind(p->kind))
                return false;
    return true;
}

bool dropElement(TObjectTree& tree, TObjectNode* dragged, TObjectNode* target) {
    if (!dropAccepted(dragged, target) || dragged == target)
        return false;
    if (dropParent(target) == target)
        return tree.move(dragged, target, 0);
    TObjectNode* parent = target->parent();
    if (!parent)
        return false;
    int row = target->row() + 1;
    if (dragged->parent() == parent && dragged->row() < target->row())
        --row;
    return tree.move(dragged, parent, row);
}

std::vector<TPageObject*> paintingOrder(const TObjectTree& tree) {
    std::vector<TPageObject*> out;
    tree.forEach([&](TObjectNode* n) {
        if (isVisualKind(n->kind) && n->object)
            out.push_back(n->object.get());
    });
    return out;
}

TObjectNode* hitTest(const TObjectTree& tree, QPoint p) {
    if (tree.isEmpty())
        return nullptr;
    for (TObjectNode* n = tree.root()->lastDescendant(); n; n = TObjectTree::previousInPreorder(n)) {
        if (isVisualKind(n->kind) && n->object && n->object->visible && n->object->bounds().contains(p))
            return n;
    }
    return nullptr;
}

TObjectNode* elementForClick(const TObjectTree& tree, const TPageObject* object) {
    TObjectNode* node = tree.findByObject(object);
    for (TObjectNode* n = node; n; n = n->parent())
        if (isCalendarKind(n->kind))
            return n;
    return node;
}
