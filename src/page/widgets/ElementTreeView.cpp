#include "ElementTreeView.h"

#include "ObjectTreeModel.h"
#include "page/ElementOperations.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <utility>

ElementTreeView::ElementTreeView(const TObjectTree& tree, QWidget* parent)
    : QTreeView(parent), m_tree(tree), m_model(new ObjectTreeModel(tree, this)) {
    setObjectName(QStringLiteral("elementTree"));
    setAccessibleName(QStringLiteral("Дерево объектов"));
    setModel(m_model);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setEditTriggers(EditKeyPressed); // F2 renames the current element
    setSelectionMode(SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::MoveAction);

    connect(m_model, &ObjectTreeModel::selectionRequested, this, &ElementTreeView::showSelection);
    connect(m_model, &ObjectTreeModel::renameRequested, this, &ElementTreeView::elementRenamed);
    // While the tree changes, the view may move its current row on its own;
    // only the user's choice (or the tree's own selection) selects an element.
    auto hold = [this] { ++m_modelChanging; };
    auto release = [this] { --m_modelChanging; };
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, hold);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, release);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeMoved, this, hold);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, release);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, hold);
    connect(m_model, &QAbstractItemModel::modelReset, this, release);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) { currentChangedByUser(cur); });
    connect(this, &QTreeView::clicked, this, [this] { emit elementClicked(); });
}

TObjectNode* ElementTreeView::nodeAt(const QPoint& viewportPos) const {
    return ObjectTreeModel::nodeOf(indexAt(viewportPos));
}

bool ElementTreeView::canDropOn(TObjectNode* target) const {
    return dropAccepted(m_tree.selected(), target);
}

void ElementTreeView::showRootLevel() {
    collapseAll();
    expand(m_model->indexOf(m_tree.root()));
}

void ElementTreeView::showSelection(const QModelIndex& index) {
    m_syncing = true;
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index); // expands the ancestors
    } else {
        clearSelection();
        setCurrentIndex(QModelIndex());
    }
    m_syncing = false;
}

void ElementTreeView::currentChangedByUser(const QModelIndex& current) {
    if (m_syncing || m_modelChanging > 0)
        return;
    emit currentElementChanged(ObjectTreeModel::nodeOf(current));
}

void ElementTreeView::keyPressEvent(QKeyEvent* e) {
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(e);
    if (currentIndex() != before)
        emit currentMovedByKeys();
}

void ElementTreeView::startDrag(Qt::DropActions supportedActions) {
    m_dropped = false;
    QTreeView::startDrag(supportedActions);
    // The press that started the drag moved the highlight; a drop that did not
    // happen must not leave it on an element that is not open.
    if (!m_dropped && m_beforePress.isValid() && currentIndex() != m_beforePress)
        setCurrentIndex(m_beforePress);
}

void ElementTreeView::dragEnterEvent(QDragEnterEvent* e) {
    if (e->source() == this && e->mimeData()->hasFormat(QString::fromLatin1(ObjectTreeModel::MimeType)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void ElementTreeView::dragMoveEvent(QDragMoveEvent* e) {
    QTreeView::dragMoveEvent(e); // auto-scroll and the drop indicator
    if (e->source() == this && canDropOn(nodeAt(e->position().toPoint())))
        e->acceptProposedAction();
    else
        e->ignore();
}

void ElementTreeView::dropEvent(QDropEvent* e) {
    TObjectNode* target = nodeAt(e->position().toPoint());
    if (e->source() != this || !canDropOn(target)) {
        e->ignore();
        return;
    }
    // Reported as a copy so the view never removes the source rows itself.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    m_dropped = true;
    emit elementDropped(target);
}

void ElementTreeView::enterEvent(QEnterEvent* e) {
    QTreeView::enterEvent(e);
    emit pointerEntered();
}

void ElementTreeView::leaveEvent(QEvent* e) {
    QTreeView::leaveEvent(e);
    emit pointerLeft();
}

void ElementTreeView::contextMenuEvent(QContextMenuEvent* e) {
    emit contextMenuRequested(e->globalPos());
}

void ElementTreeView::mousePressEvent(QMouseEvent* e) {
    m_beforePress = currentIndex();
    m_pressedOnEmptyArea = e->button() == Qt::LeftButton && !indexAt(e->position().toPoint()).isValid();
    QTreeView::mousePressEvent(e);
}

void ElementTreeView::mouseReleaseEvent(QMouseEvent* e) {
    QTreeView::mouseReleaseEvent(e);
    // A click on the empty area below the rows counts as a click, as on a row:
    // QTreeView reports clicks on rows only.
    const QPoint at = e->position().toPoint();
    if (std::exchange(m_pressedOnEmptyArea, false) && e->button() == Qt::LeftButton &&
        !indexAt(at).isValid() && viewport()->rect().contains(at))
        emit elementClicked();
}

void ElementTreeView::renameSelected() {
    if (currentIndex().isValid()) {
        setFocus();
        edit(currentIndex());
    }
}
