/*
 * Checks the incremental search. IncrementalSearchCompare compares a node's name with the typed
 * text over the shorter of the two lengths. FindIncremental walks every node in tree order,
 * collapsed branches included, and returns the first one that compares equal, or null when none
 * does.
 */
#include "core/model/incremental_search.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "test_text.h"
#include "tree_builder.h"

namespace {

using data::Tree;
using data::TreeKind;
using data_test::Cp;

TEST(IncrementalSearch, ComparesTheShorterLengthFoldingLatinOnly) {
    struct Case {
        const char *name;
        const char *typed;
        int result;
    };
    // A nonzero result is the typed byte minus the name's byte at the first difference, so abc
    // against abd gives 1 and abd against ABC gives -1. Latin letters are folded and Cyrillic
    // letters are not. An empty name agrees with anything.
    const Case cases[] = {
        {"TP-10", "tp", 0},
        {"tp-10", "TP-1", 0},
        {"TP", "tp-10", 0},  // the name is the shorter
        {"Иванов", "Ив", 0},
        {"Иванов", "ив",
         static_cast<unsigned char>(Cp("и")[0]) -
             static_cast<unsigned char>(Cp("И")[0])},  // Cyrillic is exact
        {"abc", "abd", 1},
        {"abd", "ABC", -1},
        {"", "x", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Objects);
        data::Node &node = tree.Add();
        node.Object().Name = Cp(c.name);
        EXPECT_EQ(data::IncrementalSearchCompare(node, Cp(c.typed)), c.result);
    }
}

TEST(IncrementalSearch, FindsTheFirstAgreeingNodeOverAllNodes) {
    Tree tree(TreeKind::Persons);
    data_test::Build(tree, Cp("Петров(Сидоров),Иванов,Сидельников"));
    EXPECT_EQ(data::FindIncremental(tree, Cp("Ив")), data_test::Find(tree, Cp("Иванов")));
    // Inside a collapsed node, before a later match.
    EXPECT_EQ(data::FindIncremental(tree, Cp("Сид")), data_test::Find(tree, Cp("Сидоров")));
    EXPECT_EQ(data::FindIncremental(tree, Cp("Я")), nullptr);
}

TEST(IncrementalSearch, AFolderFirstMatchesAnything) {
    Tree tree(TreeKind::Persons);
    data::Node &folder = tree.Add();
    folder.Person().FolderName = Cp("Участок");
    tree.Add().Person().Name = Cp("Иванов");
    // The folder's Name is empty, so over zero bytes it agrees with any text, and being first it
    // wins over the person after it.
    EXPECT_EQ(data::FindIncremental(tree, "q"), &folder);
    EXPECT_EQ(data::FindIncremental(tree, Cp("Ив")), &folder);
}

}  // namespace
