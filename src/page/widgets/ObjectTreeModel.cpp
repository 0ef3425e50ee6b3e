/*
 * Presents the element tree to Qt views without keeping a copy: an index carries the node's
 * pointer, and rows, parents and texts are asked from the tree on demand. Changes travel the other
 * way through the observer calls, which become Qt's begin and end notifications. The tree must
 * therefore call the begin half before it changes and the end half after. Renames and selections
 * leave as signals.
 */
#include "ObjectTreeModel.h"

#include "ui/Icons.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>

namespace {
// An element looks hidden when it has objects and none of them is shown: a
// hidden object, or a group or calendar whose objects are all hidden.
bool looksHidden(TObjectNode* n) {
    // The project keeps its normal look even when all its objects are hidden.
    if (n->kind == Kind::Project)
        return false;
    bool any = false;
    bool shown = false;
    TObjectTree::forEachIn(n, [&](TObjectNode* d) {
        if (isVisualKind(d->kind) && d->object) {
            any = true;
            shown = shown || d->object->visible;
        }
    });
    // Two hidden objects give any = true, shown = false: greyed. One visible object is enough for
    // the normal look, and a node without objects keeps it too.
    return any && !shown;
}
} // namespace

ObjectTreeModel::ObjectTreeModel(const TObjectTree& tree, QObject* parent)
    : QAbstractItemModel(parent), m_tree(tree) {
    m_tree.addObserver(this);
}

// The tree is held by reference and used here, so it must outlive the model.
ObjectTreeModel::~ObjectTreeModel() {
    m_tree.removeObserver(this);
}

TObjectNode* ObjectTreeModel::nodeOf(const QModelIndex& index) {
    return index.isValid() ? static_cast<TObjectNode*>(index.internalPointer()) : nullptr;
}

// Null gives the invalid index, which Qt takes as the parent of the top level. The row is read at
// the time of the call, so an index kept across a tree change can go stale.
QModelIndex ObjectTreeModel::indexOf(const TObjectNode* node) const {
    if (!node)
        return {};
    return createIndex(node->row(), 0, const_cast<TObjectNode*>(node));
}

QModelIndex ObjectTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    // The top level has a single row, the root, or none while the tree has no root.
    if (!parent.isValid())
        return (row == 0 && m_tree.root()) ? createIndex(0, 0, m_tree.root()) : QModelIndex();
    TObjectNode* p = nodeOf(parent);
    return row < p->childCount() ? createIndex(row, 0, p->child(row)) : QModelIndex();
}

QModelIndex ObjectTreeModel::parent(const QModelIndex& child) const {
    TObjectNode* n = nodeOf(child);
    return (n && n->parent()) ? indexOf(n->parent()) : QModelIndex();
}

int ObjectTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return m_tree.root() ? 1 : 0;
    return nodeOf(parent)->childCount();
}

int ObjectTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ObjectTreeModel::data(const QModelIndex& index, int role) const {
    TObjectNode* n = nodeOf(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->text;
    case Qt::ToolTipRole: // the full name, when the panel is too narrow for it
        return n->text;
    case Qt::DecorationRole:
        if (looksHidden(n)) // greyed, so a hidden element can be found again
            return QIcon(morvIcon(n->kind).pixmap(16, QIcon::Disabled));
        return morvIcon(n->kind);
    case Qt::ForegroundRole:
        if (looksHidden(n))
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags ObjectTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
           Qt::ItemIsEditable;
}

// True means the name was passed on, not that it was set. No dataChanged is sent here; it comes
// from nodeChanged when the tree reports the change.
bool ObjectTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    TObjectNode* n = nodeOf(index);
    if (!n || role != Qt::EditRole)
        return false;
    emit renameRequested(n, value.toString());
    return true;
}

QStringList ObjectTreeModel::mimeTypes() const {
    return {QString::fromLatin1(MimeType)};
}

QMimeData* ObjectTreeModel::mimeData(const QModelIndexList&) const {
    // The dragged element is always the selected one; the data only marks the drag as ours.
    auto* m = new QMimeData;
    m->setData(QString::fromLatin1(MimeType), QByteArray());
    return m;
}

Qt::DropActions ObjectTreeModel::supportedDragActions() const {
    return Qt::MoveAction;
}
Qt::DropActions ObjectTreeModel::supportedDropActions() const {
    return Qt::MoveAction;
}

void ObjectTreeModel::beginInsert(TObjectNode* parent, int row) {
    beginInsertRows(indexOf(parent), row, row);
}
void ObjectTreeModel::endInsert() {
    endInsertRows();
}
void ObjectTreeModel::beginRemove(TObjectNode* parent, int row) {
    beginRemoveRows(indexOf(parent), row, row);
}
void ObjectTreeModel::endRemove() {
    endRemoveRows();
}

// Qt counts destRow as the rows stand before the move: to put row 1 behind row 2 of the same
// parent, pass 3. It refuses 1 and 2 there, since they would leave the row in place.
void ObjectTreeModel::beginMove(TObjectNode* oldParent, int oldRow, TObjectNode* newParent, int destRow) {
    beginMoveRows(indexOf(oldParent), oldRow, oldRow, indexOf(newParent), destRow);
}

void ObjectTreeModel::endMove() {
    endMoveRows();
}
void ObjectTreeModel::beginReset() {
    beginResetModel();
}
void ObjectTreeModel::endReset() {
    endResetModel();
}

// Without a list of roles the view refreshes name, icon and colour together, for this row alone.
void ObjectTreeModel::nodeChanged(TObjectNode* node) {
    const QModelIndex i = indexOf(node);
    emit dataChanged(i, i);
}

// A null node sends an invalid index, meaning that nothing is selected.
void ObjectTreeModel::selectionChanged(TObjectNode* node) {
    emit selectionRequested(indexOf(node));
}
