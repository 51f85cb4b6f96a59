#pragma once

// The program's trees: nodes that own their ordered children, one record per
// node, and the node states that the tree files store. Every structural
// change goes through a Tree operation, which tells an optional observer
// before and after it (a view adapter wraps them in its row notifications).
// Node identity is stable: a node keeps its address from its creation until
// it is deleted, also when it is moved. A tree's nodes and the texts that a
// file brings in take their memory from the tree's arena (node_arena.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/records.h"

namespace data {

// The five trees of the main window and their rules.
enum class TreeKind : std::uint8_t {
    Persons,      // VT: persons, saved with captions
    Objects,      // VT1: objects, no captions
    ObjectsWork,  // VT2: hidden objects copy; saves records only when told to
    PersonsWork,  // VT3: hidden persons copy, saved with captions
    State,        // VT4: the state record, saved with captions
};

enum class RecordType : std::uint8_t { None, Person, Object, State };

RecordType RecordTypeOf(TreeKind kind);

// Where a node goes relative to a target node.
enum class AttachMode : std::uint8_t {
    NoWhere,        // nothing is done
    InsertBefore,   // sibling before the target
    InsertAfter,    // sibling after the target
    AddChildFirst,  // first child of the target
    AddChildLast,   // last child of the target
};

// Node state bits as the tree files store them.
namespace states {
inline constexpr std::uint32_t kInitialized = 1u << 0;
inline constexpr std::uint32_t kExpanded = 1u << 5;
inline constexpr std::uint32_t kHasChildren = 1u << 6;
inline constexpr std::uint32_t kVisible = 1u << 7;
inline constexpr std::uint32_t kSelected = 1u << 8;
// Bits 1, 2, 4, 9 and 13 are transient and never written.
inline constexpr std::uint32_t kSavedMask = 0xFFFFDDE9u;
}  // namespace states

inline constexpr std::uint32_t kNodeHeight = 18;
inline constexpr std::uint8_t kNodeAlign = 50;

class Arena;
class NodeArena;
class Tree;
class Node;

// The new-text rule of a tree kind, without telling anyone (the state tree
// has none).
void ApplyNewText(TreeKind kind, Node &node, int column, std::string_view text);

class Node {
  public:
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    ~Node();
    // Destroys the node, whatever its record, and gives its memory back to
    // where it came from.
    static void operator delete(Node *node, std::destroying_delete_t);

    // The invisible root for a top-level node; nullptr only for the root.
    Node *Parent() const { return parent_; }
    bool IsRoot() const { return parent_ == nullptr; }

    std::size_t ChildCount() const { return children_.size(); }
    Node *Child(std::size_t i) const { return children_[i].get(); }
    Node *FirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
    Node *LastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
    Node *NextSibling() const;
    Node *PrevSibling() const;
    // Position among the parent's children.
    std::size_t Index() const { return index_; }
    // 0 for a top-level node, -1 for the root.
    int Level() const;
    // Whether this node is other or one of its ancestors.
    bool IsAncestorOf(const Node &other) const;

    std::uint32_t States() const { return states_; }
    void SetStates(std::uint32_t states) { states_ = states; }
    bool Selected() const { return (states_ & states::kSelected) != 0; }
    void SetSelected(bool on) { SetBit(states::kSelected, on); }
    bool Expanded() const { return (states_ & states::kExpanded) != 0; }
    void SetExpanded(bool on) { SetBit(states::kExpanded, on); }

    std::uint32_t Height() const { return height_; }
    void SetHeight(std::uint32_t height) { height_ = height; }
    // The remaining bytes of a node's structure, kept as loaded.
    std::uint8_t Align() const { return align_; }
    std::uint8_t CheckState() const { return checkState_; }
    std::uint8_t CheckType() const { return checkType_; }
    void SetLayoutBytes(std::uint8_t align, std::uint8_t checkState, std::uint8_t checkType) {
        align_ = align, checkState_ = checkState, checkType_ = checkType;
    }

    // A number that no other node of this run of the program has had or
    // will have: it tells a node from a later one at the same address.
    std::uint64_t Serial() const { return serial_; }

    RecordType Type() const { return type_; }
    bool HasRecord() const { return type_ != RecordType::None; }
    // The record; the node must hold one of this type.
    TPersonNodeData &Person();
    const TPersonNodeData &Person() const;
    TObjectNodeData &Object();
    const TObjectNodeData &Object() const;
    TStateRecord &State();
    const TStateRecord &State() const;

    // Where texts of this node's record may be placed: they last as long
    // as the node. The node must hold a record.
    Arena &Texts() const;

  protected:
    Node(RecordType type, NodeArena *arena);

  private:
    friend class Tree;
    void SetBit(std::uint32_t bit, bool on) { states_ = on ? states_ | bit : states_ & ~bit; }

    Node *parent_ = nullptr;
    NodeArena *arena_;  // nullptr for the root
    std::vector<std::unique_ptr<Node>> children_;
    std::uint64_t serial_;
    std::uint32_t index_ = 0;
    std::uint32_t states_ = states::kInitialized | states::kVisible;
    std::uint32_t height_ = kNodeHeight;
    std::uint8_t align_ = kNodeAlign;
    std::uint8_t checkState_ = 0;
    std::uint8_t checkType_ = 0;
    RecordType type_;
};

// Told about every structural change of a tree. Rows are positions among
// the parent's children. A move's destination row is counted before the
// move, as Qt's beginMoveRows wants it; a move that leaves a node where it
// is is not reported.
class TreeObserver {
  public:
    virtual ~TreeObserver() = default;
    virtual void BeforeInsert(Node &parent, std::size_t first, std::size_t last) = 0;
    virtual void AfterInsert(Node &parent, std::size_t first, std::size_t last) = 0;
    virtual void BeforeRemove(Node &parent, std::size_t first, std::size_t last) = 0;
    virtual void AfterRemove(Node &parent, std::size_t first, std::size_t last) = 0;
    virtual void BeforeMove(Node &from, std::size_t row, Node &to, std::size_t destination) = 0;
    virtual void AfterMove() = 0;
    // Around a load or any other change of the whole tree.
    virtual void BeforeReset() = 0;
    virtual void AfterReset() = 0;
    // A node's record changed (its texts or icon may differ).
    virtual void RecordChanged(Node &node) = 0;
    // Selection or expansion of any nodes changed.
    virtual void StatesChanged() = 0;
};

class Tree {
  public:
    explicit Tree(TreeKind kind);
    Tree(const Tree &) = delete;
    Tree &operator=(const Tree &) = delete;
    ~Tree();

    TreeKind Kind() const { return kind_; }
    RecordType Type() const { return RecordTypeOf(kind_); }

    void SetObserver(TreeObserver *observer) { observer_ = observer; }
    TreeObserver *Observer() const { return observer_; }

    // Whether the tree file holds each node's record. Always true except for
    // ObjectsWork, which writes records only during a partial save.
    bool SavesRecords() const { return savesRecords_; }
    void SetSavesRecords(bool on) { savesRecords_ = on; }
    // Whether the tree file holds each node's main-column text.
    bool SavesCaptions() const;

    // The tree's rules for node texts, edits and icons, by its kind.
    std::string Text(const Node &node, int column) const;
    // Stores an edited text by the tree's new-text rule and tells the
    // observer. The state tree has no such rule.
    void SetText(Node &node, int column, std::string_view text);
    int ImageIndex(const Node &node, int column) const;

    Node &Root() { return *root_; }
    const Node &Root() const { return *root_; }
    Node *First() const { return root_->FirstChild(); }
    // Depth-first order: a parent before its children, collapsed or not.
    static Node *Next(const Node &node);
    // Number of nodes, the root not counted.
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // 0-based position in depth-first order.
    std::size_t AbsoluteIndex(const Node &node) const;
    // The node at an absolute index, or nullptr.
    Node *NodeAt(std::size_t absoluteIndex) const;
    // Whether the pointer is a node of this tree now (never dereferenced).
    bool Contains(const Node *node) const;
    // The node of this tree with that serial, or nullptr.
    Node *FindSerial(std::uint64_t serial) const;
    // A number that changes whenever a node is added, moved or removed, and
    // that no other tree has had: while it stays, every node is where it
    // was, at the same absolute index.
    std::uint64_t Edition() const { return edition_; }

    // A new node with an empty record as the last child of parent (the root
    // when nullptr).
    Node &Add(Node *parent = nullptr);
    // A new node with an empty record at target with mode; nullptr for
    // NoWhere. A null target is the root, where InsertBefore becomes
    // AddChildFirst and InsertAfter becomes AddChildLast.
    Node *Insert(Node *target, AttachMode mode);
    // Puts a detached node (with its subtree, of this tree's record type) at
    // target; see Insert. Returns it, or nullptr for NoWhere.
    Node *Attach(std::unique_ptr<Node> node, Node *target, AttachMode mode);
    // A detached node of this tree's record type with an empty record.
    std::unique_ptr<Node> MakeNode() const;
    // Later nodes take new blocks of memory, so that what the present nodes
    // leave behind goes once they are gone (a load calls it first).
    void RenewArena();
    // The bytes of memory that the tree's arena holds.
    std::size_t ArenaBytes() const;
    // The bytes of memory one node takes besides its texts: its slot and
    // its place in its parent's list of children, which may be twice as
    // long as the list.
    std::size_t NodeBytes() const;
    // Appends a child to a detached node while a subtree is built outside
    // the tree; nobody is told.
    static Node &AppendDetached(Node &parent, std::unique_ptr<Node> child);
    // Appends nodes read from a file as the last top-level nodes; count is
    // the number of nodes they hold with their subtrees, which the reading
    // counted (a walk over a large tree costs as much again). Nobody is told
    // of each: a load does it inside a Reset.
    void AppendRead(std::vector<std::unique_ptr<Node>> &nodes, std::size_t count);
    // Replaces this tree's nodes by every node of from (a tree of the same
    // record type, read aside), inside a Reset, as a load does; from is left
    // empty.
    void TakeNodesOf(Tree &from);

    // Moves a node with its subtree. A null target is the first place under
    // the root. Nothing happens for NoWhere, for the root, and for a target
    // inside the node's own subtree (the node itself included); returns
    // whether the node moved.
    bool MoveTo(Node &node, Node *target, AttachMode mode);

    // Deletes a node with its subtree (the root: every node).
    void Delete(Node &node);
    void Clear();

    // Selected nodes in tree order, leaving out each node with a selected
    // ancestor (it goes along with the ancestor's subtree).
    std::vector<Node *> SelectedNodes() const;
    // Selects every node, or only those whose ancestors are all expanded.
    void SelectAll(bool visibleOnly);
    void ClearSelection();
    // Deletes the selected nodes, each with its subtree.
    void DeleteSelected();
    // Every node not selected and not expanded.
    void DeselectAndCollapse();

    // Tells the observer that a record changed (for code that edits
    // records directly).
    void RecordChanged(Node &node);
    void StatesChanged();

    // While one exists the observer gets BeforeReset at its start and
    // AfterReset at its end instead of row notifications.
    class Reset {
      public:
        explicit Reset(Tree &tree);
        Reset(const Reset &) = delete;
        Reset &operator=(const Reset &) = delete;
        ~Reset();

      private:
        Tree &tree_;
    };

  private:
    struct Place {
        Node *parent;
        std::size_t row;
    };
    static Place PlaceOf(Node &root, Node *target, AttachMode mode);
    Node &InsertAt(Node &parent, std::size_t row, std::unique_ptr<Node> node);
    std::unique_ptr<Node> Detach(Node &node);
    static std::size_t SubtreeSize(const Node &node);
    bool Notifying() const { return observer_ != nullptr && resets_ == 0; }
    void NewEdition();

    TreeKind kind_;
    bool savesRecords_;
    NodeArena *arena_;
    std::unique_ptr<Node> root_;
    std::size_t count_ = 0;
    TreeObserver *observer_ = nullptr;
    int resets_ = 0;
    std::uint64_t edition_ = 0;
};

}  // namespace data
