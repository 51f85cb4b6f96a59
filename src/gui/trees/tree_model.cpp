/*
 * Adapts a data::Tree to Qt's item model. Each index carries its data::Node pointer, a row is the
 * node's position under its parent, and the columns come from the tree's kind. As the tree's
 * observer, the model wraps each insert, remove, move and reset in Qt's begin/end pairs and sends
 * extra signals for removals, resets and state changes. Edits go back through SetText.
 */
#include "gui/trees/tree_model.h"

#include <QMimeData>
#include <algorithm>

#include "gui/qt/command_guard.h"

#include "core/format/tree_drops.h"
#include "gui/qt/icons.h"
#include "gui/qt/qt_text.h"

TreeModel::TreeModel(data::Tree &tree, QObject *parent)
    : QAbstractItemModel(parent), tree_(tree), columns_(data::ColumnsOf(tree.Kind())) {
    // The destructor clears this observer, so the tree keeps no pointer to a destroyed model.
    tree_.SetObserver(this);
}

TreeModel::~TreeModel() {
    tree_.SetObserver(nullptr);
}

QModelIndex TreeModel::IndexOf(const data::Node *node, int column) const {
    // The root is the invisible parent of the top rows, so both the root and null map to the
    // invalid index.
    if (node == nullptr || node->IsRoot())
        return {};
    // The row is the node's Index() among its siblings; the const_cast only lets the pointer ride
    // in the index, and NodeOf casts it back.
    return createIndex(static_cast<int>(node->Index()), column, const_cast<data::Node *>(node));
}

data::Node *TreeModel::NodeOf(const QModelIndex &index) const {
    return index.isValid() ? static_cast<data::Node *>(index.internalPointer()) : nullptr;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const {
    // An invalid parent stands for the root, so the top-level rows are the root's children.
    const data::Node *owner = parent.isValid() ? NodeOf(parent) : &tree_.Root();
    if (row < 0 || column < 0 || column >= columnCount() ||
        static_cast<std::size_t>(row) >= owner->ChildCount()) {
        return {};
    }
    return createIndex(row, column, owner->Child(static_cast<std::size_t>(row)));
}

QModelIndex TreeModel::parent(const QModelIndex &child) const {
    const data::Node *node = NodeOf(child);
    return node != nullptr ? IndexOf(node->Parent()) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex &parent) const {
    // Only column 0 has children, as Qt's tree views expect.
    if (parent.column() > 0)
        return 0;
    const data::Node *owner = parent.isValid() ? NodeOf(parent) : &tree_.Root();
    return static_cast<int>(owner->ChildCount());
}

int TreeModel::columnCount(const QModelIndex &) const {
    return static_cast<int>(columns_.size());
}

QVariant TreeModel::data(const QModelIndex &index, int role) const {
    const data::Node *node = NodeOf(index);
    if (node == nullptr)
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Display and edit read the same Windows-1251 text, so an editor opens with what is
            // shown.
            return FromCp1251(tree_.Text(*node, index.column()));
        case Qt::DecorationRole: {
            const int image = tree_.ImageIndex(*node, index.column());
            // A negative image index means no icon.
            return image >= 0 ? QVariant(icons::Pict(image)) : QVariant();
        }
        case Qt::TextAlignmentRole:
            return columns_[static_cast<std::size_t>(index.column())].centred
                       ? QVariant(Qt::AlignCenter)
                       : QVariant();
        default:
            return {};
    }
}

bool TreeModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    data::Node *node = NodeOf(index);
    if (node == nullptr || role != Qt::EditRole)
        return false;
    // An in-place edit is a command of its own.
    bool stored = false;
    // When SetText throws, stored stays false and Qt treats the edit as refused.
    RunCommand(nullptr, QString(), [&] {
        tree_.SetText(*node, index.column(), ToCp1251(value.toString()));
        stored = true;
    });
    return stored;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &index) const {
    // The empty area only accepts drops, which lets a drop land on the root.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const data::Column &column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(column.caption);
    if (role == Qt::TextAlignmentRole && column.centred)
        return Qt::AlignCenter;
    return {};
}

QStringList TreeModel::mimeTypes() const {
    return {QString::fromLatin1(kNodesMimeType), QStringLiteral("text/plain"),
            QStringLiteral("text/uri-list")};
}

QMimeData *TreeModel::mimeData(const QModelIndexList &) const {
    // The indexes are ignored: the data is an empty marker of the node type and names no nodes.
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kNodesMimeType), QByteArray());
    return data;
}

Qt::DropActions TreeModel::supportedDragActions() const {
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

Qt::DropActions TreeModel::supportedDropActions() const {
    return supportedDragActions();
}

// The view gives a place above or below a row as a row under its parent, and
// a place on a node (or on empty space) as row -1 under that node (or the
// root).
bool TreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                const QModelIndex &parent) const {
    if (!QAbstractItemModel::canDropMimeData(data, action, row, column, parent))
        return false;
    const data::Node *target = parent.isValid() ? NodeOf(parent) : &tree_.Root();
    // For example, row 3 under a parent with 2 children clamps to child 1. Row -1, or a parent
    // with no children, keeps the parent itself as the target.
    if (row >= 0 && target->ChildCount() > 0) {
        // Any child of the parent has the ancestors of the row's node.
        const std::size_t child = std::min(static_cast<std::size_t>(row), target->ChildCount() - 1);
        target = target->Child(child);
    }
    return data::AcceptsDrop(tree_, target);
}

void TreeModel::BeforeInsert(data::Node &parent, std::size_t first, std::size_t last) {
    beginInsertRows(IndexOf(&parent), static_cast<int>(first), static_cast<int>(last));
}

void TreeModel::AfterInsert(data::Node &, std::size_t, std::size_t) {
    endInsertRows();
}

void TreeModel::BeforeRemove(data::Node &parent, std::size_t first, std::size_t last) {
    // The extra signal goes out before beginRemoveRows, while the rows are still in the model.
    emit NodesAboutToBeRemoved(IndexOf(&parent), static_cast<int>(first), static_cast<int>(last));
    beginRemoveRows(IndexOf(&parent), static_cast<int>(first), static_cast<int>(last));
}

void TreeModel::AfterRemove(data::Node &, std::size_t, std::size_t) {
    endRemoveRows();
}

void TreeModel::BeforeMove(data::Node &from, std::size_t row, data::Node &to,
                           std::size_t destination) {
    // Exactly one row moves at a time; destination is passed through as Qt's destination row.
    beginMoveRows(IndexOf(&from), static_cast<int>(row), static_cast<int>(row), IndexOf(&to),
                  static_cast<int>(destination));
}

void TreeModel::AfterMove() {
    endMoveRows();
}

void TreeModel::BeforeReset() {
    beginResetModel();
}

void TreeModel::AfterReset() {
    endResetModel();
    // TreeReset comes after endResetModel, so listeners see the rebuilt model.
    emit TreeReset();
}

void TreeModel::RecordChanged(data::Node &node) {
    // A record change repaints every column of the node's row.
    emit dataChanged(IndexOf(&node, 0), IndexOf(&node, columnCount() - 1));
}

void TreeModel::StatesChanged() {
    emit NodeStatesChanged();
}
