#pragma once

#include <QTreeView>

class App;
class ObjectTreeModel;
class TObjectNode;

// TreeView1: shows the element tree with the kind icons. Read-only; a drag
// starts on a mouse press, and where a drop is accepted and what it does are
// the element operations' rules, not the view's defaults.
class ElementTreeView : public QTreeView {
    Q_OBJECT
public:
    ElementTreeView(App& app, QWidget* parent);
    ObjectTreeModel* elementModel() const { return m_model; }
    // The node under a point of the viewport, or null.
    TObjectNode* nodeAt(const QPoint& viewportPos) const;
    bool canDropOn(TObjectNode* target) const;
    // Collapses everything, then opens the project node one level.
    void showRootLevel();

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void currentChangedByUser(const QModelIndex& current);
    void showSelection(const QModelIndex& index);

    App& m_app;
    ObjectTreeModel* m_model;
    bool m_syncing = false;
    int m_modelChanging = 0;
};
