#pragma once

#include <QItemSelectionModel>
#include <QObject>
#include <QPersistentModelIndex>
#include <cstdint>
#include <vector>

#include "gui/trees/tree_view.h"

class QTimer;
class TreeIncrementalSearch;
class TreeModel;
class TreeViewDrops;

namespace data {
class Node;
}

// Keeps a tree view and its tree in step: the nodes' expanded and selected
// states (which the tree files store) follow the view, and the view shows
// the states after a load or a command that set them. A click on the
// focused node opens its in-place editor after a pause; the right button
// changes neither focus nor selection. Nodes are dragged and dropped, and
// typing searches the tree.
//
// The focused node is the user's: the binding keeps it itself, set by a
// click or a key in the view and by the commands that focus a node, and
// cleared when the node goes. Qt's current item follows it; where Qt moves
// its current item on its own (the first row as the focus comes back from a
// box or a popup, a neighbour of a deleted row) the binding puts it back,
// so that no command acts on a node the user did not pick.
class TreeViewBinding : public QObject {
    Q_OBJECT
  public:
    TreeViewBinding(TreeView &view, TreeModel &model);

    QTreeView &View() { return view_; }
    TreeModel &Model() { return model_; }
    TreeViewDrops &Drops() { return *drops_; }
    TreeIncrementalSearch &Search() { return *search_; }

    // The focused node, or nullptr when there is none.
    data::Node *FocusedNode() const { return focused_; }
    // Focuses a node (nullptr: none), changing the selection as told.
    void SetFocusedNode(data::Node *node, QItemSelectionModel::SelectionFlags selection =
                                              QItemSelectionModel::NoUpdate);
    // The node under the mouse pointer, or nullptr.
    data::Node *HotNode() const;

    // Shows the nodes' states in the view.
    void ShowNodeStates();

    // The selected and expanded nodes and the focused node, to be put back
    // when a command that changed them did not go through.
    struct Look {
        std::vector<std::uint32_t> states;  // of every node, in tree order
        data::Node *focused = nullptr;
    };
    Look TakeLook() const;
    // Puts a look back, unless nodes came or went since it was taken.
    void RestoreLook(const Look &look);

    static constexpr int kEditDelayMs = 700;

    // The view lays out expanded rows recursively, so it expands nodes only
    // down to this level (0 for a top-level node): deeper ones stay
    // collapsed in the view, whatever their state, which the tree keeps;
    // the nodes below them, which the view never shows, are not selected.
    static constexpr int kMaxExpandedLevel = 200;
    // Whether an expanded node lay below that level since the last call.
    bool TakeDepthLimitReached();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void OnCurrentChanged(const QModelIndex &current);
    void OnSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void OnExpansion(const QModelIndex &index, bool expanded);
    void OnNodesAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void ShowSubtreeStates(const QModelIndex &parent, int first, int last);
    int LevelOf(const QModelIndex &index) const;  // -1 for the root

    TreeView &view_;
    TreeModel &model_;
    data::Node *focused_ = nullptr;
    bool applying_ = false;  // the view is being set from the nodes
    bool depthLimitReached_ = false;
    QTimer *editTimer_;
    TreeViewDrops *drops_;
    TreeIncrementalSearch *search_;
    QPersistentModelIndex pressedOnFocused_;
    QPersistentModelIndex pendingEdit_;
};
