/*
 * Checks the person-record rules. PersonGroup keeps only known group texts, and PersonDescription
 * joins Info1 and Name. ClassifyPersonLoad decides how a record is loaded from what it holds and
 * two permissions. IsPersonEntry tells person entries from folders and brigades, and
 * FindPersonByName searches the whole tree.
 */
#include "core/model/person_record.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "core/model/tree.h"
#include "test_text.h"
#include "tree_builder.h"

namespace {

using data::PersonLoad;
using data::TPersonNodeData;
using data_test::Cp;

TPersonNodeData Record(std::string name, std::string folder, std::string info1, int kind) {
    TPersonNodeData r;
    r.Name = std::move(name);
    r.FolderName = std::move(folder);
    r.Info1 = std::move(info1);
    r.Kind = kind;
    return r;
}

TEST(PersonGroup, KnownGroupsStayEverythingElseIsNone) {
    for (const char *kept : {"1", "2", "3", "4", "5", "I", "II", "III", "IV", "V"})
        EXPECT_EQ(data::PersonGroup(kept), kept);
    for (const char *other : {"", "IIII", "iv", "VI", "6", " I"})
        EXPECT_EQ(data::PersonGroup(other), Cp("Нет")) << other;
}

TEST(PersonRecord, DescriptionIsInfoSpaceName) {
    // The text is Info1, a space, then Name; an empty Info1 still leaves the space.
    EXPECT_EQ(data::PersonDescription(Record("B", "", "A", data::nkPerson)), "A B");
    EXPECT_EQ(data::PersonDescription(Record("B", "", "", data::nkPerson)), " B");
}

TEST(PersonRecord, LoadByKindAndConditions) {
    struct Case {
        TPersonNodeData record;
        bool folderAllowed, brigadeAllowed;
        PersonLoad load;
    };
    const TPersonNodeData folder = Record("", "F", "", data::nkFolder);
    const TPersonNodeData brigade = Record("B", "", "###x", data::nkBrigade);
    const TPersonNodeData person = Record("P", "", "info", data::nkPerson);
    // The marker decides, not the kind.
    const TPersonNodeData markedPerson = Record("P", "", "###", data::nkPerson);
    const TPersonNodeData unmarkedBrigade = Record("B", "", "#x", data::nkBrigade);
    const TPersonNodeData markedFolder = Record("", "F", "###", data::nkFolder);
    // A folder is loaded as a folder when folders are allowed, and otherwise goes to the marker
    // check, so an unmarked folder becomes a person and a marked one a brigade. An Info1 of ### or
    // ###x marks a brigade and #x does not. The marked brigade loads as Nothing when brigades are
    // not allowed.
    const Case cases[] = {
        {folder, true, true, PersonLoad::Folder},
        {folder, false, false, PersonLoad::Person},
        {brigade, true, true, PersonLoad::Brigade},
        {brigade, true, false, PersonLoad::Nothing},
        {person, false, false, PersonLoad::Person},
        {markedPerson, true, true, PersonLoad::Brigade},
        {unmarkedBrigade, true, true, PersonLoad::Person},
        {markedFolder, true, true, PersonLoad::Folder},
        {markedFolder, false, true, PersonLoad::Brigade},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::ClassifyPersonLoad(c.record, c.folderAllowed, c.brigadeAllowed), c.load)
            << c.record.Name << c.record.FolderName << " " << c.folderAllowed << c.brigadeAllowed;
    }
}

TEST(PersonRecord, WhatAClickTakesForAPerson) {
    // A FolderName or the brigade marker makes a record not a person entry. The folder kind alone
    // does not, as the all-empty folder-kind record shows.
    EXPECT_TRUE(data::IsPersonEntry(Record("P", "", "", data::nkPerson)));
    EXPECT_TRUE(data::IsPersonEntry(Record("", "", "", data::nkFolder)));  // a node from a drop
    EXPECT_FALSE(data::IsPersonEntry(Record("", "F", "", data::nkFolder)));
    EXPECT_FALSE(data::IsPersonEntry(Record("B", "", "###", data::nkBrigade)));
}

TEST(FindPersonByName, FirstInTreeOrderSkippingBrigadesAndSeeingCollapsedBranches) {
    data::Tree tree(data::TreeKind::Persons);
    // The first B, under F, is collapsed, yet its child X is found before the top-level X. A is
    // made a brigade and so is never found, and x does not match X.
    data_test::Build(tree, "F(A,B(X)),X,B");
    data::Node *brigade = data_test::Find(tree, "A");
    brigade->Person().Kind = data::nkBrigade;
    data::Node *hidden = tree.First()->Child(1)->FirstChild();  // X under the collapsed B

    EXPECT_EQ(data::FindPersonByName(tree, "X"), hidden);
    EXPECT_EQ(data::FindPersonByName(tree, "B"), tree.First()->Child(1));
    EXPECT_EQ(data::FindPersonByName(tree, "A"), nullptr);
    EXPECT_EQ(data::FindPersonByName(tree, "x"), nullptr);
    // A folder has no name, so it is what an empty text finds.
    tree.First()->Person().FolderName = "F";
    tree.First()->Person().Name.clear();
    EXPECT_EQ(data::FindPersonByName(tree, ""), tree.First());
}

}  // namespace
