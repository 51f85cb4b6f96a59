/*
 * Tests the additional sheet the permit generator adds when the brigade or the measures table is
 * too long for the main form. TraceOf turns a generated document into a list of pieces, in which
 * "#N" part markers are followed by the text printed in each part. Sheet cuts that list at the
 * first \page, and SheetMeasures regroups the measures table into "open|left|separator|right"
 * rows. Inputs start from sample::FullPermit, and WithMembers or WithMeasures add numbered brigade
 * or measures rows. Each test compares the pieces with the names, dashes and overflow rows
 * expected.
 */
#include <gtest/gtest.h>

#include "case_text.h"
#include "generator_test_support.h"

namespace {

using sample::Cp;
using support::Between;
using support::Seq;
using support::TraceOf;
using Pieces = std::vector<std::string>;

// kOverflow is the text written in both cells of the row that closes an overflowing table.
const std::string kPage = "\\page";
const std::string kOverflow = "Cм. дополнительный бланк";

// The trace of the additional sheet, from its page break on; empty when the
// document has none.
Pieces Sheet(const generator::RunInput &input) {
    // Only the first piece starting with \page counts, so the list runs from that break to the
    // end, closing pieces included.
    const Pieces trace = TraceOf(input);
    for (auto it = trace.begin(); it != trace.end(); ++it)
        if (it->starts_with(kPage))
            return {it, trace.end()};
    return {};
}

generator::RunInput WithMembers(int count, bool manager = true) {
    generator::RunInput input = sample::FullPermit();
    // Clearing RUC builds the document with no manager.
    if (!manager)
        input.Entries.RUC.clear();
    // Brigade rows are numbered from 1, each named "Член r" with group III.
    for (int r = 1; r <= count; ++r)
        input.Entries.Brg_Table[r] = {Cp("Член ") + std::to_string(r), "III", {}};
    return input;
}

generator::RunInput WithMeasures(int count) {
    generator::RunInput input = sample::FullPermit();
    for (int r = 1; r <= count; ++r)
        input.Entries.Obj_Table[r] = {Cp("ТП ") + std::to_string(r), Cp("В-") + std::to_string(r)};
    return input;
}

// The measures rows of the sheet as "open|left|separator|right".
Pieces SheetMeasures(const Pieces &sheet) {
    Pieces rows;
    // The loop starts at the first "#16" and takes rows while the piece is #16, #20 or #62,
    // stopping at any other piece.
    for (auto it = std::find(sheet.begin(), sheet.end(), "#16"); it != sheet.end();) {
        if (*it != "#16" && *it != "#20" && *it != "#62")
            break;
        std::string row = *it++ + "|";
        // An empty cell prints no piece, so the next piece is already a marker and the cell stays
        // empty in the row string.
        if (!support::IsPart(*it))
            row += *it++;
        row += "|" + *it++ + "|";
        if (!support::IsPart(*it))
            row += *it++;
        rows.push_back(row);
    }
    return rows;
}

TEST(AdditionalSheet, OnlyWhenTheBrigadeOrTheMeasuresOverflow) {
    struct Case {
        const char *name;
        generator::RunInput input;
        bool sheet;
    } cases[] = {
        {"Neither", sample::FullPermit(), false},
        {"BrigadeOnly", WithMembers(11), true},
        {"MeasuresOnly", WithMeasures(30), true},
        {"Both",
         [] {
             // Both tables overflow: 30 measures plus the 11 members of WithMembers(11).
             generator::RunInput in = WithMeasures(30);
             in.Entries.Brg_Table = WithMembers(11).Entries.Brg_Table;
             return in;
         }(),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        const Pieces trace = TraceOf(c.input);
        const Pieces sheet = Sheet(c.input);
        EXPECT_EQ(!sheet.empty(), c.sheet) << c.name;
        // The sheet repeats part #97, so the trace holds it twice, and the document still ends
        // with #97 then }}.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "#97"), c.sheet ? 2 : 1) << c.name;
        EXPECT_EQ(trace.end()[-2], "#97");
        EXPECT_EQ(trace.back(), "}}");
    }
}

TEST(AdditionalSheet, HeadRepeatsTheTitleAndBlanksTheOtherFields) {
    generator::RunInput input = WithMembers(11);
    // In dash mode the head keeps the organisation and subdivision and fills each other field with
    // a fixed number of dashes.
    input.Live.FillWithDashes = true;
    input.Live.InsertStamp = true;
    const Pieces sheet = Sheet(input);
    ASSERT_FALSE(sheet.empty());
    const std::string runs =
        "\\page\\fs20\\lang1033\\langfe1049\\langnp1033\\insrsid9062212\\charrsid9062212         }{"
        "\\fs20\\lang1033\\langfe1049\\langnp1033\\insrsid9062212 Организация}{\\fs20\\lang1033"
        "\\langfe1049\\langnp1033\\insrsid9062212\\charrsid9062212  }{\\f36\\ul\\lang1033"
        "\\langfe1049\\langnp1033\\insrsid9062212 ООО «Энергосеть»";
    const auto dashes = [](std::size_t n) { return std::string(n, '-'); };
    EXPECT_EQ(
        Pieces(sheet.begin(), std::find(sheet.begin(), sheet.end(), "#16")),
        (Pieces{runs,        "#1",  "Цех №3 ЭТЛ", "#2",  "#S",        "#3",  dashes(20),  "#4",
                dashes(20),  "#5",  dashes(20),   "#6",  dashes(20),  "#7",  dashes(159), "#8",
                dashes(191), "#10", dashes(171),  "#11", dashes(191), "#12", dashes(15),  "#13",
                dashes(15),  "#14", dashes(15),   "#15", dashes(15)}));
    // The issue fields are blanked the same way, and #66 and #67 do not appear on the sheet.
    const Pieces issue = Between(sheet, "#64", "#70");
    EXPECT_EQ(issue, (Pieces{"#64", dashes(154), "#65", dashes(191), "#68", dashes(17), "#69",
                             dashes(21)}));
}

TEST(AdditionalSheet, PlainModeLeavesTheBlankFieldsEmpty) {
    const Pieces sheet = Sheet(WithMembers(11));
    // Without dash mode, the blank fields print no text and leave only their markers.
    EXPECT_EQ(Between(sheet, "#3", "#16"), (Pieces{"#3", "#4", "#5", "#6", "#7", "#8", "#10", "#11",
                                                   "#12", "#13", "#14", "#15"}));
}

TEST(AdditionalSheet, BrigadeOverflowOnlyGivesAnEmptyMeasuresTable) {
    for (const bool dashMode : {false, true}) {
        generator::RunInput input = WithMembers(11);
        input.Live.FillWithDashes = dashMode;
        const Pieces rows = SheetMeasures(Sheet(input));
        // 25 rows: the opening row 27, 23 middle rows and the closing #62 row, all empty here.
        ASSERT_EQ(rows.size(), 25u);
        // Only the first line of an empty cell's suffix is printed.
        const std::string left =
            generator::WrapTextByWidth(dashMode ? " " + std::string(87, '-') : "  ", 47, 47)[0];
        const std::string right =
            generator::WrapTextByWidth(dashMode ? " " + std::string(114, '-') : "  ", 61, 61)[0];
        EXPECT_EQ(rows[0], "#16|" + left + "|#17|" + right);  // row 27, empty
        // Middle and closing rows carry 80 dashes on the left and 103 on the right in dash mode,
        // and nothing otherwise.
        const std::string empty = dashMode ? std::string(80, '-') : "";
        const std::string emptyRight = dashMode ? std::string(103, '-') : "";
        for (std::size_t i = 1; i <= 23; ++i)
            EXPECT_EQ(rows[i], "#20|" + empty + "|#21|" + emptyRight);
        EXPECT_EQ(rows[24], "#62|" + empty + "|#63|" + emptyRight);
    }
}

std::string RowOf(const char *open, int r, const char *separator) {
    // Filled cells end with two spaces after their text, as in "ТП 5  ".
    return std::string(open) + "|ТП " + std::to_string(r) + "  |" + separator + "|В-" +
           std::to_string(r) + "  ";
}

TEST(AdditionalSheet, MeasuresGoOnFromTheFirstRowThatDidNotFit) {
    // Row 1 has 2 and 3 continuation lines: row 20 would take page 1 past
    // its last line, so page 1 stops after row 19 and the sheet begins with
    // row 20.
    generator::RunInput input = WithMeasures(60);
    // Cp("ш")[0] is the letter's single byte, repeated to make cells long enough to wrap.
    input.Entries.Obj_Table[1] = {std::string(2 * 32 + 5, Cp("ш")[0]),
                                  std::string(3 * 43 + 5, Cp("ш")[0])};
    {
        const Pieces rows = SheetMeasures(Sheet(input));
        ASSERT_EQ(rows.size(), 25u);
        // With 60 rows the sheet runs from row 20 to row 43. Since rows 44 to 60 remain, its
        // closing row holds the overflow text.
        EXPECT_EQ(rows[0], RowOf("#16", 20, "#17"));
        EXPECT_EQ(rows[23], RowOf("#20", 43, "#21"));
        EXPECT_EQ(rows[24], "#62|" + kOverflow + "|#63|" + kOverflow);
    }
    // Clearing rows 45 to 60 leaves row 44 as the last entry, and it fits in the closing row.
    for (int r = 45; r <= 60; ++r)
        input.Entries.Obj_Table[r] = {};
    {
        const Pieces rows = SheetMeasures(Sheet(input));
        ASSERT_EQ(rows.size(), 25u);
        EXPECT_EQ(rows[24], RowOf("#62", 44, "#63"));
    }
    // With row 44 empty but row 45 filled, the closing row still overflows.
    input.Entries.Obj_Table[44] = {};
    input.Entries.Obj_Table[45] = {Cp("ТП 45"), Cp("В-45")};
    {
        const Pieces rows = SheetMeasures(Sheet(input));
        ASSERT_EQ(rows.size(), 26u);  // the overflow row, then the empty closing row
        EXPECT_EQ(rows[24], "#62|" + kOverflow + "|#63|" + kOverflow);
        EXPECT_EQ(rows[25], "#62||#63|");
    }
}

// The lines of the sheet's table: each row's own and its continuation lines.
std::size_t SheetLines(const Pieces &rows) {
    const std::string indent(20, ' ');
    // A cell gets one continuation line for each 20-space indent, so a cell printed on three lines
    // holds two indents.
    auto count = [&indent](std::string_view cell) {
        std::size_t n = 0;
        for (std::size_t at = cell.find(indent); at != std::string_view::npos;
             at = cell.find(indent, at + indent.size()))
            ++n;
        return n;
    };
    std::size_t lines = 0;
    for (const std::string &row : rows) {
        // "open|left|separator|right"
        const std::size_t left = row.find('|') + 1;
        const std::size_t separator = row.find('|', left);
        const std::size_t right = row.find('|', separator + 1) + 1;
        lines += 1 + std::max(count(std::string_view(row).substr(left, separator - left)),
                              count(std::string_view(row).substr(right)));
    }
    return lines;
}

// The sheet's first page holds its table's 25 rows of one line and one line
// more. A row that would leave no line for the table's last row is printed
// nowhere (the question before the run names it), and the overflow row
// ends the table.
TEST(AdditionalSheet, TableNeverTakesMoreThanTheSheetHolds) {
    const std::string tall(2 * 33 + 5, Cp("ш")[0]);  // three lines at the sheet's width
    const std::string twoLines(33 + 5, Cp("ш")[0]);
    // In the cases, a tall closing row is replaced by the overflow row after row 45. A tall row 22
    // pushes the last row shown back to 43, and a two-line closing row fits without overflow.
    struct Case {
        const char *name;
        int rows;                                        // rows 1 to `rows`
        std::vector<std::pair<int, std::string>> cells;  // rows with a taller left cell
        int last;       // the last grid row that the sheet's table shows
        bool overflow;  // the overflow row follows it
    } cases[] = {
        // Page 1 shows rows 1 to 21: the sheet begins with row 22, and row
        // 45 would take it past its last line.
        {"CrossingAndClosingRowsOfThreeLines", 46, {{45, tall}, {46, tall}}, 44, true},
        {"CrossingRowOfThreeLines", 50, {{45, tall}}, 44, true},
        {"ClosingRowOfThreeLines", 46, {{46, tall}}, 45, true},
        {"ClosingRowOfTwoLinesFits", 46, {{46, twoLines}}, 46, false},
        {"FirstRowOfThreeLines", 46, {{22, tall}}, 43, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = WithMeasures(c.rows);
        for (const auto &[row, text] : c.cells)
            input.Entries.Obj_Table[row].Installation = text;
        const Pieces rows = SheetMeasures(Sheet(input));
        // The table holds rows 22 to last, plus the overflow row; the first case gives 44 − 22 + 1
        // + 1 = 24 rows.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.last - 22 + 1 + (c.overflow ? 1 : 0)))
            << c.name;
        EXPECT_TRUE(rows[0].starts_with("#16|")) << c.name;
        const std::string &last = c.overflow ? rows[rows.size() - 2] : rows.back();
        EXPECT_TRUE(last.ends_with("|В-" + std::to_string(c.last) + "  ")) << last;
        EXPECT_EQ(rows.back().starts_with("#62|" + kOverflow), c.overflow) << rows.back();
        // Whatever the row heights, the table's lines must stay within the 26 the sheet's page
        // holds.
        EXPECT_LE(SheetLines(rows), 26u) << c.name;
    }
}

TEST(AdditionalSheet, WithoutMeasuresOverflowTheTableBeginsAtRowTwentySeven) {
    generator::RunInput input = WithMembers(11);
    // With only the brigade overflowing, the sheet's table starts at row 27 and not at row 26.
    input.Entries.Obj_Table[26] = {Cp("ТП 26"), Cp("В-26")};
    input.Entries.Obj_Table[27] = {Cp("ТП 27"), Cp("В-27")};
    const Pieces rows = SheetMeasures(Sheet(input));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], RowOf("#16", 27, "#17"));
}

TEST(AdditionalSheet, PrefixRulesOfTheSheetsFirstAndMiddleRows) {
    generator::RunInput input = WithMeasures(30);
    // With PrefixSubdivision, middle rows get "ЭТЛ; " before the installation, even an empty one
    // (row 24). The opening row 22, holding "Не требуется", gets no prefix.
    input.Live.PrefixSubdivision = true;
    input.Entries.Obj_Table[22] = {Cp("Не требуется"), Cp("Не требуется")};
    input.Entries.Obj_Table[24] = {"", Cp("В-24")};
    const Pieces rows = SheetMeasures(Sheet(input));
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "#16|Не требуется  |#17|Не требуется  ");
    EXPECT_EQ(rows[1], "#20|ЭТЛ; ТП 23  |#21|В-23  ");
    EXPECT_EQ(rows[2], "#20|ЭТЛ;   |#21|В-24  ");
}

TEST(AdditionalSheet, CellsShowThreeLinesAndLongRowsStopTheTableEarlier) {
    generator::RunInput input = WithMeasures(70);
    input.Live.FillWithDashes = true;
    input.Entries.Obj_Table[23].Installation = std::string(4 * 32 + 5, Cp("ш")[0]);  // 5 lines
    const Pieces rows = SheetMeasures(Sheet(input));
    // Row 22 is the sheet's first; row 23 prints three left lines and two pad
    // lines on the right, so the loop stops two rows earlier.
    const std::string &row23 = rows[1];
    std::size_t letters = 0;
    for (std::size_t at = row23.find("ш"); at != std::string::npos; at = row23.find("ш", at + 1))
        ++letters;
    EXPECT_EQ(letters, 3u * 33);  // 33 letters pass the sheet's width 47
    // A padded right line is the 20-space indent followed by 103 dashes.
    const std::string pad = std::string(20, ' ') + std::string(103, '-');
    EXPECT_NE(row23.find(pad + pad), std::string::npos);
    // Rows 22 to 43 give 22 rows; the overflow row makes 23.
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_TRUE(rows[21].starts_with("#20|ТП 43 -")) << rows[21];
    EXPECT_EQ(rows[22].substr(0, 4 + kOverflow.size()), "#62|" + kOverflow);
}

TEST(AdditionalSheet, RegistersContinueWithTheMembersAfterPageTwo) {
    struct Case {
        const char *name;
        generator::RunInput input;
        Pieces registers;  // part 73 of the sheet to the end
    };
    generator::RunInput noManager = WithMembers(25, false);
    generator::RunInput separate = WithMembers(10);
    separate.Live.SeparateInstructionTables = true;
    const std::string P = "Иванов И.И.";
    const std::string R = "Сидоров С.С.";
    auto m = [](int n) { return "Член " + std::to_string(n); };
    // Seq pairs each part number with the text after it. The registers list members from m(11) in
    // the first case and from m(7) in the second.
    Case cases[] = {
        {"NoManagerTwentyFiveMembers", noManager,
         Seq({{73, "Кузнецов К.К."}, {74, P},      {75, m(11)},  {76, m(12)},  {77, m(13)},
              {78, m(14)},           {78, m(15)},  {78, m(16)},  {78, m(17)},  {78, m(18)},
              {78, m(19)},           {78, m(20)},  {99, m(21)},  {79, ""},     {81, P},
              {100, m(11)},          {101, m(12)}, {102, m(13)}, {103, m(14)}, {104, m(15)},
              {104, m(16)},          {104, m(17)}, {104, m(18)}, {104, m(19)}, {104, m(20)},
              {105, m(21)},          {97, ""}})},
        {"SeparateTablesTenMembers", separate,
         Seq({{73, "Кузнецов К.К."},
              {74, R},
              {75, P},
              {76, m(7)},
              {77, m(8)},
              {78, m(9)},
              {78, m(10)},
              {78, ""},
              {78, ""},
              {99, ""},
              {79, ""},
              {80, R},
              {82, P},
              {83, m(7)},
              {84, m(8)},
              {86, m(9)},
              {104, m(10)},
              {104, ""},
              {104, ""},
              {104, ""},
              {87, P},
              {88, m(7)},
              {91, m(8)},
              {92, m(9)},
              {95, m(10)},
              {104, ""},
              {104, ""},
              {105, ""},
              {97, ""}})},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Pieces expected = c.registers;
        // }} closes the document after the sheet's last part.
        expected.push_back("}}");
        EXPECT_EQ(support::From(Sheet(c.input), "#73"), expected) << c.name;
    }
}

TEST(AdditionalSheet, MeasuresOverflowOnlyNamesNoRolesAndNoMembers) {
    generator::RunInput input = WithMeasures(30);
    input.Live.GroupsInAllTables = true;
    const Pieces sheet = Sheet(input);
    // Only the measures overflow. #70 and #73 name people with their groups, #71 and #72 stay
    // empty, and only markers follow #74.
    EXPECT_EQ(Between(sheet, "#70", "#74"),
              Seq({{70, "Петров П.П. гр.V"}, {71, ""}, {72, ""}, {73, "Кузнецов К.К. гр.IV"}}));
    const Pieces after = support::From(sheet, "#74");
    for (const std::string &piece : after)
        EXPECT_TRUE(support::IsPart(piece) || piece == "}}") << piece;
}

TEST(AdditionalSheet, ObserverAndGroupsWithoutNames) {
    generator::RunInput input = WithMembers(16, false);
    input.Entries.PRO.clear();
    input.Entries.NAB = Cp("Орлов О.О.");
    input.Entries.GRN = "IV";
    input.Live.GroupsInAllTables = true;
    input.Entries.Brg_Table[16] = {"", "II", {}};  // row 17 once the marker is in
    const Pieces registers = Between(Sheet(input), "#74", "#79");
    // The observer's name and group come right after #74. The nameless member still shows its
    // group after a leading space.
    EXPECT_EQ(Pieces(registers.begin(), registers.begin() + 2),
              (Pieces{"#74", "Орлов О.О. гр.IV"}));
    EXPECT_NE(std::find(registers.begin(), registers.end(), " гр.II"), registers.end());
}

}  // namespace
