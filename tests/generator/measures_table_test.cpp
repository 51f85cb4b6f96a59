/*
 * These tests check the measures table of a generated permit. Each test builds a RunInput from
 * sample::FullPermit, with a chosen number of table rows or chosen cell texts. It runs the
 * generator through support::TraceOf and parses the trace into Row values, starting at part "#16".
 * The tests then check how many rows print, the plain rows ("#16"/"#17", then "#20"/"#21"), the
 * closing or overflow row ("#62"/"#63"), dash filling, and how cells with several lines use up the
 * row budget.
 */
#include <gtest/gtest.h>

#include "generator/fixed_texts.h"
#include "generator_test_support.h"

namespace {

using sample::Cp;

// One row of the measures table as the trace shows it.
struct Row {
    // The open and separator fields hold the parts that begin a row and split its two cells. The
    // left and right fields stay empty when the trace has no text at that point.
    std::string open, left, separator, right;  // parts as "#N", cells in UTF-8
    // Equality is defaulted, so EXPECT_EQ compares all four fields, and PrintTo shows a failing
    // row as "#20[left]#21[right]".
    bool operator==(const Row &) const = default;
};

void PrintTo(const Row &row, std::ostream *out) {
    *out << row.open << "[" << row.left << "]" << row.separator << "[" << row.right << "]";
}

// The rows from part 16 to the end of the table (the first part that is not
// one of the table's own).
std::vector<Row> Rows(const std::vector<std::string> &trace) {
    std::vector<Row> rows;
    // If "#16" is not in the trace, the iterator is end and no rows are returned.
    auto it = std::find(trace.begin(), trace.end(), "#16");
    // Only these three parts start a row, so the first other part ends the table.
    auto isOpen = [](const std::string &p) { return p == "#16" || p == "#20" || p == "#62"; };
    while (it != trace.end() && isOpen(*it)) {
        Row row;
        row.open = *it++;
        // A cell's text is taken only when the next item is not a part, so an empty cell leaves
        // the field empty.
        if (it != trace.end() && !support::IsPart(*it))
            row.left = *it++;
        row.separator = *it++;
        // The right cell also stops at "}}" so that the closing brace is never read as cell text.
        if (it != trace.end() && !support::IsPart(*it) && *it != "}}")
            row.right = *it++;
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> RowsOf(const generator::RunInput &input) {
    return Rows(support::TraceOf(input));
}

// A cell text of `lines` lines at `perLine` letters "ш" per line.
std::string CellOfLines(int lines, int perLine) {
    // The result is one repeated byte, and its length gives full lines plus five letters on the
    // last line. For example, CellOfLines(3, 32) gives 2*32+5 = 69 bytes.
    return std::string(static_cast<std::size_t>((lines - 1) * perLine + 5), Cp("ш")[0]);
}

std::size_t Count(const std::string &text, const std::string &piece) {
    // Matches are counted without overlap, because the search resumes after the end of each match.
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}
constexpr int kLeftLetters = 32;   // 32 "ш" pass the left width 46
constexpr int kRightLetters = 43;  // 43 pass the right width 61

generator::RunInput WithRows(int count) {
    generator::RunInput input = sample::FullPermit();
    // The table is emptied first, so only keys 1 to count exist, and rows are numbered from 1.
    input.Entries.Obj_Table = {};
    for (int r = 1; r <= count; ++r)
        input.Entries.Obj_Table[r] = {Cp("ТП ") + std::to_string(r), Cp("В-") + std::to_string(r)};
    return input;
}

Row Filled(const char *open, int r, const char *separator) {
    // The expected cells are UTF-8 literals with the two trailing spaces that the trace shows
    // after each cell.
    return {open, "ТП " + std::to_string(r) + "  ", separator, "В-" + std::to_string(r) + "  "};
}

// This is the text that both cells of the overflow row carry.
const std::string kOverflow = "Cм. дополнительный бланк";

TEST(MeasuresTable, ThirtyRowsPrintTwentyOneAndTheOverflowRow) {
    // With 30 rows, rows 1 to 21 print, and row 22 becomes the overflow row instead of a data row.
    const std::vector<Row> rows = RowsOf(WithRows(30));
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], Filled("#16", 1, "#17"));
    for (int r = 2; r <= 21; ++r)
        EXPECT_EQ(rows[r - 1], Filled("#20", r, "#21"));
    EXPECT_EQ(rows[21], (Row{"#62", kOverflow, "#63", kOverflow}));
}

TEST(MeasuresTable, DashModeOverflowRowEndsInDashes) {
    generator::RunInput input = WithRows(30);
    input.Live.FillWithDashes = true;
    const std::vector<Row> rows = RowsOf(input);
    ASSERT_EQ(rows.size(), 22u);
    // In dash mode the overflow text is followed by a space and dashes: 41 dashes on the left and
    // 64 on the right.
    EXPECT_EQ(rows[21], (Row{"#62", kOverflow + " " + std::string(41, '-'), "#63",
                             kOverflow + " " + std::string(64, '-')}));
}

TEST(MeasuresTable, TwentyTwoRowsEndWithTheClosingRow) {
    // With exactly 22 rows, the last row fits into the closing row "#62" and shows its own data,
    // not the overflow text.
    const std::vector<Row> rows = RowsOf(WithRows(22));
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[21], Filled("#62", 22, "#63"));
}

TEST(MeasuresTable, TwentyOneRowsHaveNoClosingRow) {
    // With 21 rows there is no "#62" row at all.
    const std::vector<Row> rows = RowsOf(WithRows(21));
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[20], Filled("#20", 21, "#21"));
}

TEST(MeasuresTable, EmptyRowsFillTheBudget) {
    for (const bool dashMode : {false, true}) {
        generator::RunInput input = WithRows(3);
        input.Live.FillWithDashes = dashMode;
        const std::vector<Row> rows = RowsOf(input);
        // With only 3 rows, rows 4 to 21 still print, so the table always shows 21 rows. The empty
        // cells hold nothing, or 80 and 103 dashes in dash mode.
        ASSERT_EQ(rows.size(), 21u);
        const Row empty{"#20", dashMode ? std::string(80, '-') : "", "#21",
                        dashMode ? std::string(103, '-') : ""};
        for (int r = 4; r <= 21; ++r)
            EXPECT_EQ(rows[r - 1], empty) << r;
    }
}

TEST(MeasuresTable, ContinuationLinesCountAgainstTheBudget) {
    struct Case {
        int rows, leftLines, rightLines;
        std::size_t printed;  // rows before the overflow row
        bool overflow;
    } cases[] = {
        {30, 3, 5, 19, true},  // extra 4: the loop stops after row 19
        {22, 4, 1, 20, true},  // extra 3: stops after row 20, no closing row
    };
    for (const Case &c : cases) {
        generator::RunInput input = WithRows(c.rows);
        // Only row 1 is made taller; each cell gets its line count from CellOfLines at that side's
        // letters per line.
        input.Entries.Obj_Table[1] = {CellOfLines(c.leftLines, kLeftLetters),
                                      CellOfLines(c.rightLines, kRightLetters)};
        const std::vector<Row> rows = RowsOf(input);
        ASSERT_EQ(rows.size(), c.printed + (c.overflow ? 1 : 0));
        // The last row before the overflow row is an ordinary row that keeps its own number.
        EXPECT_EQ(rows[c.printed - 1], Filled("#20", static_cast<int>(c.printed), "#21"));
        // Even when the table holds exactly 22 rows, the overflow text appears once rows are
        // pushed out.
        EXPECT_EQ(rows.back().left, kOverflow);
    }
}

TEST(MeasuresTable, SmallestBudgetStillPrintsRowTwo) {
    generator::RunInput input = WithRows(5);
    std::string memo;
    // The 600 copies of "слово " make a long Memo1, which shrinks the row budget.
    for (int i = 0; i < 600; ++i)
        memo += Cp("слово ");
    input.Entries.Memo1 = memo;  // 20 lines: the budget is 5
    // Row 1 takes 12 lines, but row 2 still prints before the overflow row.
    input.Entries.Obj_Table[1].Installation = CellOfLines(12, kLeftLetters);
    const std::vector<Row> rows = RowsOf(input);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], Filled("#20", 2, "#21"));
    EXPECT_EQ(rows[2].open, "#62");
    EXPECT_EQ(rows[2].left, kOverflow);
}

TEST(MeasuresTable, MiddleRowWithoutMeasuresIsEmpty) {
    generator::RunInput input = WithRows(3);
    // With no measures, both cells of row 2 come out empty, not only the right one.
    input.Entries.Obj_Table[2].Measures.clear();
    EXPECT_EQ(RowsOf(input)[1], (Row{"#20", "", "#21", ""}));
}

TEST(MeasuresTable, DepartmentPrefixAndHashRemoval) {
    generator::RunInput input = WithRows(3);
    input.Live.PrefixSubdivision = true;
    // When row 1 is "Не требуется", the prefix skips it and goes onto row 2, even though row 2's
    // left cell is empty.
    input.Entries.Obj_Table[1] = {Cp("Не требуется"), Cp("Не требуется")};
    input.Entries.Obj_Table[2] = {"", Cp("В-2")};
    // A "#" is removed from the left cell, but the right cell keeps its "#".
    input.Entries.Obj_Table[3] = {Cp("#ТП-2 #1"), Cp("#В-3")};
    const std::vector<Row> rows = RowsOf(input);
    EXPECT_EQ(rows[0], (Row{"#16", "Не требуется  ", "#17", "Не требуется  "}));
    EXPECT_EQ(rows[1], (Row{"#20", "ЭТЛ;   ", "#21", "В-2  "}));
    EXPECT_EQ(rows[2], (Row{"#20", "ТП-2 1  ", "#21", "#В-3  "}));
    EXPECT_EQ(rows[3], (Row{"#20", "", "#21", ""}));  // an empty row prints no text

    input.Entries.Obj_Table[1] = {Cp("ТП 1"), Cp("В-1")};
    // Once row 1 has text of its own, row 1 carries the prefix.
    EXPECT_EQ(RowsOf(input)[0], (Row{"#16", "ЭТЛ; ТП 1  ", "#17", "В-1  "}));
}

TEST(MeasuresTable, DashModePadsTheShorterCell) {
    generator::RunInput input = WithRows(3);
    input.Live.FillWithDashes = true;
    input.Entries.Obj_Table[1] = {CellOfLines(3, kLeftLetters), Cp("В-1")};
    const Row row = RowsOf(input)[0];
    const std::string indent(20, ' ');
    // Each padding line is a 20-space indent followed by 103 dashes.
    const std::string pad = indent + std::string(103, '-');
    // A left cell of 3 lines against a right cell of 1 line adds two padding lines at the end of
    // the right cell. The find check shows that no padding appears earlier.
    ASSERT_TRUE(row.right.ends_with(pad + pad));
    EXPECT_EQ(row.right.find(pad), row.right.size() - 2 * pad.size());
    // The left cell keeps all 2*32+5 letters.
    EXPECT_EQ(Count(row.left, "ш"), 2u * kLeftLetters + 5);
}

TEST(MeasuresTable, CellShowsAtMostTwelveLines) {
    generator::RunInput input = WithRows(3);
    input.Entries.Obj_Table[1].Installation = CellOfLines(15, kLeftLetters);
    const Row row = RowsOf(input)[0];
    EXPECT_EQ(Count(row.left, std::string(20, ' ')), 11u);
    EXPECT_EQ(Count(row.left, "ш"), 12u * kLeftLetters);
}

TEST(MeasuresTable, HyphenContinuationLineIsFillerInDashModeOnly) {
    // Line 1 breaks at the first of two spaces, so line 2 begins " - ".
    const std::string cell = Cp("ТП-1 ") + std::string(41, '1') + Cp("  - пункт");
    // The wrap widths 46 and 46, plus the two trailing spaces, reproduce how the table wraps a
    // left cell.
    ASSERT_TRUE(generator::WrapTextByWidth(cell + "  ", 46, 46)[1].starts_with(" - "));
    for (const bool dashMode : {false, true}) {
        generator::RunInput input = WithRows(3);
        input.Live.FillWithDashes = dashMode;
        input.Entries.Obj_Table[1].Installation = cell;
        const Row row = RowsOf(input)[0];
        // The " - " line is dropped only in dash mode; otherwise "- пункт" is printed.
        EXPECT_EQ(row.left.find("- пункт") != std::string::npos, !dashMode) << row.left;
    }
}

}  // namespace
