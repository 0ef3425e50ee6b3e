#pragma once

#include "ObjectKind.h"
#include "PageObject.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TObjectTree;

// One element of the sheet: the project, a group, a calendar, or a node that
// carries a visual object. The node owns its object and its children.
class TObjectNode {
public:
    QString text;
    TObjectKind kind = 0;
    std::int32_t stateNumber = 0; // creation stamp, or a calendar label's role
    std::unique_ptr<TPageObject> object;

    TObjectNode* parent() const { return m_parent; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    TObjectNode* child(int i) const { return m_children[static_cast<size_t>(i)].get(); }
    bool hasChildren() const { return !m_children.empty(); }
    TObjectNode* firstChild() const { return m_children.empty() ? nullptr : m_children.front().get(); }
    TObjectNode* lastChild() const { return m_children.empty() ? nullptr : m_children.back().get(); }
    // Index among the parent's children; 0 for the root.
    int row() const { return m_row; }
    TObjectNode* previousSibling() const;
    TObjectNode* nextSibling() const;
    // Deepest last descendant; the node itself when it has no children.
    TObjectNode* lastDescendant() const;
    bool isAncestorOf(const TObjectNode* other) const; // strictly above `other`
    // Number of ancestors: 0 for the root, 1 for its children, and so on.
    int depth() const;

private:
    friend class TObjectTree;
    // Renumbers the children from `first` on after the list changed there.
    void renumberFrom(int first);

    TObjectNode* m_parent = nullptr;
    int m_row = 0;
    std::vector<std::unique_ptr<TObjectNode>> m_children;
};

// Told of every structural change, in the order a Qt item model needs.
class TreeObserver {
public:
    virtual ~TreeObserver() = default;
    virtual void beginInsert(TObjectNode* parent, int row) = 0;
    virtual void endInsert() = 0;
    virtual void beginRemove(TObjectNode* parent, int row) = 0;
    virtual void endRemove() = 0;
    // `destRow` counts the destination's children before the node is taken out.
    virtual void beginMove(TObjectNode* oldParent, int oldRow, TObjectNode* newParent, int destRow) = 0;
    virtual void endMove() = 0;
    virtual void beginReset() = 0;
    virtual void endReset() = 0;
    virtual void nodeChanged(TObjectNode* node) = 0;
    virtual void selectionChanged(TObjectNode* node) = 0;
};

// The element tree. Its pre-order is the painting order of the sheet, and the
// absolute index of a node is its position in that order (the root is 0).
class TObjectTree {
public:
    TObjectTree();
    ~TObjectTree();
    TObjectTree(const TObjectTree&) = delete;
    TObjectTree& operator=(const TObjectTree&) = delete;

    // Watching the tree does not change it, so a const tree can be watched.
    void addObserver(TreeObserver* o) const;
    // Called with every subtree about to be freed or taken out, batch or not,
    // so that references into it can be let go.
    void setRemovalHook(std::function<void(const TObjectNode*)> hook) { m_removalHook = std::move(hook); }
    void removeObserver(TreeObserver* o) const;

    TObjectNode* root() const { return m_root.get(); }
    bool isEmpty() const { return !m_root; }

    // Removes every node (freeing their objects) and adds a single root.
    TObjectNode* setRoot(const QString& text, TObjectKind kind);
    TObjectNode* insert(TObjectNode* parent, int row, std::unique_ptr<TObjectNode> node);
    TObjectNode* appendChild(TObjectNode* parent, const QString& text, TObjectKind kind);
    // Adds after `sibling` under the same parent; a sibling of the root cannot exist.
    TObjectNode* appendSibling(TObjectNode* sibling, const QString& text, TObjectKind kind);
    std::unique_ptr<TObjectNode> take(TObjectNode* node);
    void remove(TObjectNode* node); // frees the node, its objects and its subtree
    void removeChildren(TObjectNode* node);
    void clear();
    // Moves `node` to be child `row` of `newParent` (row counted after it was taken out).
    // Refused (false) when `newParent` is the node itself or lies below it.
    bool move(TObjectNode* node, TObjectNode* newParent, int row);

    void setText(TObjectNode* node, const QString& text);
    void setKind(TObjectNode* node, TObjectKind kind);
    void notifyChanged(TObjectNode* node);

    TObjectNode* selected() const { return m_selected; }
    void select(TObjectNode* node);

    // Pre-order helpers.
    int count() const;
    int absoluteIndex(const TObjectNode* node) const;
    TObjectNode* nodeAt(int absoluteIndex) const;
    static TObjectNode* nextInPreorder(const TObjectNode* node);
    static TObjectNode* previousInPreorder(const TObjectNode* node);
    void forEach(const std::function<void(TObjectNode*)>& f) const;
    static void forEachIn(TObjectNode* subtreeRoot, const std::function<void(TObjectNode*)>& f);
    TObjectNode* findByObject(const TPageObject* object) const;

    // While a batch runs, observers are not told of single changes; the end of
    // the batch tells them the whole tree was reset. Batches nest.
    void beginBatch();
    void endBatch();

private:
    template <typename F> void notify(F f) {
        if (m_batch == 0)
            for (TreeObserver* o : m_observers)
                f(o);
    }
    void forgetSelectionIn(TObjectNode* subtree);

    std::unique_ptr<TObjectNode> m_root;
    TObjectNode* m_selected = nullptr;
    mutable std::vector<TreeObserver*> m_observers;
    std::function<void(const TObjectNode*)> m_removalHook;
    int m_batch = 0;
};
