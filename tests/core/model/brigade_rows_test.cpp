/*
 * Checks the brigade table helpers. ScanBrigade looks for a free row for a member name and asks a
 * callback about each row already holding that name. TickedInfo and ProducerText build the
 * producer text from ticked information lines. UsableEditorName judges a name by its byte length
 * and its last character, and RemoveMember closes the gap a removed member leaves in rows 1 to 29.
 */
#include "core/model/brigade_rows.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "core/text/cp1251.h"

namespace {

using data::BrigadeTable;

// Builds a table in which only the given rows have a name; every other row stays default.
BrigadeTable Names(std::initializer_list<std::pair<int, const char *>> rows) {
    BrigadeTable table;
    for (const auto &[row, name] : rows)
        table[row].Name = name;
    return table;
}

TEST(ScanBrigade, StopsAtTheFirstEmptyRowAskingForEachMatchBefore) {
    struct Case {
        BrigadeTable members;
        std::vector<int> asked;
        int freeRow;
    };
    BrigadeTable full;
    // Row 29 is the only row named A, so a scan of the full table asks exactly one question.
    for (int r = 1; r <= 29; ++r)
        full[r].Name = r == 29 ? "A" : "M" + std::to_string(r);
    BrigadeTable rowsTo28 = full;
    rowsTo28[29].Name.clear();
    // The callback always says yes here, so the scan runs to the first empty row. Row 6 of the
    // third case is never asked because row 4 is empty first. The names "a" and "A " are not asked
    // about, so the match is exact on bytes. A table with no empty row still answers 29.
    const Case cases[] = {
        {BrigadeTable{}, {}, 1},
        {Names({{1, "B"}}), {}, 2},
        // Rows 3 and 6 hold the name, row 4 is empty: one question, row 4.
        {Names({{1, "B"}, {2, "C"}, {3, "A"}, {5, "D"}, {6, "A"}}), {3}, 4},
        {Names({{1, "A"}, {2, "A"}}), {1, 2}, 3},
        {Names({{1, "a"}, {2, "A "}}), {}, 3},
        // Rows 1 to 28 occupied: row 29, full or not.
        {rowsTo28, {}, 29},
        {full, {29}, 29},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        std::vector<int> asked;
        const int row = data::ScanBrigade(c.members, "A", [&](int r) {
            asked.push_back(r);
            return true;
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(row, c.freeRow);
    }
}

// A no from the callback stops the scan at the first match. Rows 1 and 2 both hold A, but only row
// 1 is asked, and 0 comes back instead of a row.
TEST(ScanBrigade, ANoEndsTheScanAtOnce) {
    std::vector<int> asked;
    const int row = data::ScanBrigade(Names({{1, "A"}, {2, "A"}}), "A", [&](int r) {
        asked.push_back(r);
        return false;
    });
    EXPECT_EQ(row, 0);
    EXPECT_EQ(asked, std::vector<int>{1});
}

TEST(BrigadeRows, TickedInformationLines) {
    struct Case {
        std::array<bool, 5> ticked;
        std::string info;
    };
    const std::array<std::string, 5> lines = {"one", "two", "", "four", "five"};
    // The separator goes in only after text already built. So the ticked empty third line adds
    // nothing at the start. After "one" it adds ", ", and the next ", five" follows, giving "one,
    // , five".
    const Case cases[] = {
        {{false, false, false, false, false}, ""},
        {{false, true, false, true, false}, "two, four"},
        {{true, false, false, false, false}, "one"},
        {{false, false, true, true, false}, "four"},  // an empty first line adds no ", "
        {{true, false, true, false, true}, "one, , five"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::TickedInfo(c.ticked, lines), c.info);
    }
}

TEST(BrigadeRows, ProducerTextAndUsableNames) {
    EXPECT_EQ(data::ProducerText("Name", ""), "Name");
    EXPECT_EQ(data::ProducerText("Name", "two, four"), "Name - two, four");

    struct Case {
        std::string name;
        bool usable;
    };
    // Five bytes are too few and six are enough. A name ending in a full stop is refused even when
    // it is long. The Cyrillic names are converted with Utf8ToCp1251, so their byte count is their
    // letter count.
    const Case cases[] = {
        {"", false},
        {"12345", false},
        {"123456", true},
        {text::Utf8ToCp1251("Фамилия И.О."), false},
        {text::Utf8ToCp1251("Фамилия И.О"), true},
        {text::Utf8ToCp1251("Ян А.Б"), true},  // six characters, six bytes
        {text::Utf8ToCp1251("Ян А."), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::UsableEditorName(c.name), c.usable) << c.name.size();
    }
}

// Removing row 5 of 29 moves rows 6 to 29 up by one and leaves row 29 default. Removing row 29
// only clears it. A row outside 1 to 29 changes nothing.
TEST(RemoveMember, RowsBelowMoveUp) {
    BrigadeTable full;
    for (int r = 1; r <= 29; ++r)
        full[r] = {"M" + std::to_string(r), "I", "i" + std::to_string(r)};

    BrigadeTable removed5 = full;
    data::RemoveMember(removed5, 5);
    EXPECT_EQ(removed5[4], full[4]);
    for (int r = 5; r <= 28; ++r)
        EXPECT_EQ(removed5[r], full[r + 1]) << r;
    EXPECT_EQ(removed5[29], data::BrigadeRow{});

    BrigadeTable removed29 = full;
    data::RemoveMember(removed29, 29);
    for (int r = 1; r <= 28; ++r)
        EXPECT_EQ(removed29[r], full[r]);
    EXPECT_EQ(removed29[29], data::BrigadeRow{});

    for (int outside : {0, 30, -1}) {
        BrigadeTable same = full;
        data::RemoveMember(same, outside);
        EXPECT_EQ(same, full) << outside;
    }
}

}  // namespace
