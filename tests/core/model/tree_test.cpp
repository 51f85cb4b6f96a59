/*
 * Exercises the tree model: depth-first walking and absolute indexes, insertion and moving by each
 * attach mode, selection and collapse, observer events, rules per tree kind, loading, and taking
 * the nodes of another tree. Trees are built from outline strings by Build, where children nest in
 * parentheses and, as the expected outlines show, * marks a selected node and + an expanded one.
 * Find locates a node by name, and Outline writes the tree back in the same form so whole
 * structures compare as strings. Each test builds its own trees, so no test depends on another's
 * state.
 */
#include "core/model/tree.h"

#include <gtest/gtest.h>

#include <vector>

#include "case_text.h"
#include "core/format/tree_file.h"
#include "result_text.h"
#include "tree_builder.h"

namespace {

using data::AttachMode;
using data::Node;
using data::Tree;
using data::TreeKind;
using data_test::Build;
using data_test::Find;
using data_test::Outline;

// First and the static Next visit a parent before its children and siblings in order;
// AbsoluteIndex and NodeAt count from 0 in that same order, so D, fifth... fourth visited, is 3,
// and NodeAt(5) lies past the five nodes and gives null.
TEST(Tree, DepthFirstOrderAndAbsoluteIndex) {
    Tree tree(TreeKind::Persons);
    Build(tree, "A(B(C),D),E");
    std::string order;
    for (Node *n = tree.First(); n != nullptr; n = Tree::Next(*n))
        order += data_test::NameOf(*n);
    EXPECT_EQ(order, "ABCDE");
    EXPECT_EQ(tree.Count(), 5u);
    EXPECT_EQ(tree.AbsoluteIndex(*Find(tree, "D")), 3u);
    EXPECT_EQ(tree.NodeAt(4), Find(tree, "E"));
    EXPECT_EQ(tree.NodeAt(5), nullptr);
    // Top-level nodes are level 0 under the root, so C, under A and then B, is level 2; Index
    // counts among siblings, B being 0 and D 1.
    EXPECT_EQ(Find(tree, "C")->Level(), 2);
    EXPECT_EQ(Find(tree, "C")->Parent(), Find(tree, "B"));
    EXPECT_TRUE(Find(tree, "A")->Parent()->IsRoot());
    EXPECT_EQ(Find(tree, "D")->Index(), 1u);
    EXPECT_EQ(Find(tree, "D")->PrevSibling(), Find(tree, "B"));
    EXPECT_TRUE(tree.Contains(Find(tree, "C")));
    // C is taken before B is deleted; deleting B removes its whole subtree, so C is no longer
    // contained and the count drops from 5 to 3.
    Node *c = Find(tree, "C");
    tree.Delete(*Find(tree, "B"));
    EXPECT_FALSE(tree.Contains(c));
    EXPECT_EQ(tree.Count(), 3u);
    EXPECT_EQ(Outline(tree), "A(D),E");
}

// With a null target the modes act at the top level: InsertBefore and AddChildFirst put N first,
// InsertAfter and AddChildLast put it last; NoWhere adds nothing.
TEST(Tree, InsertWithEachAttachMode) {
    struct Case {
        std::string target;  // empty: the root
        AttachMode mode;
        std::string expected;
    };
    const Case cases[] = {
        {"B", AttachMode::InsertBefore, "A(N,B(X),C),D"},
        {"B", AttachMode::InsertAfter, "A(B(X),N,C),D"},
        {"B", AttachMode::AddChildFirst, "A(B(N,X),C),D"},
        {"B", AttachMode::AddChildLast, "A(B(X,N),C),D"},
        {"D", AttachMode::InsertAfter, "A(B(X),C),D,N"},
        {"", AttachMode::InsertBefore, "N,A(B(X),C),D"},
        {"", AttachMode::InsertAfter, "A(B(X),C),D,N"},
        {"", AttachMode::AddChildFirst, "N,A(B(X),C),D"},
        {"", AttachMode::AddChildLast, "A(B(X),C),D,N"},
        {"B", AttachMode::NoWhere, "A(B(X),C),D"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Objects);
        Build(tree, "A(B(X),C),D");
        Node *target = c.target.empty() ? nullptr : Find(tree, c.target);
        Node *added = tree.Insert(target, c.mode);
        // Insert returns null for NoWhere, so only a node really added is named.
        if (added != nullptr)
            added->Object().Name = "N";
        EXPECT_EQ(added == nullptr, c.mode == AttachMode::NoWhere);
        EXPECT_EQ(Outline(tree), c.expected) << c.target << int(c.mode);
        // The root's modes do the same with the root itself as the target.
        if (c.target.empty()) {
            // A fresh tree is needed because the first one already holds N.
            Tree again(TreeKind::Objects);
            Build(again, "A(B(X),C),D");
            again.Insert(&again.Root(), c.mode)->Object().Name = "N";
            EXPECT_EQ(Outline(again), c.expected);
        }
    }
}

// MoveTo relinks a node with its subtree; it returns false and leaves the tree unchanged when the
// target is the node itself or lies inside it (B onto X, A before X) or the mode is NoWhere.
// Moving B before C, where it already sits, still returns true with nothing changed.
TEST(Tree, MoveWithSubtree) {
    struct Case {
        std::string node, target;
        AttachMode mode;
        bool moved;
        std::string expected;
    };
    const Case cases[] = {
        {"B", "D", AttachMode::AddChildLast, true, "A(C),D(E,B(X))"},
        {"B", "C", AttachMode::InsertAfter, true, "A(C,B(X)),D(E)"},
        {"C", "B", AttachMode::InsertBefore, true, "A(C,B(X)),D(E)"},
        {"A", "D", AttachMode::InsertAfter, true, "D(E),A(B(X),C)"},
        {"D", "A", AttachMode::InsertBefore, true, "D(E),A(B(X),C)"},
        {"E", "", AttachMode::AddChildLast, true, "E,A(B(X),C),D"},
        {"B", "B", AttachMode::InsertAfter, false, "A(B(X),C),D(E)"},
        {"B", "X", AttachMode::AddChildLast, false, "A(B(X),C),D(E)"},
        {"A", "X", AttachMode::InsertBefore, false, "A(B(X),C),D(E)"},
        {"B", "C", AttachMode::NoWhere, false, "A(B(X),C),D(E)"},
        {"B", "C", AttachMode::InsertBefore, true, "A(B(X),C),D(E)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Persons);
        Build(tree, "A(B(X),C),D(E)");
        Node *node = Find(tree, c.node);
        Node *target = c.target.empty() ? nullptr : Find(tree, c.target);
        EXPECT_EQ(tree.MoveTo(*node, target, c.mode), c.moved) << c.node << "->" << c.target;
        EXPECT_EQ(Outline(tree), c.expected) << c.node << "->" << c.target;
        // The count stays 6 and Find returns the same pointer: nodes are relinked, not copied.
        EXPECT_EQ(tree.Count(), 6u);
        EXPECT_EQ(Find(tree, c.node), node) << "a moved node keeps its identity";
    }
}

// A fresh leaf reports 0x81; adding a child raises it to 0xC1 and deleting that child brings it
// back, so the state is recomputed on both insertion and deletion.
TEST(Tree, HasChildrenStateFollowsTheChildren) {
    Tree tree(TreeKind::Persons);
    Node &a = tree.Add();
    EXPECT_EQ(a.States(), 0x81u);
    Node &b = tree.Add(&a);
    EXPECT_EQ(a.States(), 0xC1u);
    tree.Delete(b);
    EXPECT_EQ(a.States(), 0x81u);
}

// SelectedNodes leaves out B and D under selected A and G under selected F, so DeleteSelected
// removes each selected subtree once: A with B, C, D, and F with G, leaving only E.
TEST(Tree, SelectionInTreeOrderWithoutNodesUnderSelectedAncestors) {
    Tree tree(TreeKind::Persons);
    Build(tree, "A*(B*,C(D*)),E,F*(G*)");
    std::string names;
    for (Node *n : tree.SelectedNodes())
        names += data_test::NameOf(*n);
    EXPECT_EQ(names, "AF");

    tree.DeleteSelected();
    EXPECT_EQ(Outline(tree), "E");
}

// With true only nodes reachable through expanded ancestors are selected: C under B and G under F
// stay unselected, E under expanded D is reached. With false expansion is ignored.
TEST(Tree, SelectAllVisibleOnlyStopsBelowCollapsedNodes) {
    Tree tree(TreeKind::Persons);
    Build(tree, "A+(B(C),D+(E)),F(G)");
    tree.SelectAll(true);
    EXPECT_EQ(Outline(tree, true), "A*+(B*(C),D*+(E*)),F*(G)");
    tree.ClearSelection();
    tree.SelectAll(false);
    EXPECT_EQ(Outline(tree, true), "A*+(B*(C*),D*+(E*)),F*(G*)");
}

// The walk enters branches that are not expanded too: C and D lie under B, which has no +, yet
// both lose their marks.
TEST(Tree, DeselectAndCollapseReachesCollapsedBranches) {
    Tree tree(TreeKind::Objects);
    Build(tree, "A*+(B(C*+(D*))),E+");
    tree.DeselectAndCollapse();
    EXPECT_EQ(Outline(tree, true), "A(B(C(D))),E");
}

// Logs each call as a short string: + or - with parent name and first and last row, m with source
// parent, row, destination parent and destination row, a trailing dot for each After call, r for a
// reset, c with the node's name, s for states. The root is logged as root.
struct Recorder : data::TreeObserver {
    std::vector<std::string> events;
    const Tree *tree = nullptr;
    std::string Name(const Node &n) { return n.IsRoot() ? "root" : data_test::NameOf(n); }
    void BeforeInsert(Node &p, std::size_t f, std::size_t l) override {
        events.push_back("+" + Name(p) + std::to_string(f) + std::to_string(l));
    }
    void AfterInsert(Node &, std::size_t, std::size_t) override { events.push_back("+."); }
    void BeforeRemove(Node &p, std::size_t f, std::size_t l) override {
        events.push_back("-" + Name(p) + std::to_string(f) + std::to_string(l));
    }
    void AfterRemove(Node &, std::size_t, std::size_t) override { events.push_back("-."); }
    void BeforeMove(Node &from, std::size_t row, Node &to, std::size_t dest) override {
        events.push_back("m" + Name(from) + std::to_string(row) + Name(to) + std::to_string(dest));
    }
    void AfterMove() override { events.push_back("m."); }
    void BeforeReset() override { events.push_back("r"); }
    void AfterReset() override { events.push_back("r."); }
    void RecordChanged(Node &n) override { events.push_back("c" + Name(n)); }
    void StatesChanged() override { events.push_back("s"); }
};

TEST(Tree, ObserverHearsEveryStructuralChange) {
    Tree tree(TreeKind::Persons);
    Build(tree, "A(B,C),D");
    Recorder recorder;
    tree.SetObserver(&recorder);

    // N goes at row 1 of A, logged +A11.
    tree.Insert(Find(tree, "B"), AttachMode::InsertAfter)->Person().Name = "N";
    // A holds B,N,C; B leaves row 0 and the destination 3 is the row past C counted while B is
    // still in place.
    tree.MoveTo(*Find(tree, "B"), Find(tree, "C"), AttachMode::InsertAfter);   // down: row 3
    // A now holds N,C,B, so C moves from row 1 to row 0.
    tree.MoveTo(*Find(tree, "C"), Find(tree, "N"), AttachMode::InsertBefore);  // up
    tree.MoveTo(*Find(tree, "C"), Find(tree, "N"), AttachMode::InsertBefore);  // stays: silent
    tree.MoveTo(*Find(tree, "D"), Find(tree, "A"), AttachMode::AddChildFirst);
    // The rename gives one c event, under the new name M.
    tree.SetText(*Find(tree, "N"), 0, "M");
    // A now holds D,C,M,B, so M is removed at row 2.
    tree.Delete(*Find(tree, "M"));
    tree.DeselectAndCollapse();
    {
        // While the Reset object lives, the Add and Clear inside it send no events of their own;
        // the observer hears only r when it is made and r. when it ends.
        Tree::Reset reset(tree);
        tree.Add();
        tree.Clear();
    }
    // Outside a reset the same calls are an ordinary insert and remove at root row 0.
    tree.Add();
    tree.Clear();
    const std::vector<std::string> expected = {
        "+A11", "+.", "mA0A3", "m.", "mA1A0", "m.",      "mroot1A0", "m.",      "cM",
        "-A22", "-.", "s",     "r",  "r.",    "+root00", "+.",       "-root00", "-."};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(Outline(tree), "");
}

// Each of the 100000 nodes is the child of the one before, a chain whose teardown must not recurse
// once per level.
TEST(Tree, VeryDeepTreeIsDestroyedWithoutRecursion) {
    auto tree = std::make_unique<Tree>(TreeKind::Objects);
    Node *parent = nullptr;
    for (int i = 0; i < 100000; ++i)
        parent = &tree->Add(parent);
    EXPECT_EQ(tree->Count(), 100000u);
    tree.reset();
}

TEST(Tree, RulesFollowTheTreeKind) {
    struct Case {
        TreeKind kind;
        std::string textAfterEdit;  // column 0 after editing it to "N"
        int icon;                   // of a collapsed node of kind 0
        bool captions;
    };
    // ObjectsWork and State drop an edit of column 0, only State gives -1 as the icon, and only
    // the object kinds save no captions.
    const Case cases[] = {
        {TreeKind::Persons, "N", 0, true},  {TreeKind::PersonsWork, "N", 0, true},
        {TreeKind::Objects, "N", 0, false}, {TreeKind::ObjectsWork, "", 0, false},
        {TreeKind::State, "", -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(c.kind);
        Node &node = tree.Add();
        tree.SetText(node, 0, "N");
        EXPECT_EQ(tree.Text(node, 0), c.textAfterEdit) << int(c.kind);
        EXPECT_EQ(tree.ImageIndex(node, 0), c.icon) << int(c.kind);
        EXPECT_EQ(tree.SavesCaptions(), c.captions) << int(c.kind);
        EXPECT_EQ(tree.Text(tree.Root(), 0), "");
    }
}

TEST(Tree, LoadingIsOneResetForTheObserver) {
    Tree source(TreeKind::Persons);
    Build(source, "A(B),C");
    const std::string bytes = data::SaveTree(source);
    Tree tree(TreeKind::Persons);
    Build(tree, "X");
    Recorder recorder;
    tree.SetObserver(&recorder);
    // The load replaces X with A(B),C and the observer hears one reset pair, no insert or remove.
    ASSERT_EQ(support::ErrorOf(data::LoadTree(tree, bytes)), std::nullopt);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"r", "r."}));
    EXPECT_EQ(Outline(tree), "A(B),C");
}

// Nodes read into a tree aside (on another thread at start-up) move over
// as a load would put them: one reset, states and texts kept, the other
// tree left empty, and the texts outlive it.
TEST(Tree, TakingTheNodesOfATreeReadAsideIsOneReset) {
    Tree tree(TreeKind::Persons);
    Build(tree, "X,Y");
    Recorder recorder;
    tree.SetObserver(&recorder);
    {
        Tree aside(TreeKind::Persons);
        Build(aside, "A*+(B(C)),D");
        Find(aside, "C")->Person().Info1 = "a text of the arena of the tree read aside";
        // After a save and reload of aside, C's Info1 comes from that load; it is read again after
        // aside is destroyed to prove the taken nodes do not depend on it.
        ASSERT_EQ(support::ErrorOf(data::LoadTree(aside, data::SaveTree(aside))), std::nullopt);
        const std::uint64_t edition = tree.Edition();
        tree.TakeNodesOf(aside);
        // Taking nodes must change Edition, as any wholesale replacement does.
        EXPECT_NE(tree.Edition(), edition);
        EXPECT_TRUE(aside.Empty());
        EXPECT_EQ(aside.First(), nullptr);
        aside.Add();  // the tree read aside stays usable
        EXPECT_EQ(aside.Count(), 1u);
    }
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"r", "r."}));
    EXPECT_EQ(Outline(tree, true), "A*+(B(C)),D");
    EXPECT_EQ(tree.Count(), 4u);
    EXPECT_EQ(Find(tree, "C")->Person().Info1, "a text of the arena of the tree read aside");
    // Absolute indexes are valid for the taken nodes at once: D is fourth, index 3.
    EXPECT_EQ(tree.AbsoluteIndex(*Find(tree, "D")), 3u);
    // The taken nodes accept new children like any others.
    tree.Add(Find(tree, "B")).Person().Name = "E";
    EXPECT_EQ(Outline(tree), "A(B(C,E)),D");
}

}  // namespace
