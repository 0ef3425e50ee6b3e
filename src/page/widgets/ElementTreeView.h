#pragma once

#include "page/ObjectTree.h"

#include <QTreeView>

class ObjectTreeModel;

// elementTree: shows the element tree with the kind icons. F2 renames the
// current element in its row; a drag
// starts on a mouse press, and where a drop is accepted is the element
// operations' rule, not the view's default. What the user does is reported;
// the owner selects, opens and moves the elements.
class ElementTreeView : public QTreeView {
    Q_OBJECT
public:
    ElementTreeView(const TObjectTree& tree, QWidget* parent);
    ObjectTreeModel* elementModel() const { return m_model; }
    // The node under a point of the viewport, or null.
    TObjectNode* nodeAt(const QPoint& viewportPos) const;
    bool canDropOn(TObjectNode* target) const;
    // Collapses everything, then opens the project node one level.
    void showRootLevel();
    // The current row's name opens for typing, as F2 does.
    void renameSelected();

signals:
    // The user moved the current row (by mouse or keys); null when none is current.
    void currentElementChanged(TObjectNode* node);
    void elementClicked();
    // The user moved the current row with the keys: the row's element opens as
    // on a click, so the highlight never stands on another element than the frame.
    void currentMovedByKeys();
    // The selected element was dropped on `target`, where the rules accept it.
    void elementDropped(TObjectNode* target);
    void pointerEntered();
    void pointerLeft();
    void contextMenuRequested(QPoint globalPos);
    // The user typed a new name into an element's row (F2).
    void elementRenamed(TObjectNode* node, const QString& name);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void currentChangedByUser(const QModelIndex& current);
    void showSelection(const QModelIndex& index);

    const TObjectTree& m_tree;
    ObjectTreeModel* m_model;
    bool m_syncing = false;
    // The current row before the last mouse press: a drag that ends without a
    // drop puts the highlight back there.
    QPersistentModelIndex m_beforePress;
    bool m_dropped = false;
    bool m_pressedOnEmptyArea = false;
    int m_modelChanging = 0;
};
