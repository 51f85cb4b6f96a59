#include "core/model/tree_search.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "core/format/tree_file.h"
#include "result_text.h"
#include "test_text.h"

namespace {

using data_test::Cp;

TEST(SearchPos, CaseFoldingCoversLatinAndRussianOnly) {
    struct Case {
        const char *text, *pattern;
        bool caseSensitive;
        std::size_t expected;
    };
    const Case cases[] = {
        {"ТП-10 Северная", "север", false, 7},
        {"ТП-10 СЕВЕРНАЯ", "север", false, 7},
        {"ТП-10 Северная", "север", true, 0},
        {"ТП-10 северная", "север", true, 7},
        {"Ёлкин", "ёлк", false, 1},  // ё finds Ё
        {"ёлкин", "ёлк", false, 1},
        {"Ёлкин", "елк", false, 0},  // е does not find ё
        {"Ёлкин", "Илк", false, 0},  // И matches only И and и
        {"ТП-II", "ii", false, 4},   // the Latin i finds I
        {"Їжак", "їжак", false, 0},  // Ukrainian letters match only themselves
        {"abc", "", false, 0},       // an empty pattern never matches
        {"ab", "abc", false, 0},
        {"aXbXc", "xc", false, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::SearchPos(Cp(c.text), Cp(c.pattern), c.caseSensitive), c.expected)
            << c.text << " / " << c.pattern;
    }
}

class TreeSearch : public ::testing::Test {
  protected:
    data::Tree tree{data::TreeKind::Persons};
    data::TreeSearchPlace place;
    data::SearchProgress progress;

    data::Node &Person(data::Node *parent, const char *name, int kind = data::nkPerson) {
        data::Node &node = tree.Add(parent);
        node.Person().Name = Cp(name);
        node.Person().Kind = kind;
        return node;
    }

    const data::Node *Next(const char *pattern) {
        return data::SearchNext(tree, place, progress, Cp(pattern), false);
    }
};

TEST_F(TreeSearch, StepsThroughTheMatchesThenShowsTheLastAgainThenStartsOver) {
    data::Node &folder = tree.Add();
    folder.Person().FolderName = Cp("Цех");
    data::Node &a = Person(&folder, "Иванов А.А.");
    Person(&folder, "Петров П.П.");
    Person(nullptr, "Бригада Иванова", data::nkBrigade);  // a saved brigade is never a hit
    data::Node &b = Person(nullptr, "Иванова Б.Б.");

    progress.SearchChanged = true;  // the pattern was typed
    EXPECT_EQ(Next("иванов"), &a);
    EXPECT_EQ(Next("иванов"), &b);
    EXPECT_EQ(Next("иванов"), &b);
    EXPECT_EQ(Next("иванов"), &a);
}

TEST_F(TreeSearch, FindsFoldersAndCollapsedChildrenAndStartsOverAfterADeletion) {
    data::Node &folder = tree.Add();
    folder.Person().FolderName = Cp("Участок");
    data::Node &inside = Person(&folder, "Участков У.У.");  // folder collapsed
    progress.SearchChanged = true;
    EXPECT_EQ(Next("участ"), &folder);
    EXPECT_EQ(Next("участ"), &inside);
    tree.Delete(inside);
    EXPECT_EQ(Next("участ"), nullptr);       // nothing after the deleted hit
    EXPECT_EQ(Next("участ"), &folder);       // and the walk starts again from the first node
    EXPECT_EQ(Next("нет такого"), &folder);  // nothing new: the last hit stays
}

TEST_F(TreeSearch, ADeletedHitIsForgottenEvenWhenANewNodeTakesItsPlace) {
    data::Node &first = Person(nullptr, "Иванов А.А.");
    Person(nullptr, "Петров П.П.");
    data::Node *second = &Person(nullptr, "Иванова Б.Б.");
    progress.SearchChanged = true;
    EXPECT_EQ(Next("иванов"), &first);
    EXPECT_EQ(Next("иванов"), second);

    // Nothing tells the search of the deletion; new nodes are added, one of
    // them most likely where the hit was.
    tree.Delete(*second);
    for (int k = 0; k < 4; ++k)
        Person(nullptr, "Сидоров С.С.");
    EXPECT_EQ(Next("иванов"), nullptr);  // nothing new, and the last hit is gone
    EXPECT_EQ(Next("иванов"), &first);   // then the search starts over
}

// The search keeps its last hit between presses; after a change of the
// tree it finds the hit again by its serial and its place by a walk.
TEST_F(TreeSearch, ALastHitMovedUpResumesFromItsNewPlace) {
    Person(nullptr, "Иванов 1");
    Person(nullptr, "Петров");
    data::Node &second = Person(nullptr, "Иванов 2");
    Person(nullptr, "Иванов 3");
    progress.SearchChanged = true;
    Next("иванов");
    EXPECT_EQ(Next("иванов"), &second);
    ASSERT_TRUE(tree.MoveTo(second, nullptr, data::AttachMode::InsertBefore));
    // Now first in the tree, the hit's index is 0: the nodes after it lie
    // before the index last shown, and the walk runs out of steps.
    EXPECT_EQ(Next("иванов"), &second);
    EXPECT_EQ(Next("иванов"), &second);  // the search starts over, from the top
    EXPECT_EQ(Next("иванов")->Person().Name, Cp("Иванов 1"));
}

TEST_F(TreeSearch, AReloadedTreeHasNoneOfTheOldHits) {
    Person(nullptr, "Иванов 1");
    Person(nullptr, "Петров");
    Person(nullptr, "Иванов 2");
    Person(nullptr, "Иванов 3");
    progress.SearchChanged = true;
    Next("иванов");
    Next("иванов");
    ASSERT_EQ(support::ErrorOf(data::LoadTree(tree, data::SaveTree(tree))), std::nullopt);
    // The walk starts at the first node, past the index last shown.
    const data::Node *hit = Next("иванов");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, tree.NodeAt(3));
    EXPECT_EQ(Next("иванов"), hit);
    tree.Clear();
    EXPECT_EQ(Next("иванов"), nullptr);  // an emptied tree has no hit to show
}

TEST_F(TreeSearch, NothingToShowWithoutAHit) {
    Person(nullptr, "Петров П.П.");
    progress.SearchChanged = true;
    EXPECT_EQ(Next("иванов"), nullptr);
    EXPECT_EQ(Next(""), nullptr);
}

TEST(TreeSearchObjects, ObjectsAndTheirFoldersAreSearchable) {
    data::Tree objects(data::TreeKind::Objects);
    data::Node &folder = objects.Add();
    folder.Object().FolderName = Cp("ПС Южная");
    folder.Object().Kind = data::nkPathFolder;
    data::Node &object = objects.Add(&folder);
    object.Object().Name = Cp("Ячейка южная-5");
    object.Object().Kind = data::nkObject;
    data::TreeSearchPlace place;
    data::SearchProgress progress{true};
    EXPECT_EQ(data::SearchNext(objects, place, progress, Cp("южн"), false), &folder);
    EXPECT_EQ(data::SearchNext(objects, place, progress, Cp("южн"), false), &object);
    EXPECT_EQ(data::SearchNext(objects, place, progress, Cp("южн"), true), &object);
}

}  // namespace
