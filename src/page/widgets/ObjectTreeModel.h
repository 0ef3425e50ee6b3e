#pragma once

#include "page/ObjectTree.h"

#include <QAbstractItemModel>

// A thin item model over the element tree: the tree stays the only model, this
// adapter just shows it and relays its changes to the view.
class ObjectTreeModel : public QAbstractItemModel, public TreeObserver {
    Q_OBJECT
public:
    static constexpr const char* MimeType = "application/x-morvantile-element";

    ObjectTreeModel(const TObjectTree& tree, QObject* parent);
    ~ObjectTreeModel() override;

    QModelIndex indexOf(const TObjectNode* node) const;
    static TObjectNode* nodeOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

    // A name typed into a row (F2) is reported, not set: the owner renames.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void selectionRequested(const QModelIndex& index);
    void renameRequested(TObjectNode* node, const QString& name);

private:
    void beginInsert(TObjectNode* parent, int row) override;
    void endInsert() override;
    void beginRemove(TObjectNode* parent, int row) override;
    void endRemove() override;
    void beginMove(TObjectNode* oldParent, int oldRow, TObjectNode* newParent, int destRow) override;
    void endMove() override;
    void beginReset() override;
    void endReset() override;
    void nodeChanged(TObjectNode* node) override;
    void selectionChanged(TObjectNode* node) override;

    const TObjectTree& m_tree;
};
