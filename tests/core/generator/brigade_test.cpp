/*
 * Tests the brigade helpers of the permit generator. They build the one-paragraph member list from
 * a row table, wrap it into page-1 lines, mark and undo the overflow row in a working copy of the
 * table, and tell which members the printed lines hold whole. Fixtures are written in UTF-8 and
 * converted to CP1251 before each call, because the helpers work on CP1251 bytes; results are
 * converted back only for comparison. Table rows are numbered from 1, and each overflow case pairs
 * MarkBrigadeOverflow with RestoreBrigadeTable to check the round trip.
 */
#include "core/generator/brigade.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "core/generator/fixed_texts.h"
#include "core/text/cp1251.h"

namespace {

using generator::BrigadeRow;
using generator::BrigadeTable;

// Converts a UTF-8 literal into the CP1251 bytes that the generator compares and prints.
std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

// Fills rows 1 to count with distinct names, group III and no information. Rows past count keep
// their default value.
BrigadeTable Named(int count) {
    BrigadeTable table;
    for (int r = 1; r <= count; ++r)
        table[r] = {Cp("Член ") + std::to_string(r), "III", {}};
    return table;
}

// One paragraph case. name also becomes the gtest test suffix through the lambda below, so it must
// be a valid gtest name.
struct ParagraphCase {
    const char *name;
    std::vector<std::pair<int, BrigadeRow>> rows;  // UTF-8
    std::string paragraph;                         // UTF-8
};

// Lets gtest print a failing parameter by its name rather than dumping its bytes.
void PrintTo(const ParagraphCase &c, std::ostream *os) {
    *os << c.name;
}

class BrigadeParagraphTest : public testing::TestWithParam<ParagraphCase> {};

// Each field is converted on its own, so the expected paragraph can stay readable UTF-8.
TEST_P(BrigadeParagraphTest, JoinsTheMembers) {
    SCOPED_TRACE(support::CaseText(GetParam()));
    BrigadeTable table;
    for (const auto &[r, row] : GetParam().rows)
        table[r] = {Cp(row.Name), Cp(row.Group), Cp(row.Info)};
    EXPECT_EQ(text::Cp1251ToUtf8(generator::BuildBrigadeParagraph(table, Cp(" гр."), false)),
              GetParam().paragraph);
}

// The cases pin the joining rules: entries are separated by "; ", the group follows the " гр."
// prefix unless it is empty, and the information follows " - ". A group of Нет is dropped, and an
// empty table still gets the closing full stop. The paragraph stops at an empty row after row 1,
// while an empty row 1 still leaves a leading separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrigadeParagraphTest,
    testing::Values(
        ParagraphCase{"Empty", {}, "."},
        ParagraphCase{"GroupAndInformation",
                      {{1, {"Иванов И.И.", "III", ""}}, {2, {"Петров П.П.", "Нет", "стажёр"}}},
                      "Иванов И.И. гр.III; Петров П.П. - стажёр."},
        ParagraphCase{"EmptyGroupIsNotPrinted", {{1, {"Иванов И.И.", "", ""}}}, "Иванов И.И.."},
        ParagraphCase{"GapEndsTheParagraph",
                      {{1, {"Иванов И.И.", "", ""}}, {3, {"Петров П.П.", "", ""}}},
                      "Иванов И.И.."},
        ParagraphCase{"EmptyFirstRowBeginsWithASeparator",
                      {{2, {"Петров П.П.", "IV", ""}}},
                      "; Петров П.П. гр.IV."},
        ParagraphCase{"GroupWithoutName", {{1, {"", "II", "x"}}}, " гр.II - x."}),
    [](const testing::TestParamInfo<ParagraphCase> &c) { return c.param.name; });

// Twenty-nine entries give 28 separators, one between each neighbouring pair and none after the
// last, which ends in the full stop. With " " as the prefix, the group follows the name after a
// single space.
TEST(BrigadeParagraph, AllTwentyNineRowsEndWithAFullStop) {
    const std::string paragraph = generator::BuildBrigadeParagraph(Named(29), " ", false);
    EXPECT_TRUE(paragraph.ends_with(Cp("Член 29 III.")));
    EXPECT_EQ(std::count(paragraph.begin(), paragraph.end(), ';'), 28);
}

TEST(BrigadeParagraph, DashModeAppendsSixHyphenLines) {
    const std::string paragraph = generator::BuildBrigadeParagraph(BrigadeTable{}, "", true);
    EXPECT_EQ(paragraph, "." + std::string(516, '-'));
    const auto lines = generator::WrapBrigadeParagraph(paragraph);
    EXPECT_TRUE(lines[0].starts_with(".-"));
    EXPECT_FALSE(generator::IsTextLine(lines[3]));
}

// manager and separate are the inputs to MarkBrigadeOverflow; mode, memberCount and overflow are
// the layout it must return.
struct OverflowCase {
    const char *name;
    int names;
    bool manager, separate;
    int mode, memberCount;
    bool overflow;
};

void PrintTo(const OverflowCase &c, std::ostream *os) {
    *os << c.name;
}

class MarkBrigadeOverflowTest : public testing::TestWithParam<OverflowCase> {};

// After marking, an overflowing brigade holds the marker text at the mode's overflow row, with
// every later name moved down one row; a brigade that fits is untouched. Restoring must then give
// back the table exactly and leave the spare last working row empty.
TEST_P(MarkBrigadeOverflowTest, ChoosesTheLayoutAndMarksTheCut) {
    SCOPED_TRACE(support::CaseText(GetParam()));
    const OverflowCase &c = GetParam();
    const BrigadeTable before = Named(c.names);
    generator::WorkingBrigade brigade = generator::ToWorkingBrigade(before);
    const generator::BrigadeLayout layout =
        generator::MarkBrigadeOverflow(brigade, c.manager, c.separate);
    EXPECT_EQ(layout.LayoutMode, c.mode);
    EXPECT_EQ(layout.MemberCount, c.memberCount);
    EXPECT_EQ(layout.BrigadeOverflow, c.overflow);

    const int k = generator::OverflowRow(c.mode);
    if (c.overflow) {
        EXPECT_EQ(brigade[k], (BrigadeRow{std::string(generator::kOverflowRowText), {}, {}}));
        // Names before row k keep their row; names from row k on are found one row lower.
        for (int r = 1; r <= c.names; ++r)
            EXPECT_EQ(brigade[r < k ? r : r + 1], before[r]) << "name " << r;
    } else {
        EXPECT_EQ(generator::FromWorkingBrigade(brigade), before);
    }
    generator::RestoreBrigadeTable(brigade, c.mode);
    EXPECT_EQ(generator::FromWorkingBrigade(brigade), before);
    EXPECT_EQ(brigade[generator::kWorkingBrigadeRows], BrigadeRow{});
}

// The layout mode is 1 without a manager, 2 with a manager and separate tables, and 3 with a
// manager and one table. MemberCount is the number of names plus one. Overflow starts at 11 names
// in modes 1 and 3 and at 8 names in mode 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkBrigadeOverflowTest,
    testing::Values(OverflowCase{"EmptyBrigade", 0, false, false, 1, 1, false},
                    OverflowCase{"Mode1TenNames", 10, false, true, 1, 11, false},
                    OverflowCase{"Mode1ElevenNames", 11, false, true, 1, 12, true},
                    OverflowCase{"Mode3TenNames", 10, true, false, 3, 11, false},
                    OverflowCase{"Mode3ElevenNames", 11, true, false, 3, 12, true},
                    OverflowCase{"Mode2SevenNames", 7, true, true, 2, 8, false},
                    OverflowCase{"Mode2EightNames", 8, true, true, 2, 9, true},
                    OverflowCase{"Mode3EightNames", 8, true, false, 3, 9, false},
                    OverflowCase{"TwentyEightNames", 28, true, false, 3, 29, true},
                    // Row 29 is pushed into the spare row and comes back.
                    OverflowCase{"TwentyNineNames", 29, true, false, 3, 30, true},
                    OverflowCase{"Mode2TwentyNineNames", 29, true, true, 2, 30, true}),
    [](const testing::TestParamInfo<OverflowCase> &c) { return c.param.name; });

// Rows 1 and 3 hold names with a gap at row 2. That is two names, so the count is 3, just as for
// two adjacent names.
TEST(MarkBrigadeOverflow, GapsCountNothingAndNamesAfterThemCount) {
    BrigadeTable table;
    table[1].Name = "a";
    table[3].Name = "b";
    generator::WorkingBrigade brigade = generator::ToWorkingBrigade(table);
    EXPECT_EQ(generator::MarkBrigadeOverflow(brigade, false, false).MemberCount, 3);
}

// Five names in mode 3 do not overflow, so no marker sits in the overflow row and restoring
// changes nothing.
TEST(RestoreBrigadeTable, LooksAtTheMarkerRowOnly) {
    generator::WorkingBrigade brigade = generator::ToWorkingBrigade(Named(5));
    const generator::WorkingBrigade before = brigade;
    generator::RestoreBrigadeTable(brigade, 3);
    EXPECT_EQ(brigade, before);
}

// A name counts as printed when page 1's brigade lines hold it whole: lines
// 1 to 3, and line 4 when it holds text.
TEST(RowsInBrigadeLines, NamesThatThePrintedLinesHoldWhole) {
    // Twenty-nine names of equal length, in both modes, make the wrapped lines run out part way
    // through the list.
    for (const bool dashMode : {false, true}) {
        BrigadeTable table;
        for (int r = 1; r <= 29; ++r)
            table[r] = {Cp("Константинопольский К.") + std::to_string(r), "III", {}};
        const auto rows = generator::RowsInBrigadeLines(table, Cp(" гр."), dashMode);
        const auto lines = generator::WrapBrigadeParagraph(
            generator::BuildBrigadeParagraph(table, Cp(" гр."), dashMode));
        std::string printed = lines[0] + lines[1] + lines[2];
        if (generator::IsTextLine(lines[3]))
            printed += lines[3];
        std::erase(printed, '-');  // the hyphens that the wrapping adds
        // Names of equal length: the printed ones come first, the rest follow.
        int last = 0;
        // Counts the leading run of rows whose name is flagged. Flags are indexed from row 1,
        // hence last + 1.
        while (last < 29 && rows[static_cast<std::size_t>(last) + 1].Name)
            ++last;
        // Requiring more than 3 and fewer than 29 printed names makes sure the cut really falls
        // inside the list, so the checks below test something.
        ASSERT_GT(last, 3) << dashMode;
        ASSERT_LT(last, 29) << dashMode;
        for (int r = last + 1; r <= 29; ++r)
            EXPECT_FALSE(rows[static_cast<std::size_t>(r)].Name) << r;
        // The last printed name is in the lines, the next one is not whole.
        const std::string next = Cp("Константинопольский К.") + std::to_string(last + 1);
        EXPECT_NE(printed.find(table[last].Name), std::string::npos) << dashMode;
        EXPECT_EQ(printed.find(next), std::string::npos) << dashMode;
    }
}

// Rows 1 to 3 are filled and row 4 is empty, so rows 5 and 6 lie after a gap, where the paragraph
// stops. None of their fields are flagged.
TEST(RowsInBrigadeLines, NamesAfterAGapAreNotInTheLines) {
    BrigadeTable table = Named(3);
    table[5].Name = Cp("Орлов О.О.");
    table[5].Info = Cp("стажёр");
    table[6].Group = "II";  // and no name
    const auto rows = generator::RowsInBrigadeLines(table, Cp(" гр."), false);
    EXPECT_TRUE(rows[1].Name && rows[2].Name && rows[3].Name);
    EXPECT_FALSE(rows[5].Name);
    EXPECT_FALSE(rows[5].Info);
    EXPECT_FALSE(rows[6].Group);
    // An empty row has nothing to lose.
    EXPECT_TRUE(rows[4].Name && rows[4].Group && rows[4].Info);
}

// The lines can end inside a member's entry: his name and group printed,
// his information not whole.
TEST(RowsInBrigadeLines, InformationCutAfterItsName) {
    // Ten members with long information make the lines end inside some member's information.
    BrigadeTable table;
    const std::string info = Cp("электромонтёр по ремонту оборудования");
    for (int r = 1; r <= 10; ++r)
        table[r] = {Cp("Иванов И.") + std::to_string(r), "III", info};
    const auto rows = generator::RowsInBrigadeLines(table, Cp(" гр."), false);
    const auto lines =
        generator::WrapBrigadeParagraph(generator::BuildBrigadeParagraph(table, Cp(" гр."), false));
    std::string printed = lines[0] + lines[1] + lines[2] + lines[3];
    std::erase(printed, '-');
    int cut = 1;
    // cut is the first row whose information is not held whole. The assert keeps it at 9 or below,
    // so later rows exist to check.
    while (cut <= 10 && rows[static_cast<std::size_t>(cut)].Info)
        ++cut;
    ASSERT_LT(cut, 10);
    const auto &row = rows[static_cast<std::size_t>(cut)];
    EXPECT_TRUE(row.Name && row.Group);
    // The cut member's name and group are in the lines, his information is not whole.
    const std::string entry = table[cut].Name + Cp(" гр.III  ") + info;
    const std::string start = entry.substr(0, table[cut].Name.size() + 8);
    EXPECT_NE(printed.find(start), std::string::npos) << cut;
    EXPECT_EQ(printed.find(entry), std::string::npos) << cut;
    for (int r = cut + 1; r <= 10; ++r)
        EXPECT_FALSE(rows[static_cast<std::size_t>(r)].Info) << r;
}

// In dash mode a fourth line that begins with a hyphen is taken for filler
// and not printed: whatever it holds is in no line.
TEST(RowsInBrigadeLines, DashModeLeavesOutAHyphenLedFourthLine) {
    for (std::size_t pad = 0; pad < 80; ++pad) {
        BrigadeTable table;
        for (int r = 1; r <= 12; ++r)
            table[r] = {Cp("Петрова Анна"), {}, Cp("электромонтёр")};
        table[1].Info += std::string(pad, '1');
        const auto lines = generator::WrapBrigadeParagraph(
            generator::BuildBrigadeParagraph(table, Cp(" гр."), true));
        if (generator::IsTextLine(lines[3]) || !lines[3].starts_with(Cp("- электромонтёр")))
            continue;
        const auto rows = generator::RowsInBrigadeLines(table, Cp(" гр."), true);
        // The member whose information begins the fourth line keeps his name.
        int r = 12;
        while (r > 0 && !rows[static_cast<std::size_t>(r)].Name)
            --r;
        ASSERT_GT(r, 0);
        EXPECT_TRUE(lines[2].ends_with(table[r].Name)) << pad;
        EXPECT_FALSE(rows[static_cast<std::size_t>(r)].Info) << pad;
        // One matching pad is enough. The FAIL below runs only if no pad produced such a line.
        return;
    }
    FAIL() << "no brigade whose fourth line begins with a hyphen";
}

// The lines can end between a member's name and his group.
TEST(RowsInBrigadeLines, GroupCutAfterItsName) {
    // The same padding search, this time for a break that falls after a name and before its group.
    for (std::size_t pad = 0; pad < 80; ++pad) {
        BrigadeTable table;
        for (int r = 1; r <= 29; ++r)
            table[r] = {Cp("Иванов И.") + std::to_string(r), "III", {}};
        table[1].Info = std::string(pad, '1');
        const auto rows = generator::RowsInBrigadeLines(table, Cp(" гр."), false);
        const auto lines = generator::WrapBrigadeParagraph(
            generator::BuildBrigadeParagraph(table, Cp(" гр."), false));
        // printed keeps its hyphens here, because only a name and its group are searched for.
        const std::string printed = lines[0] + lines[1] + lines[2] + lines[3];
        for (int r = 1; r <= 29; ++r) {
            const auto &row = rows[static_cast<std::size_t>(r)];
            if (!row.Name || row.Group)
                continue;
            // The name ends the fourth line; its group is not there.
            EXPECT_TRUE(lines[3].ends_with(table[r].Name + " ")) << pad;
            EXPECT_EQ(printed.find(table[r].Name + Cp(" гр.III")), std::string::npos) << pad;
            return;
        }
    }
    FAIL() << "no brigade whose lines end between a name and its group";
}

}  // namespace

namespace {

// Pins the exact CP1251 bytes of the overflow marker text, so any change to the constant fails
// here.
TEST(OverflowRowText, BeginsWithALatinC) {
    EXPECT_EQ(generator::kOverflowRowText,
              "\x43\xEC\x2E\x20\xE4\xEE\xEF\xEE\xEB\xED\xE8\xF2\xE5\xEB\xFC\xED\xFB\xE9\x20\xE1"
              "\xEB\xE0\xED\xEA");
}

}  // namespace
