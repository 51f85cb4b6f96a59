#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <cstdint>
#include <vector>

class QItemSelection;
class QTimer;
class QTreeView;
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
// changes neither focus nor selection. Deleting the focused node leaves the
// tree without a focused node (Qt would focus a neighbour, on which the
// commands would then act unasked). Nodes are dragged and dropped, and
// typing searches the tree.
class TreeViewBinding : public QObject {
    Q_OBJECT
  public:
    TreeViewBinding(QTreeView &view, TreeModel &model);

    QTreeView &View() { return view_; }
    TreeModel &Model() { return model_; }
    TreeViewDrops &Drops() { return *drops_; }
    TreeIncrementalSearch &Search() { return *search_; }

    // The node with the focus (the view's current item), or nullptr.
    data::Node *FocusedNode() const;
    // Focuses a node without changing the selection.
    void SetFocusedNode(data::Node *node);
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
    void OnSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void OnExpansion(const QModelIndex &index, bool expanded);
    void OnNodesAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void ShowSubtreeStates(const QModelIndex &parent, int first, int last);
    int LevelOf(const QModelIndex &index) const;  // -1 for the root

    QTreeView &view_;
    TreeModel &model_;
    bool applying_ = false;  // the view is being set from the nodes
    bool depthLimitReached_ = false;
    QTimer *editTimer_;
    TreeViewDrops *drops_;
    TreeIncrementalSearch *search_;
    QPersistentModelIndex pressedOnFocused_;
    QPersistentModelIndex pendingEdit_;
};
