/*
 * Holds the nodes of one tree under a parentless root. Each node owns its children through a
 * vector of unique_ptr and keeps its parent and its own index in that vector. Record nodes live in
 * slots of the tree's NodeArena and return there through Node's destroying delete, while the root
 * sits on the heap. InsertAt, Detach, Clear and AppendRead bump the tree's edition, count_ tracks
 * the nodes below the root, and the observer hears before and after each change. Walks go
 * depth-first through Next.
 */
#include "core/model/tree.h"

#include <atomic>
#include <cassert>
#include <utility>

#include "core/model/node_arena.h"

namespace data {
namespace {

// A node and its record in one piece, so one arena slot holds both; ArenaFor takes the slot size
// from this type.
template <class Record>
class RecordNode final : public Node {
  public:
    RecordNode(RecordType type, NodeArena *arena) : Node(type, arena) {}
    Record record;
};

// The tree's record-less root, made on the heap with no arena; its type None sends its deletion to
// the global delete.
class RootNode final : public Node {
  public:
    RootNode() : Node(RecordType::None, nullptr) {}
};

template <class Record>
std::unique_ptr<Node> MakeIn(NodeArena &arena, RecordType type) {
    // Built in place in an arena slot. The unique_ptr's delete then runs Node's destroying delete,
    // which hands the slot back instead of freeing it.
    return std::unique_ptr<Node>(new (arena.TakeSlot()) RecordNode<Record>(type, &arena));
}

template <class Record>
NodeArena *ArenaFor() {
    return NodeArena::Make(sizeof(RecordNode<Record>), alignof(RecordNode<Record>));
}

// State and None both get a state-sized arena; for None, MakeNode builds a heap root instead of
// using it.
NodeArena *ArenaOf(RecordType type) {
    switch (type) {
        case RecordType::Person:
            return ArenaFor<TPersonNodeData>();
        case RecordType::Object:
            return ArenaFor<TObjectNodeData>();
        case RecordType::State:
            break;
        case RecordType::None:
            break;
    }
    return ArenaFor<TStateRecord>();
}

template <class Record>
Record &RecordOf(Node &node, RecordType type) {
    assert(node.Type() == type);
    (void)type;
    // The static_cast relies on the node having been made by MakeIn with this Record; type serves
    // only the assert.
    return static_cast<RecordNode<Record> &>(node).record;
}

template <class Record>
const Record &RecordOf(const Node &node, RecordType type) {
    assert(node.Type() == type);
    (void)type;
    return static_cast<const RecordNode<Record> &>(node).record;
}

}  // namespace

// Both persons trees share the person record and both objects trees the object record; a kind
// outside the enum gives None.
RecordType RecordTypeOf(TreeKind kind) {
    switch (kind) {
        case TreeKind::Persons:
        case TreeKind::PersonsWork:
            return RecordType::Person;
        case TreeKind::Objects:
        case TreeKind::ObjectsWork:
            return RecordType::Object;
        case TreeKind::State:
            return RecordType::State;
    }
    return RecordType::None;
}

// Node -----------------------------------------------------------------------

namespace {

// Serials are unique among all nodes. The start-up reads databases on
// threads of their own, so each thread takes serials in blocks from one
// counter: a node costs no shared write.
constexpr std::uint64_t kSerialBlock = 4096;
std::atomic<std::uint64_t> lastSerialBlock{0};

// The first block starts at 1, so 0 is never issued: the first block is 1 to 4096 and the next
// 4097 to 8192.
std::uint64_t NextSerial() {
    thread_local std::uint64_t next = 0;
    thread_local std::uint64_t end = 0;
    if (next == end) {
        next = lastSerialBlock.fetch_add(1, std::memory_order_relaxed) * kSerialBlock + 1;
        end = next + kSerialBlock;
    }
    return next++;
}

}  // namespace

Node::Node(RecordType type, NodeArena *arena) : arena_(arena), type_(type) {
    // Taken at construction, so a node keeps its serial across moves between parents and between
    // trees in TakeNodesOf.
    serial_ = NextSerial();
}

void Node::operator delete(Node *node, std::destroying_delete_t) {
    // arena_ is read first, because the destructor call below ends the node's life. A destroying
    // delete must run the destructor itself, so each case calls the concrete one by type_.
    NodeArena *arena = node->arena_;
    switch (node->type_) {
        case RecordType::Person:
            static_cast<RecordNode<TPersonNodeData> *>(node)->~RecordNode();
            break;
        case RecordType::Object:
            static_cast<RecordNode<TObjectNodeData> *>(node)->~RecordNode();
            break;
        case RecordType::State:
            static_cast<RecordNode<TStateRecord> *>(node)->~RecordNode();
            break;
        case RecordType::None:
            static_cast<RootNode *>(node)->~RootNode();
            ::operator delete(node);
            return;
    }
    // If this was the arena's last live slot, GiveBackSlot releases its blocks and, once the tree
    // has dropped it, the arena itself.
    arena->GiveBackSlot(node);
}

Arena &Node::Texts() const {
    assert(arena_ != nullptr);
    return arena_->Texts();
}

Node::~Node() {
    // Dismantles the subtree without recursion, so a very deep tree cannot
    // exhaust the stack.
    std::vector<std::unique_ptr<Node>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<Node> node = std::move(pending.back());
        pending.pop_back();
        // Each popped node's children move onto the stack before the node is destroyed at the end
        // of the iteration, so its own destructor finds no children.
        for (auto &child : node->children_)
            pending.push_back(std::move(child));
        node->children_.clear();
    }
}

Node *Node::NextSibling() const {
    // Relies on index_ matching the node's place in its parent's vector, which every insertion and
    // removal renumbers.
    if (parent_ == nullptr || index_ + 1 >= parent_->children_.size())
        return nullptr;
    return parent_->children_[index_ + 1].get();
}

Node *Node::PrevSibling() const {
    if (parent_ == nullptr || index_ == 0)
        return nullptr;
    return parent_->children_[index_ - 1].get();
}

int Node::Level() const {
    // Starts at -1, so a child of the root is level 0 and the root itself is -1.
    int level = -1;
    for (const Node *n = parent_; n != nullptr; n = n->parent_)
        ++level;
    return level;
}

bool Node::IsAncestorOf(const Node &other) const {
    // Starts at other itself, so a node counts as its own ancestor; MoveTo uses this to refuse a
    // move onto the node.
    for (const Node *n = &other; n != nullptr; n = n->parent_) {
        if (n == this)
            return true;
    }
    return false;
}

TPersonNodeData &Node::Person() {
    return RecordOf<TPersonNodeData>(*this, RecordType::Person);
}
const TPersonNodeData &Node::Person() const {
    return RecordOf<TPersonNodeData>(*this, RecordType::Person);
}
TObjectNodeData &Node::Object() {
    return RecordOf<TObjectNodeData>(*this, RecordType::Object);
}
const TObjectNodeData &Node::Object() const {
    return RecordOf<TObjectNodeData>(*this, RecordType::Object);
}
TStateRecord &Node::State() {
    return RecordOf<TStateRecord>(*this, RecordType::State);
}
const TStateRecord &Node::State() const {
    return RecordOf<TStateRecord>(*this, RecordType::State);
}

// Tree -----------------------------------------------------------------------

Tree::Tree(TreeKind kind)
    : kind_(kind),
      savesRecords_(kind != TreeKind::ObjectsWork),
      arena_(ArenaOf(RecordTypeOf(kind))),
      root_(new RootNode) {
    root_->states_ = states::kInitialized | states::kVisible | states::kExpanded;
    NewEdition();
}

void Tree::NewEdition() {
    // A tree is changed by one thread at a time, but trees read at start-up
    // are made on threads of their own.
    static std::atomic<std::uint64_t> lastEdition{0};
    // One counter for all trees, so no two trees share an edition, and the +1 keeps 0 from being
    // issued.
    edition_ = lastEdition.fetch_add(1, std::memory_order_relaxed) + 1;
}

Tree::~Tree() {
    // The nodes go first, each giving its slot back. Drop then frees the arena only if no node
    // held elsewhere still lives in it.
    root_.reset();
    arena_->Drop();
}

void Tree::RenewArena() {
    // Nodes already made stay in the old arena, which lives until the last of them is gone; only
    // later nodes go to the new one.
    arena_->Drop();
    arena_ = ArenaOf(Type());
}

std::size_t Tree::ArenaBytes() const {
    return arena_->Bytes();
}

std::size_t Tree::NodeBytes() const {
    return arena_->SlotSize() + 2 * sizeof(std::unique_ptr<Node>);
}

bool Tree::SavesCaptions() const {
    return kind_ == TreeKind::Persons || kind_ == TreeKind::PersonsWork || kind_ == TreeKind::State;
}

std::string Tree::Text(const Node &node, int column) const {
    if (!node.HasRecord())
        return {};
    switch (kind_) {
        case TreeKind::Persons:
        case TreeKind::PersonsWork:
            return VTGetText(node.Person(), column);
        case TreeKind::Objects:
            return VT1GetText(node.Object(), column);
        case TreeKind::ObjectsWork:
            return {};
        case TreeKind::State:
            return VT4GetText(node.State(), column);
    }
    return {};
}

void ApplyNewText(TreeKind kind, Node &node, int column, std::string_view text) {
    if (!node.HasRecord())
        return;
    switch (kind) {
        case TreeKind::Persons:
        case TreeKind::PersonsWork:
            VTNewText(node.Person(), column, text);
            break;
        case TreeKind::Objects:
        case TreeKind::ObjectsWork:
            VT1NewText(node.Object(), column, text);
            break;
        case TreeKind::State:
            break;
    }
}

void Tree::SetText(Node &node, int column, std::string_view text) {
    ApplyNewText(kind_, node, column, text);
    RecordChanged(node);
}

int Tree::ImageIndex(const Node &node, int column) const {
    if (!node.HasRecord())
        return -1;
    // Switches on the record type, not the kind, so ObjectsWork nodes get icons although Text
    // gives them none.
    switch (Type()) {
        case RecordType::Person:
            return VTGetImageIndex(node.Person(), column, node.Expanded());
        case RecordType::Object:
            return VT1GetImageIndex(node.Object(), column, node.Expanded());
        default:
            return -1;
    }
}

Node *Tree::Next(const Node &node) {
    // Preorder: the first child, else the next sibling of the node or of its nearest ancestor that
    // has one. The root has no sibling, so after the last node the climb ends in nullptr.
    if (Node *child = node.FirstChild())
        return child;
    for (const Node *n = &node; n != nullptr; n = n->parent_) {
        if (Node *sibling = n->NextSibling())
            return sibling;
    }
    return nullptr;
}

std::size_t Tree::AbsoluteIndex(const Node &node) const {
    // For a node not in this tree, the result is the count of all nodes walked, one past the last
    // index.
    std::size_t index = 0;
    for (Node *n = First(); n != nullptr && n != &node; n = Next(*n))
        ++index;
    return index;
}

Node *Tree::NodeAt(std::size_t absoluteIndex) const {
    Node *n = First();
    for (std::size_t i = 0; n != nullptr && i < absoluteIndex; ++i)
        n = Next(*n);
    return n;
}

bool Tree::Contains(const Node *node) const {
    for (Node *n = First(); n != nullptr; n = Next(*n)) {
        if (n == node)
            return true;
    }
    return false;
}

Node *Tree::FindSerial(std::uint64_t serial) const {
    for (Node *n = First(); n != nullptr; n = Next(*n)) {
        if (n->Serial() == serial)
            return n;
    }
    return nullptr;
}

std::unique_ptr<Node> Tree::MakeNode() const {
    switch (Type()) {
        case RecordType::Person:
            return MakeIn<TPersonNodeData>(*arena_, RecordType::Person);
        case RecordType::Object:
            return MakeIn<TObjectNodeData>(*arena_, RecordType::Object);
        case RecordType::State:
            return MakeIn<TStateRecord>(*arena_, RecordType::State);
        case RecordType::None:
            break;
    }
    return std::unique_ptr<Node>(new RootNode);
}

Node &Tree::AppendDetached(Node &parent, std::unique_ptr<Node> child) {
    // Touches neither count_, the edition nor the observer, so it suits a subtree still being
    // built outside the tree; InsertAt counts such a subtree through SubtreeSize when it joins.
    Node &appended = *child;
    appended.parent_ = &parent;
    appended.index_ = static_cast<std::uint32_t>(parent.children_.size());
    parent.children_.push_back(std::move(child));
    parent.states_ |= states::kHasChildren;
    return appended;
}

void Tree::TakeNodesOf(Tree &from) {
    assert(from.Type() == Type());
    Reset reset(*this);
    Clear();
    std::vector<std::unique_ptr<Node>> nodes = std::move(from.root_->children_);
    from.root_->children_.clear();
    from.root_->states_ &= ~states::kHasChildren;
    const std::size_t count = std::exchange(from.count_, 0);
    from.NewEdition();
    // Later nodes of this tree go where the taken ones lie, as after a load.
    std::swap(arena_, from.arena_);
    AppendRead(nodes, count);
}

void Tree::AppendRead(std::vector<std::unique_ptr<Node>> &nodes, std::size_t count) {
    // Nodes keep their own children, and only the top level is numbered on after the nodes already
    // there. count is the caller's total for all the nodes, checked only by the assert.
    NewEdition();
    std::vector<std::unique_ptr<Node>> &top = root_->children_;
    top.reserve(top.size() + nodes.size());
    for (std::unique_ptr<Node> &node : nodes) {
        node->parent_ = root_.get();
        node->index_ = static_cast<std::uint32_t>(top.size());
        top.push_back(std::move(node));
    }
    nodes.clear();
    if (!top.empty())
        root_->states_ |= states::kHasChildren;
    count_ += count;
    assert(count_ == SubtreeSize(*root_) - 1);
}

Tree::Place Tree::PlaceOf(Node &root, Node *target, AttachMode mode) {
    if (target == nullptr)
        target = &root;
    // The root has no parent, so inserting beside it means adding as its first or last child;
    // InsertAfter on the root gives {root, children.size()}.
    if (target->IsRoot()) {
        if (mode == AttachMode::InsertBefore)
            mode = AttachMode::AddChildFirst;
        else if (mode == AttachMode::InsertAfter)
            mode = AttachMode::AddChildLast;
    }
    switch (mode) {
        case AttachMode::InsertBefore:
            return {target->parent_, target->index_};
        case AttachMode::InsertAfter:
            return {target->parent_, target->index_ + 1};
        case AttachMode::AddChildFirst:
            return {target, 0};
        case AttachMode::AddChildLast:
            return {target, target->children_.size()};
        case AttachMode::NoWhere:
            break;
    }
    return {nullptr, 0};
}

std::size_t Tree::SubtreeSize(const Node &node) {
    if (node.children_.empty())
        return 1;
    std::size_t size = 1;
    std::vector<const Node *> pending{&node};
    while (!pending.empty()) {
        const Node *n = pending.back();
        pending.pop_back();
        size += n->children_.size();
        for (const auto &child : n->children_)
            pending.push_back(child.get());
    }
    return size;
}

Node &Tree::InsertAt(Node &parent, std::size_t row, std::unique_ptr<Node> node) {
    // The observer hears of a one-row insert even when the node carries a subtree.
    if (Notifying())
        observer_->BeforeInsert(parent, row, row);
    Node &inserted = *node;
    inserted.parent_ = &parent;
    NewEdition();
    // The whole subtree joins count_, since a node may arrive with children from Detach or
    // AppendDetached.
    count_ += SubtreeSize(inserted);
    parent.children_.insert(parent.children_.begin() + static_cast<std::ptrdiff_t>(row),
                            std::move(node));
    // Every later sibling shifts by one, so all indexes from row on are rewritten.
    for (std::size_t i = row; i < parent.children_.size(); ++i)
        parent.children_[i]->index_ = static_cast<std::uint32_t>(i);
    parent.states_ |= states::kHasChildren;
    if (Notifying())
        observer_->AfterInsert(parent, row, row);
    return inserted;
}

std::unique_ptr<Node> Tree::Detach(Node &node) {
    // Leaves count_ and the observer to the caller: Delete subtracts the subtree and notifies,
    // while MoveTo keeps the count and sends its own move notice.
    NewEdition();
    Node &parent = *node.parent_;
    const std::size_t row = node.index_;
    std::unique_ptr<Node> owned = std::move(parent.children_[row]);
    parent.children_.erase(parent.children_.begin() + static_cast<std::ptrdiff_t>(row));
    for (std::size_t i = row; i < parent.children_.size(); ++i)
        parent.children_[i]->index_ = static_cast<std::uint32_t>(i);
    if (parent.children_.empty())
        parent.states_ &= ~states::kHasChildren;
    owned->parent_ = nullptr;
    return owned;
}

Node &Tree::Add(Node *parent) {
    Node &p = parent != nullptr ? *parent : *root_;
    return InsertAt(p, p.children_.size(), MakeNode());
}

Node *Tree::Insert(Node *target, AttachMode mode) {
    return Attach(MakeNode(), target, mode);
}

Node *Tree::Attach(std::unique_ptr<Node> node, Node *target, AttachMode mode) {
    assert(node->Type() == Type());
    const Place place = PlaceOf(*root_, target, mode);
    if (place.parent == nullptr)
        return nullptr;
    return &InsertAt(*place.parent, place.row, std::move(node));
}

bool Tree::MoveTo(Node &node, Node *target, AttachMode mode) {
    // No target means the top of the tree, so the node becomes the root's first child.
    if (target == nullptr)
        target = root_.get(), mode = AttachMode::AddChildFirst;
    // IsAncestorOf covers the node itself and its descendants, so a node never moves into its own
    // subtree, and the root never moves at all.
    if (node.IsRoot() || mode == AttachMode::NoWhere || node.IsAncestorOf(*target))
        return false;
    const Place place = PlaceOf(*root_, target, mode);
    Node &from = *node.parent_;
    const std::size_t row = node.index_;
    // Where the node lands once it is taken out of its old place.
    std::size_t landing = place.row;
    // Removing the node shifts later siblings down by one. For a node at row 2, a move after row 4
    // gives place.row 5 and lands at 4; a move before row 3 lands at 2, its own place, and changes
    // nothing.
    if (place.parent == &from && place.row > row)
        --landing;
    if (place.parent == &from && landing == row)
        return true;
    const bool notify = Notifying();
    if (notify)
        observer_->BeforeMove(from, row, *place.parent, place.row);
    std::unique_ptr<Node> owned = Detach(node);
    Node &to = *place.parent;
    owned->parent_ = &to;
    to.children_.insert(to.children_.begin() + static_cast<std::ptrdiff_t>(landing),
                        std::move(owned));
    for (std::size_t i = landing; i < to.children_.size(); ++i)
        to.children_[i]->index_ = static_cast<std::uint32_t>(i);
    to.states_ |= states::kHasChildren;
    if (notify)
        observer_->AfterMove();
    return true;
}

void Tree::Delete(Node &node) {
    if (node.IsRoot()) {
        Clear();
        return;
    }
    Node &parent = *node.parent_;
    const std::size_t row = node.index_;
    if (Notifying())
        observer_->BeforeRemove(parent, row, row);
    // Subtracted before Detach, while the subtree is still whole. The reset then destroys it,
    // returning its slots to the arena.
    count_ -= SubtreeSize(node);
    std::unique_ptr<Node> owned = Detach(node);
    owned.reset();
    if (Notifying())
        observer_->AfterRemove(parent, row, row);
}

void Tree::Clear() {
    if (root_->children_.empty())
        return;
    const std::size_t last = root_->children_.size() - 1;
    if (Notifying())
        observer_->BeforeRemove(*root_, 0, last);
    NewEdition();
    // The children are moved out and the root reset before they are destroyed, so the tree is
    // already empty while they go.
    std::vector<std::unique_ptr<Node>> old = std::move(root_->children_);
    root_->children_.clear();
    root_->states_ &= ~states::kHasChildren;
    count_ = 0;
    old.clear();
    if (Notifying())
        observer_->AfterRemove(*root_, 0, last);
}

std::vector<Node *> Tree::SelectedNodes() const {
    std::vector<Node *> selected;
    Node *n = First();
    while (n != nullptr) {
        if (n->Selected()) {
            selected.push_back(n);
            // Skip the subtree: it goes along with this node.
            const Node *up = n;
            n = nullptr;
            // Climbs to the nearest node with a next sibling. A selected node's selected
            // descendants are therefore never listed, so DeleteSelected never deletes a node
            // twice.
            for (; up != nullptr && n == nullptr; up = up->parent_)
                n = up->NextSibling();
        } else {
            n = Next(*n);
        }
    }
    return selected;
}

void Tree::SelectAll(bool visibleOnly) {
    std::vector<Node *> pending;
    // Pushed in reverse so that the stack pops nodes in display order.
    for (auto it = root_->children_.rbegin(); it != root_->children_.rend(); ++it)
        pending.push_back(it->get());
    while (!pending.empty()) {
        Node *n = pending.back();
        pending.pop_back();
        n->SetSelected(true);
        // A collapsed node is itself selected but its children are skipped; top-level nodes are
        // always selected.
        if (visibleOnly && !n->Expanded())
            continue;
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it)
            pending.push_back(it->get());
    }
    StatesChanged();
}

void Tree::ClearSelection() {
    for (Node *n = First(); n != nullptr; n = Next(*n))
        n->SetSelected(false);
    StatesChanged();
}

void Tree::DeleteSelected() {
    // Each Delete notifies the observer separately. Because no listed node lies inside another,
    // none is freed before its turn.
    for (Node *n : SelectedNodes())
        Delete(*n);
}

void Tree::DeselectAndCollapse() {
    for (Node *n = First(); n != nullptr; n = Next(*n)) {
        n->SetSelected(false);
        n->SetExpanded(false);
    }
    StatesChanged();
}

void Tree::RecordChanged(Node &node) {
    if (Notifying())
        observer_->RecordChanged(node);
}

void Tree::StatesChanged() {
    if (Notifying())
        observer_->StatesChanged();
}

Tree::Reset::Reset(Tree &tree) : tree_(tree) {
    // Only the outermost Reset of a nested set tells the observer, and the inner ones only count.
    // It checks observer_ directly, not Notifying.
    if (tree_.resets_++ == 0 && tree_.observer_ != nullptr)
        tree_.observer_->BeforeReset();
}

Tree::Reset::~Reset() {
    if (--tree_.resets_ == 0 && tree_.observer_ != nullptr)
        tree_.observer_->AfterReset();
}

}  // namespace data
