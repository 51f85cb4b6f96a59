/*
 * Tests for drag-and-drop on trees: choosing the drop effect from the keys and the source,
 * refusing targets, applying a copy, move or link of the selected nodes, and turning dropped text
 * into new nodes. Each test builds a tree from an outline string with Build, where a star marks a
 * selected node. It then calls one drop function and compares Outline's text, or the records, with
 * the expected result.
 */
#include "core/format/tree_drops.h"

#include <gtest/gtest.h>

#include <string>

#include "case_text.h"
#include "test_text.h"
#include "tree_builder.h"

namespace {

using data::AttachMode;
using data::DropKeys;
using data::Tree;
using data::TreeKind;
using data_test::Build;
using data_test::Cp;
using data_test::Find;
using data_test::Outline;

// Every row whose first key is set gives a move from either source. Otherwise the third key gives
// a link and the second a copy; with no key set, a drop from the receiver itself moves and a drop
// from elsewhere copies.
TEST(TreeDrops, EffectByKeys) {
    struct Case {
        DropKeys keys;
        int fromReceiver, fromElsewhere;
    };
    const Case cases[] = {
        {{false, false, false}, data::kDropMove, data::kDropCopy},
        {{false, true, false}, data::kDropCopy, data::kDropCopy},
        {{false, false, true}, data::kDropLink, data::kDropLink},
        {{false, true, true}, data::kDropLink, data::kDropLink},
        {{true, false, false}, data::kDropMove, data::kDropMove},
        {{true, true, false}, data::kDropMove, data::kDropMove},
        {{true, false, true}, data::kDropMove, data::kDropMove},
        {{true, true, true}, data::kDropMove, data::kDropMove},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::ChooseDropEffect(c.keys, true), c.fromReceiver);
        EXPECT_EQ(data::ChooseDropEffect(c.keys, false), c.fromElsewhere);
    }
}

// A is selected, so B and C beneath it are refused, while A itself, D, E (selected but childless),
// no target and the root are all accepted.
TEST(TreeDrops, RefusedOnlyBelowASelectedNode) {
    Tree tree(TreeKind::Persons);
    Build(tree, "A*(B(C)),D,E*");
    struct Case {
        const char *target;  // nullptr: no target
        bool accepted;
    };
    const Case cases[] = {{"B", false}, {"C", false}, {"A", true},
                          {"D", true},  {"E", true},  {nullptr, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::AcceptsDrop(tree, c.target != nullptr ? Find(tree, c.target) : nullptr),
                  c.accepted);
    }
    EXPECT_TRUE(data::AcceptsDrop(tree, &tree.Root()));
}

TEST(TreeDrops, SelectedNodesCopiedOrMoved) {
    struct Case {
        const char *outline;
        const char *target;
        AttachMode mode;
        int effect;
        const char *expected;  // with state marks
    };
    const Case cases[] = {
        // Copies of both as the folder's last children, in tree order, selected.
        {"F(X),A*,B*,C", "F", AttachMode::AddChildLast, data::kDropCopy, "F(X,A*,B*),A*,B*,C"},
        // Below a node the moved nodes end up in reverse tree order.
        {"F(X),A*,B*,C", "C", AttachMode::InsertAfter, data::kDropMove, "F(X),C,B*,A*"},
        {"A*,B*,C,D", "D", AttachMode::InsertBefore, data::kDropMove, "C,A*,B*,D"},
        {"A*,B*,C(X)", "C", AttachMode::AddChildLast, data::kDropLink, "C(X,A*,B*)"},
        // A node under a selected ancestor goes along with it, once.
        {"A*(B*),C", "C", AttachMode::AddChildLast, data::kDropCopy, "A*(B*),C(A*(B*))"},
        // Moving a node onto itself changes nothing; a copy goes inside it.
        {"A*(X),B", "A", AttachMode::AddChildLast, data::kDropMove, "A*(X),B"},
        {"A*(X),B", "A", AttachMode::AddChildLast, data::kDropCopy, "A*(X,A*(X)),B"},
        {"A*,B", "B", AttachMode::NoWhere, data::kDropMove, "A*,B"},
    };
    // A fresh tree per case, so a move in one case cannot change the outline the next case starts
    // from.
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Persons);
        Build(tree, c.outline);
        // Outline with marks shows that selection survives the drop on copies and moved nodes
        // alike.
        data::DropSelectedNodes(tree, Find(tree, c.target), c.mode, c.effect);
        EXPECT_EQ(Outline(tree, true), c.expected);
    }
}

// With no target the call reports false and leaves both the order and the nodes as they were.
TEST(TreeDrops, NothingWithoutATarget) {
    Tree tree(TreeKind::Objects);
    Build(tree, "A*,B");
    EXPECT_FALSE(data::DropSelectedNodes(tree, nullptr, AttachMode::AddChildLast, 2));
    EXPECT_EQ(Outline(tree), "A,B");
}

TEST(TreeDrops, TextFieldsBecomeNodes) {
    struct Case {
        std::u16string text;
        const char *anchor;  // nullptr: none
        AttachMode mode;
        const char *expected;
    };
    // Tab, CR and LF each end a field, and a run of them makes no empty node: "A\tB\n\rC\r\rD"
    // yields four nodes. The NUL stops the text, so only A comes in. InsertAfter puts the fields
    // in reverse order, no anchor appends at top level, and NoWhere adds nothing.
    const Case cases[] = {
        {u"A\r\nB\r\nC\r\n", "N", AttachMode::AddChildLast, "M,N(A,B,C)"},
        {u"A\r\nB\r\nC", "N", AttachMode::InsertBefore, "M,A,B,C,N"},
        {u"A\r\nB\r\nC", "N", AttachMode::InsertAfter, "M,N,C,B,A"},
        {u"A\tB\n\rC\r\rD", "N", AttachMode::AddChildLast, "M,N(A,B,C,D)"},
        {u"\t\t\r\n\r\n", "N", AttachMode::AddChildLast, "M,N"},
        {std::u16string(u"A\0B", 3), "N", AttachMode::AddChildLast, "M,N(A)"},
        {u"A", nullptr, AttachMode::AddChildLast, "M,N,A"},
        {u"A", "N", AttachMode::NoWhere, "M,N"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Objects);
        Build(tree, "M,N");
        data::Node *anchor = c.anchor != nullptr ? Find(tree, c.anchor) : nullptr;
        const std::size_t before = tree.Count();
        const std::size_t added = data::AddUnicodeText(tree, anchor, c.mode, c.text);
        EXPECT_EQ(Outline(tree), c.expected);
        // The returned count must equal exactly how much the tree grew.
        EXPECT_EQ(added, tree.Count() - before);
    }
}

// In a persons tree, after a single separator the first character of the next field becomes the
// group if it is I, V or a digit. "III" gives "I" and "4" gives "4", but "X" gives nothing and two
// tabs give nothing. The next field still becomes a node of its own.
TEST(TreeDrops, PersonsTakeAGroupCharacterAfterTheField) {
    struct Case {
        std::u16string text;
        std::vector<std::pair<std::string, std::string>> nodes;  // name, group
    };
    const Case cases[] = {
        {u"Иванов И.И.\tIII", {{Cp("Иванов И.И."), "I"}, {"III", ""}}},
        {u"Петров П.П.\r\n4\r\n", {{Cp("Петров П.П."), "4"}, {"4", ""}}},
        {u"Сидоров\tX\tV", {{Cp("Сидоров"), ""}, {"X", "V"}, {"V", ""}}},
        {u"Кузнецов\t\tII", {{Cp("Кузнецов"), ""}, {"II", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Persons);
        data::AddUnicodeText(tree, nullptr, AttachMode::AddChildLast, c.text);
        ASSERT_EQ(tree.Count(), c.nodes.size());
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            const data::TPersonNodeData &record = tree.NodeAt(i)->Person();
            EXPECT_EQ(record.Name, c.nodes[i].first);
            EXPECT_EQ(record.Group, c.nodes[i].second);
            // Each node made from text is a folder kind record whose FolderName stays empty; the
            // text goes into Name.
            EXPECT_EQ(record.Kind, data::nkFolder);
            EXPECT_TRUE(record.FolderName.empty());
        }
    }
}

// An objects tree turns "III" into a second node, and the first record equals a default one apart
// from its Name.
TEST(TreeDrops, ObjectsKeepNoGroup) {
    Tree tree(TreeKind::Objects);
    data::AddUnicodeText(tree, nullptr, AttachMode::AddChildLast, u"ТП-10\tIII");
    EXPECT_EQ(Outline(tree), Cp("ТП-10") + ",III");
    data::TObjectNodeData expected;
    expected.Name = Cp("ТП-10");
    EXPECT_EQ(tree.First()->Object(), expected);
}

}  // namespace
