#include "gui/trees/tree_view_binding.h"

#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>
#include <utility>

#include "core/model/tree.h"
#include "gui/trees/tree_incremental_search.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_drops.h"

TreeViewBinding::TreeViewBinding(TreeView &view, TreeModel &model)
    : QObject(&view), view_(view), model_(model), editTimer_(new QTimer(this)) {
    view_.setModel(&model_);
    drops_ = new TreeViewDrops(view_, model_, [this] { return focused_; });
    search_ = new TreeIncrementalSearch(view_, model_, [this](data::Node &found) {
        SetFocusedNode(&found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    view_.setEditTriggers(QAbstractItemView::EditKeyPressed);
    view_.viewport()->installEventFilter(this);
    editTimer_->setSingleShot(true);
    editTimer_->setInterval(kEditDelayMs);

    connect(editTimer_, &QTimer::timeout, this, [this] {
        if (pendingEdit_.isValid() && model_.NodeOf(pendingEdit_) == focused_) {
            view_.edit(pendingEdit_);
        }
    });
    connect(view_.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TreeViewBinding::OnCurrentChanged);
    connect(view_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TreeViewBinding::OnSelectionChanged);
    connect(&view_, &QTreeView::expanded, this,
            [this](const QModelIndex &index) { OnExpansion(index, true); });
    connect(&view_, &QTreeView::collapsed, this,
            [this](const QModelIndex &index) { OnExpansion(index, false); });
    connect(&view_, &QTreeView::doubleClicked, editTimer_, &QTimer::stop);
    // A load replaces every node: none is focused after it.
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { focused_ = nullptr; });
    connect(&model_, &TreeModel::TreeReset, this, &TreeViewBinding::ShowNodeStates);
    connect(&model_, &TreeModel::NodeStatesChanged, this, &TreeViewBinding::ShowNodeStates);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &TreeViewBinding::ShowSubtreeStates);
    connect(&model_, &TreeModel::NodesAboutToBeRemoved, this,
            &TreeViewBinding::OnNodesAboutToBeRemoved);
    ShowNodeStates();
}

void TreeViewBinding::SetFocusedNode(data::Node *node,
                                     QItemSelectionModel::SelectionFlags selection) {
    focused_ = node;
    view_.selectionModel()->setCurrentIndex(model_.IndexOf(node), selection);
}

// A move of Qt's current item by the user's click or key focuses its node;
// any other move that is not the binding's own is taken back.
void TreeViewBinding::OnCurrentChanged(const QModelIndex &current) {
    data::Node *node = model_.NodeOf(current);
    if (node == focused_)
        return;
    if (view_.InUserInput()) {
        focused_ = node;
        return;
    }
    view_.selectionModel()->setCurrentIndex(model_.IndexOf(focused_),
                                            QItemSelectionModel::NoUpdate);
}

data::Node *TreeViewBinding::HotNode() const {
    const QPoint position = view_.viewport()->mapFromGlobal(QCursor::pos());
    return model_.NodeOf(view_.indexAt(position));
}

void TreeViewBinding::ShowNodeStates() {
    if (applying_)
        return;
    applying_ = true;
    view_.selectionModel()->clearSelection();
    applying_ = false;
    ShowSubtreeStates(QModelIndex(), 0, model_.rowCount() - 1);
}

TreeViewBinding::Look TreeViewBinding::TakeLook() const {
    Look look;
    const data::Tree &tree = model_.Tree();
    look.states.reserve(tree.Count());
    for (const data::Node *n = tree.First(); n != nullptr; n = data::Tree::Next(*n))
        look.states.push_back(n->States());
    look.focused = focused_;
    return look;
}

void TreeViewBinding::RestoreLook(const Look &look) {
    data::Tree &tree = model_.Tree();
    if (look.states.size() != tree.Count())
        return;
    std::size_t i = 0;
    for (data::Node *n = tree.First(); n != nullptr; n = data::Tree::Next(*n))
        n->SetStates(look.states[i++]);
    tree.StatesChanged();
    if (look.focused != nullptr && tree.Contains(look.focused))
        SetFocusedNode(look.focused);
}

bool TreeViewBinding::TakeDepthLimitReached() {
    return std::exchange(depthLimitReached_, false);
}

// The node's level, counted no further than one past the deepest level that
// expands: a walk up a long chain of parents on every expansion would be slow.
int TreeViewBinding::LevelOf(const QModelIndex &index) const {
    const data::Node *node = model_.NodeOf(index);
    if (node == nullptr)
        return -1;
    int level = 0;
    for (const data::Node *n = node->Parent(); n != nullptr && !n->IsRoot(); n = n->Parent()) {
        if (++level > kMaxExpandedLevel)
            break;
    }
    return level;
}

// Sets expansion and selection of the rows first..last of parent and of
// everything below them from the node states (rows start unselected). The
// walk goes over the nodes: only a row that is selected or has children
// needs an index.
void TreeViewBinding::ShowSubtreeStates(const QModelIndex &parent, int first, int last) {
    if (applying_ || first > last)
        return;
    applying_ = true;
    QItemSelection selected;
    struct Pending {
        data::Node *node;
        int level;
    };
    std::vector<Pending> pending;
    const data::Node &owner = parent.isValid() ? *model_.NodeOf(parent) : model_.Tree().Root();
    const int level = LevelOf(parent) + 1;
    for (int row = last; row >= first; --row)
        pending.push_back({owner.Child(static_cast<std::size_t>(row)), level});
    while (!pending.empty()) {
        const Pending item = pending.back();
        pending.pop_back();
        data::Node *node = item.node;
        if (node->Selected()) {
            // Rows below the deepest expandable level can never be seen: a
            // selection there is dropped rather than kept unseen (and
            // selecting a long chain of single rows costs the view
            // quadratic time).
            if (item.level <= kMaxExpandedLevel + 1) {
                const QModelIndex index = model_.IndexOf(node);
                selected.select(index, index);
            } else {
                node->SetSelected(false);
            }
        }
        if (node->ChildCount() > 0) {
            const bool deep = item.level > kMaxExpandedLevel;
            if (deep && node->Expanded())
                depthLimitReached_ = true;
            view_.setExpanded(model_.IndexOf(node), node->Expanded() && !deep);
            for (std::size_t row = node->ChildCount(); row-- > 0;)
                pending.push_back({node->Child(row), item.level + 1});
        }
    }
    view_.selectionModel()->select(selected,
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    applying_ = false;
}

void TreeViewBinding::OnSelectionChanged(const QItemSelection &selected,
                                         const QItemSelection &deselected) {
    if (applying_)
        return;
    for (const QModelIndex &index : deselected.indexes()) {
        if (index.column() == 0)
            model_.NodeOf(index)->SetSelected(false);
    }
    for (const QModelIndex &index : selected.indexes()) {
        if (index.column() == 0)
            model_.NodeOf(index)->SetSelected(true);
    }
}

void TreeViewBinding::OnExpansion(const QModelIndex &index, bool expanded) {
    if (expanded && LevelOf(index) > kMaxExpandedLevel) {
        // Expanded by the user, the keyboard or a scroll to a deep node:
        // taken back at once, the node's state unchanged.
        applying_ = true;
        view_.collapse(index);
        applying_ = false;
        return;
    }
    if (data::Node *node = model_.NodeOf(index)) {
        if (!applying_)
            node->SetExpanded(expanded);
        emit model_.dataChanged(index, index, {Qt::DecorationRole});  // the open-folder icon
    }
}

// The focused node goes, or a node above it: the tree is left without a
// focused node.
void TreeViewBinding::OnNodesAboutToBeRemoved(const QModelIndex &parent, int first, int last) {
    if (focused_ == nullptr)
        return;
    const data::Node *owner = parent.isValid() ? model_.NodeOf(parent) : &model_.Tree().Root();
    for (int row = first; row <= last; ++row) {
        if (owner->Child(static_cast<std::size_t>(row))->IsAncestorOf(*focused_)) {
            SetFocusedNode(nullptr);
            return;
        }
    }
}

bool TreeViewBinding::eventFilter(QObject *watched, QEvent *event) {
    if (watched == view_.viewport()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                editTimer_->stop();
                // The right button leaves focus and selection alone: the
                // commands it opens act on the node under the mouse.
                if (mouse->button() == Qt::RightButton) {
                    pressedOnFocused_ = QPersistentModelIndex();
                    return true;
                }
                const QModelIndex index = view_.indexAt(mouse->position().toPoint());
                const bool onFocused = index.isValid() && model_.NodeOf(index) == focused_ &&
                                       view_.selectionModel()->isSelected(index);
                pressedOnFocused_ = onFocused && mouse->button() == Qt::LeftButton &&
                                            mouse->modifiers() == Qt::NoModifier
                                        ? QPersistentModelIndex(index)
                                        : QPersistentModelIndex();
                break;
            }
            case QEvent::MouseButtonRelease:
                if (mouse->button() == Qt::RightButton)
                    return true;
                if (pressedOnFocused_.isValid() &&
                    view_.indexAt(mouse->position().toPoint()) == pressedOnFocused_) {
                    pendingEdit_ = pressedOnFocused_;
                    editTimer_->start();
                }
                pressedOnFocused_ = QPersistentModelIndex();
                break;
            case QEvent::MouseButtonDblClick:
                editTimer_->stop();
                if (mouse->button() == Qt::RightButton)
                    return true;
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
