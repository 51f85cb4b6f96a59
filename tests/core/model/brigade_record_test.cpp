/*
 * Tests storing a brigade into a person record and loading it back. StoreBrigade puts a ### marker
 * before the person text in Info1, packs the eight roles two to a field into Info2 to Info5 joined
 * by ##, and joins the members into Group. LoadBrigade strips every ### and splits each role field
 * at its first ##. JoinMembers and SplitMembers convert between the member table and text in which
 * each row gives name, role and note, each followed by ##.
 */
#include "core/model/brigade_record.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "test_text.h"

namespace {

using data::BrigadeFields;
using data::BrigadeRoles;
using data::BrigadeRow;
using data::BrigadeTable;
using data::TPersonNodeData;

// Rows are numbered from 1, as JoinMembers and SplitMembers number them; row 0 keeps its default
// value.
BrigadeTable Members(std::initializer_list<BrigadeRow> rows) {
    BrigadeTable table;
    int r = 1;
    for (const BrigadeRow &row : rows)
        table[r++] = row;
    return table;
}

BrigadeFields SampleFields() {
    BrigadeFields f;
    f.PersonText = "info P";
    f.Name = "Brigade";
    // Stored two to a field: R and V in Info2, D and IV in Info3, and so on up to Info5.
    f.Roles = {"R", "V", "D", "IV", "P", "III", "N", "II"};
    f.Members = Members({{"A", "III", ""}, {"B", "IV", "C"}});
    return f;
}

TEST(BrigadeRecord, StoresRolesMembersAndMarker) {
    TPersonNodeData record;
    record.FolderName = "kept";
    data::StoreBrigade(record, SampleFields());
    EXPECT_EQ(record.Info1, "###info P");
    EXPECT_EQ(record.Name, "Brigade");
    EXPECT_EQ(record.Kind, data::nkBrigade);
    EXPECT_EQ(record.Info2, "R##V");
    EXPECT_EQ(record.Info3, "D##IV");
    EXPECT_EQ(record.Info4, "P##III");
    EXPECT_EQ(record.Info5, "N##II");
    // Row A with an empty note gives A##III####: name, role and note, each followed by ##.
    EXPECT_EQ(record.Group, "A##III####B##IV##C##");
    EXPECT_EQ(record.FolderName, "kept");
}

TEST(BrigadeRecord, AnUnnamedBrigadeIsNamedAfterTheProducer) {
    BrigadeFields f = SampleFields();
    f.Name.clear();
    TPersonNodeData record;
    data::StoreBrigade(record, f);
    EXPECT_EQ(record.Name, "@P");
}

TEST(BrigadeRecord, LoadGivesBackWhatWasStored) {
    TPersonNodeData record;
    data::StoreBrigade(record, SampleFields());
    const BrigadeFields loaded = data::LoadBrigade(record);
    EXPECT_EQ(loaded.PersonText, "info P");
    EXPECT_EQ(loaded.Name, "Brigade");
    EXPECT_EQ(loaded.Roles, SampleFields().Roles);
    EXPECT_EQ(loaded.Members, SampleFields().Members);
}

TEST(BrigadeRecord, LoadRemovesEveryMarkerAndSplitsAtTheFirstSeparator) {
    TPersonNodeData record;
    record.Info1 = "###a###b##";
    record.Info2 = "R##V##x";
    record.Info3 = "##";
    record.Info4 = "no separator";
    record.Info5 = "";
    const BrigadeFields loaded = data::LoadBrigade(record);
    // Both ### markers are removed and the trailing ## stays: ###a###b## becomes ab##.
    EXPECT_EQ(loaded.PersonText, "ab##");
    // Each field splits at its first ## only, so R##V##x gives R and V##x. A field without ## goes
    // wholly to the first role of its pair, and ## alone gives two empty roles.
    EXPECT_EQ(loaded.Roles, (BrigadeRoles{"R", "V##x", "", "", "no separator", "", "", ""}));
}

TEST(BrigadeMembers, JoinStopsAtTheFirstRowWithoutAName) {
    const BrigadeTable members = Members({{"A", "I", "x"}, {"", "II", "y"}, {"C", "III", ""}});
    // The row with an empty name ends the join, so row C after it is not written.
    EXPECT_EQ(data::JoinMembers(members), "A##I##x##");
    EXPECT_EQ(data::JoinMembers(BrigadeTable{}), "");
}

TEST(BrigadeMembers, SplitFillsRowsUntilASeparatorIsMissing) {
    struct Case {
        const char *text;
        BrigadeTable members;
    };
    // Fields fill until a ## is missing. A##III##note keeps A and III but not the unclosed note, A
    // alone yields no row, and a leading empty name is kept when its ## follows.
    const Case cases[] = {
        {"A##III####B##IV##C##", Members({{"A", "III", ""}, {"B", "IV", "C"}})},
        {"", BrigadeTable{}},
        {"A##III##", Members({{"A", "III", ""}})},
        {"A##III##note", Members({{"A", "III", ""}})},
        {"A##", Members({{"A", "", ""}})},
        {"A", BrigadeTable{}},
        {"####x##B##I##", Members({{"", "", "x"}, {"B", "I", ""}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::SplitMembers(c.text), c.members) << c.text;
    }
}

TEST(BrigadeMembers, SplitReadsNoMoreThanTwentyNineRows) {
    std::string text;
    for (int r = 1; r <= 31; ++r)
        text += "M" + std::to_string(r) + "##I####";
    const BrigadeTable members = data::SplitMembers(text);
    // Row 29 is the last one read.
    EXPECT_EQ(members[29].Name, "M29");
    EXPECT_EQ(members[0], BrigadeRow{});
    // Rows 30 and 31 are dropped, so the joined text is two ten-character rows shorter than the
    // input.
    EXPECT_EQ(data::JoinMembers(members).size(),
              text.size() - 2 * std::string("M30##I####").size());
}

}  // namespace
