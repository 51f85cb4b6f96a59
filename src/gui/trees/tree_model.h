#pragma once

#include <QAbstractItemModel>
#include <vector>

#include "core/model/tree.h"
#include "core/model/tree_columns.h"

// A Qt item model over one of the program's trees. Every change of the tree
// reaches the model through the tree's observer, so views stay in step with
// whatever command changed the tree.
class TreeModel : public QAbstractItemModel, public data::TreeObserver {
    Q_OBJECT
  public:
    explicit TreeModel(data::Tree &tree, QObject *parent = nullptr);
    ~TreeModel() override;

    data::Tree &Tree() { return tree_; }

    QModelIndex IndexOf(const data::Node *node, int column = 0) const;
    // The node of an index; nullptr for the invalid index.
    data::Node *NodeOf(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Drags: the trees' own format marks a drag of nodes and carries nothing
    // (a drop does its work on the tree's selection); text and file lists
    // come from other programs.
    static constexpr const char *kNodesMimeType = "application/x-permit-tree-nodes";
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    // Refuses a place inside the subtree of a selected node.
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;

  signals:
    // Rows first..last of parent are about to go, before the view and its
    // selection model hear of it.
    void NodesAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    // The tree's selection or expansion changed outside the view.
    void NodeStatesChanged();
    // The whole tree was replaced (a load).
    void TreeReset();

  private:
    void BeforeInsert(data::Node &parent, std::size_t first, std::size_t last) override;
    void AfterInsert(data::Node &parent, std::size_t first, std::size_t last) override;
    void BeforeRemove(data::Node &parent, std::size_t first, std::size_t last) override;
    void AfterRemove(data::Node &parent, std::size_t first, std::size_t last) override;
    void BeforeMove(data::Node &from, std::size_t row, data::Node &to,
                    std::size_t destination) override;
    void AfterMove() override;
    void BeforeReset() override;
    void AfterReset() override;
    void RecordChanged(data::Node &node) override;
    void StatesChanged() override;

    data::Tree &tree_;
    std::vector<data::Column> columns_;
};
