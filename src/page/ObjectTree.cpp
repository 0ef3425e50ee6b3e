/*
 * Keeps a tree of owned nodes and tells observers of structural changes as begin/end pairs around
 * the edit, so that an item model can follow. Apart from the root, new nodes enter through
 * insert(); nodes leave through take(), which first lets the removal hook and the selection
 * release the subtree, while move() relinks a node without either. The cached row numbers are
 * corrected before the end call goes out. Positions, counts and pre-order steps are worked out
 * from the links on request.
 */
#include "ObjectTree.h"

#include <algorithm>

// Restores the rule that a child's m_row equals its index in m_children; row() and the sibling
// lookups depend on it.
void TObjectNode::renumberFrom(int first) {
    for (size_t i = static_cast<size_t>(std::max(first, 0)); i < m_children.size(); ++i)
        m_children[i]->m_row = static_cast<int>(i);
}

TObjectNode* TObjectNode::previousSibling() const {
    if (!m_parent)
        return nullptr;
    const int r = row();
    return r > 0 ? m_parent->child(r - 1) : nullptr;
}

TObjectNode* TObjectNode::nextSibling() const {
    if (!m_parent)
        return nullptr;
    const int r = row();
    return r + 1 < m_parent->childCount() ? m_parent->child(r + 1) : nullptr;
}

TObjectNode* TObjectNode::lastDescendant() const {
    const TObjectNode* n = this;
    while (n->hasChildren())
        n = n->lastChild();
    return const_cast<TObjectNode*>(n);
}

// The walk starts at the parent of `other`, so a node is not its own ancestor; null gives false.
bool TObjectNode::isAncestorOf(const TObjectNode* other) const {
    for (const TObjectNode* p = other ? other->m_parent : nullptr; p; p = p->m_parent)
        if (p == this)
            return true;
    return false;
}

int TObjectNode::depth() const {
    int d = 0;
    for (const TObjectNode* p = m_parent; p; p = p->m_parent)
        ++d;
    return d;
}

TObjectTree::TObjectTree() = default;
// Teardown is silent: the nodes are freed without begin/end calls and without running the removal
// hook.
TObjectTree::~TObjectTree() {
    m_observers.clear();
    m_removalHook = nullptr;
    m_selected = nullptr;
    m_root.reset();
}

void TObjectTree::addObserver(TreeObserver* o) const {
    m_observers.push_back(o);
}

// Erases every entry of `o`, so an observer added twice is gone after one call; an unknown one
// changes nothing.
void TObjectTree::removeObserver(TreeObserver* o) const {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

TObjectNode* TObjectTree::setRoot(const QString& text, TObjectKind kind) {
    // The old root has to leave, with its own remove notification, before the insertion of the new
    // one is announced.
    clear();
    auto node = std::make_unique<TObjectNode>();
    node->text = text;
    node->kind = kind;
    notify([](TreeObserver* o) { o->beginInsert(nullptr, 0); });
    m_root = std::move(node);
    notify([](TreeObserver* o) { o->endInsert(); });
    return m_root.get();
}

TObjectNode* TObjectTree::insert(TObjectNode* parent, int row, std::unique_ptr<TObjectNode> node) {
    if (!parent || !node)
        return nullptr;
    // Rows out of range are clamped: with 3 children, -1 becomes 0 and 9 becomes 3, which appends.
    row = std::clamp(row, 0, parent->childCount());
    notify([&](TreeObserver* o) { o->beginInsert(parent, row); });
    node->m_parent = parent;
    TObjectNode* raw = node.get();
    parent->m_children.insert(parent->m_children.begin() + row, std::move(node));
    parent->renumberFrom(row);
    notify([](TreeObserver* o) { o->endInsert(); });
    return raw;
}

TObjectNode* TObjectTree::appendChild(TObjectNode* parent, const QString& text, TObjectKind kind) {
    auto node = std::make_unique<TObjectNode>();
    node->text = text;
    node->kind = kind;
    // With a null parent insert() refuses, and the new node is freed on return.
    return insert(parent, parent ? parent->childCount() : 0, std::move(node));
}

TObjectNode* TObjectTree::appendSibling(TObjectNode* sibling, const QString& text, TObjectKind kind) {
    if (!sibling || !sibling->parent())
        return nullptr;
    return appendChild(sibling->parent(), text, kind);
}

void TObjectTree::forgetSelectionIn(TObjectNode* subtree) {
    // m_selected is a plain pointer and must not outlive the subtree's place in the tree. During a
    // batch the notification is dropped, and endBatch() reports the selection instead.
    if (m_selected && (m_selected == subtree || subtree->isAncestorOf(m_selected))) {
        m_selected = nullptr;
        notify([](TreeObserver* o) { o->selectionChanged(nullptr); });
    }
}

std::unique_ptr<TObjectNode> TObjectTree::take(TObjectNode* node) {
    if (!node)
        return nullptr;
    // Runs while the subtree is still linked in, so the hook can still read its parents and rows.
    if (m_removalHook)
        m_removalHook(node);
    forgetSelectionIn(node);
    if (node == m_root.get()) {
        notify([](TreeObserver* o) { o->beginRemove(nullptr, 0); });
        std::unique_ptr<TObjectNode> r = std::move(m_root);
        notify([](TreeObserver* o) { o->endRemove(); });
        return r;
    }
    // Any node but the root needs a parent here, so a detached node must not be passed in.
    TObjectNode* parent = node->m_parent;
    const int r = node->row();
    notify([&](TreeObserver* o) { o->beginRemove(parent, r); });
    std::unique_ptr<TObjectNode> owned = std::move(parent->m_children[static_cast<size_t>(r)]);
    parent->m_children.erase(parent->m_children.begin() + r);
    parent->renumberFrom(r);
    // Without a parent and with row 0 the node looks like a root, and can be handed to insert()
    // again.
    owned->m_parent = nullptr;
    owned->m_row = 0;
    notify([](TreeObserver* o) { o->endRemove(); });
    return owned;
}

void TObjectTree::remove(TObjectNode* node) {
    take(node);
}

void TObjectTree::removeChildren(TObjectNode* node) {
    if (!node)
        return;
    // Taking from the end leaves no later siblings to renumber.
    while (node->hasChildren())
        take(node->lastChild());
}

void TObjectTree::clear() {
    if (!m_root)
        return;
    take(m_root.get());
}

bool TObjectTree::move(TObjectNode* node, TObjectNode* newParent, int row) {
    if (!node || !newParent || !node->m_parent || node == newParent || node->isAncestorOf(newParent))
        return false;
    TObjectNode* oldParent = node->m_parent;
    const int oldRow = node->row();
    // `row` counts the list without the node, so a move within a parent of 4 children allows 0 to
    // 3.
    row = std::clamp(row, 0, newParent->childCount() - (oldParent == newParent ? 1 : 0));
    if (oldParent == newParent && row == oldRow)
        return true;
    // Observers count rows with the node still in place. Moving A in A B C D to row 2 announces 3
    // and gives B C A D; a move towards the front or to another parent needs no shift.
    const int destRow = (oldParent == newParent && row > oldRow) ? row + 1 : row;
    notify([&](TreeObserver* o) { o->beginMove(oldParent, oldRow, newParent, destRow); });
    std::unique_ptr<TObjectNode> owned = std::move(oldParent->m_children[static_cast<size_t>(oldRow)]);
    oldParent->m_children.erase(oldParent->m_children.begin() + oldRow);
    owned->m_parent = newParent;
    newParent->m_children.insert(newParent->m_children.begin() + row, std::move(owned));
    oldParent->renumberFrom(oldRow);
    // Within one list, a move from row 3 to row 1 shifts rows 1 to 3, so numbering starts at the
    // smaller of the two.
    newParent->renumberFrom(oldParent == newParent ? std::min(row, oldRow) : row);
    notify([](TreeObserver* o) { o->endMove(); });
    return true;
}

void TObjectTree::setText(TObjectNode* node, const QString& text) {
    if (!node || node->text == text)
        return;
    node->text = text;
    notifyChanged(node);
}

void TObjectTree::setKind(TObjectNode* node, TObjectKind kind) {
    if (!node || node->kind == kind)
        return;
    node->kind = kind;
    notifyChanged(node);
}

void TObjectTree::notifyChanged(TObjectNode* node) {
    notify([&](TreeObserver* o) { o->nodeChanged(node); });
}

// Null clears the selection. Observers are told even when the node was already selected.
void TObjectTree::select(TObjectNode* node) {
    m_selected = node;
    notify([&](TreeObserver* o) { o->selectionChanged(node); });
}

int TObjectTree::count() const {
    int n = 0;
    forEach([&](TObjectNode*) { ++n; });
    return n;
}

int TObjectTree::absoluteIndex(const TObjectNode* node) const {
    int i = 0;
    for (TObjectNode* n = m_root.get(); n; n = nextInPreorder(n), ++i)
        if (n == node)
            return i;
    return -1;
}

TObjectNode* TObjectTree::nodeAt(int index) const {
    TObjectNode* n = m_root.get();
    for (int i = 0; n && i < index; ++i)
        n = nextInPreorder(n);
    // A negative index skips the loop and would otherwise give the root; one past the end has
    // already run out to null.
    return index < 0 ? nullptr : n;
}

TObjectNode* TObjectTree::nextInPreorder(const TObjectNode* node) {
    if (!node)
        return nullptr;
    if (node->hasChildren())
        return node->firstChild();
    // Climbs until some ancestor has a next sibling; when none has, `node` was the last in the
    // tree.
    for (const TObjectNode* n = node; n; n = n->parent())
        if (TObjectNode* s = n->nextSibling())
            return s;
    return nullptr;
}

TObjectNode* TObjectTree::previousInPreorder(const TObjectNode* node) {
    if (!node || !node->parent())
        return nullptr;
    if (TObjectNode* s = node->previousSibling())
        return s->lastDescendant();
    return node->parent();
}

void TObjectTree::forEachIn(TObjectNode* subtreeRoot, const std::function<void(TObjectNode*)>& f) {
    if (!subtreeRoot)
        return;
    // Iterative, so that deep trees from damaged files cannot exhaust the stack.
    std::vector<TObjectNode*> stack{subtreeRoot};
    while (!stack.empty()) {
        TObjectNode* n = stack.back();
        stack.pop_back();
        f(n);
        // Pushed in reverse so that the first child is popped first, which gives pre-order.
        // Children are read after the call to f, so f may add to them but must not free `n` or a
        // node still waiting on the stack.
        for (int i = n->childCount() - 1; i >= 0; --i)
            stack.push_back(n->child(i));
    }
}

void TObjectTree::forEach(const std::function<void(TObjectNode*)>& f) const {
    forEachIn(m_root.get(), f);
}

TObjectNode* TObjectTree::findByObject(const TPageObject* object) const {
    if (!object)
        return nullptr;
    for (TObjectNode* n = m_root.get(); n; n = nextInPreorder(n))
        if (n->object.get() == object)
            return n;
    return nullptr;
}

void TObjectTree::beginBatch() {
    // Only the outermost batch announces the reset. The counter is already raised, which mutes
    // notify(), so the observers are called directly.
    if (m_batch++ == 0)
        for (TreeObserver* o : m_observers)
            o->beginReset();
}

void TObjectTree::endBatch() {
    // Inner ends only count down, and an end without a begin is ignored.
    if (m_batch > 0 && --m_batch == 0) {
        for (TreeObserver* o : m_observers)
            o->endReset();
        // Selection changes made during the batch were not reported, so the current one is sent
        // once all observers have finished the reset.
        for (TreeObserver* o : m_observers)
            o->selectionChanged(m_selected);
    }
}
