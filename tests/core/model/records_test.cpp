/*
 * Checks the cell texts and icons of the tree views. VTGetText and VTNewText read and edit the
 * name and group columns of a person record. VT1GetText and VT1NewText do the same for the one
 * column of an object record, and VT4GetText reads the first column of a state record.
 * VTGetImageIndex and VT1GetImageIndex pick an icon from the kind and whether the node is
 * expanded.
 */
#include "core/model/records.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "test_text.h"

namespace {

using data::TObjectNodeData;
using data::TPersonNodeData;
using data_test::Cp;

TPersonNodeData Person(std::string name, std::string group, int kind = data::nkPerson) {
    TPersonNodeData r;
    r.Name = std::move(name);
    r.Group = std::move(group);
    r.Kind = kind;
    return r;
}

// A folder record carries a group too, so the tests can show that the group column hides it.
TPersonNodeData Folder(std::string name) {
    TPersonNodeData r;
    r.FolderName = std::move(name);
    r.Group = "III";
    return r;
}

TEST(PersonText, ColumnsOfPersonsFoldersAndBrigades) {
    struct Case {
        TPersonNodeData record;
        std::string column0, column1;
    };
    // Column 0 shows FolderName for a folder and Name otherwise. Column 1 shows the group only for
    // a person, not for a folder or a brigade, and any other column is empty.
    const Case cases[] = {
        {Person("A", "IV"), "A", "IV"},
        {Folder("F"), "F", ""},
        {Person("B", "members##", data::nkBrigade), "B", ""},
        {TPersonNodeData{}, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::VTGetText(c.record, 0), c.column0);
        EXPECT_EQ(data::VTGetText(c.record, 1), c.column1);
        EXPECT_EQ(data::VTGetText(c.record, 2), "");
        EXPECT_EQ(data::VTGetText(c.record, -1), "");
    }
}

TEST(PersonNewText, GroupColumnKeepsOnlyTheSixGroupTexts) {
    struct Case {
        TPersonNodeData record;
        int column;
        std::string typed;
        std::string name, group, folder;
    };
    const std::string none = Cp("Нет");
    // IV and IIII are stored as typed, while iv, 4 and VI store the text built with Cp. An empty
    // entry changes nothing in either column. A brigade ignores edits of its group. For a folder,
    // column 1 is ignored, and column 0 sets FolderName and leaves Name and Group.
    const Case cases[] = {
        {Person("A", "I"), 1, "IV", "A", "IV", ""},
        {Person("A", "I"), 1, "IIII", "A", "IIII", ""},
        {Person("A", "I"), 1, "iv", "A", none, ""},
        {Person("A", "I"), 1, "4", "A", none, ""},
        {Person("A", "I"), 1, "VI", "A", none, ""},
        {Person("A", "I"), 1, "", "A", "I", ""},
        {Person("A", "I"), 0, "B", "B", "I", ""},
        {Person("A", "I"), 0, "", "A", "I", ""},
        {Person("A", "m##", data::nkBrigade), 1, "4", "A", "m##", ""},
        {Person("A", "m##", data::nkBrigade), 1, "V", "A", "m##", ""},
        {Folder("F"), 1, "II", "", "", "F"},
        {Folder("F"), 0, "G", "", "III", "G"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        TPersonNodeData r = c.record;
        data::VTNewText(r, c.column, c.typed);
        EXPECT_EQ(r.Name, c.name) << c.typed;
        EXPECT_EQ(r.Group, c.group) << c.typed;
        EXPECT_EQ(r.FolderName, c.folder) << c.typed;
    }
}

TEST(ObjectText, FolderNameOrName) {
    TObjectNodeData object;
    object.Name = "O";
    TObjectNodeData folder;
    folder.FolderName = "F";
    EXPECT_EQ(data::VT1GetText(object, 0), "O");
    EXPECT_EQ(data::VT1GetText(folder, 0), "F");
    EXPECT_EQ(data::VT1GetText(object, 1), "");

    // Column 0 edits FolderName for a folder and Name for an object; an empty text and column 1
    // change nothing.
    data::VT1NewText(object, 0, "P");
    data::VT1NewText(folder, 0, "G");
    data::VT1NewText(folder, 0, "");
    data::VT1NewText(object, 1, "Q");
    EXPECT_EQ(object.Name, "P");
    EXPECT_EQ(folder.FolderName, "G");
    EXPECT_EQ(folder.Name, "");
}

TEST(StateText, SubdivisionOrFirstText) {
    data::TStateRecord r;
    r.Spare0 = "S";
    // The first column falls back to Spare0 only while Subdivision is empty.
    EXPECT_EQ(data::VT4GetText(r, 0), "S");
    r.Subdivision = "D";
    EXPECT_EQ(data::VT4GetText(r, 0), "D");
    EXPECT_EQ(data::VT4GetText(r, 1), "");
}

TEST(Icons, KindWithOpenFormsWhenExpanded) {
    struct Case {
        int kind;
        bool expanded;
        int person, object;
    };
    // Kinds 0 to 10 give their own index except where expanding changes it, and 11 and -3 give -1.
    // Expanded, kind 0 turns to 1 for both records, and kind 8 turns to 9 for objects only.
    // Persons treat column -1 like column 0, and objects accept only column 0.
    const Case cases[] = {
        {0, false, 0, 0}, {0, true, 1, 1},    {1, false, 1, 1},    {4, true, 4, 4},
        {7, false, 7, 7}, {8, false, 8, 8},   {8, true, 8, 9},     {9, false, 9, 9},
        {9, true, 9, 9},  {10, true, 10, 10}, {11, false, -1, -1}, {-3, false, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        TPersonNodeData p;
        p.Kind = c.kind;
        TObjectNodeData o;
        o.Kind = c.kind;
        EXPECT_EQ(data::VTGetImageIndex(p, 0, c.expanded), c.person) << c.kind;
        EXPECT_EQ(data::VTGetImageIndex(p, -1, c.expanded), c.person) << c.kind;
        EXPECT_EQ(data::VTGetImageIndex(p, 1, c.expanded), -1);
        EXPECT_EQ(data::VT1GetImageIndex(o, 0, c.expanded), c.object) << c.kind;
        EXPECT_EQ(data::VT1GetImageIndex(o, -1, c.expanded), -1);
    }
}

}  // namespace
