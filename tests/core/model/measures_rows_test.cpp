/*
 * Checks the 74-row measures table. InsertRows and DeleteRows shift rows inside the fixed table,
 * and LastUsedRow and AllEmpty look for filled cells. CellBlockText and SplitTableText turn cell
 * blocks into tab-and-line-break text and back. Row r of a numbered table holds Ar and Br, so
 * Origins can read back which original row each row now holds, and With and Shifted build the
 * expected list.
 */
#include "core/model/measures_rows.h"

#include <gtest/gtest.h>

#include "case_text.h"

namespace {

using data::CellBlock;
using data::MeasuresRows;

// Rows 1 to 74 with the texts "Ar" and "Br" of row r.
MeasuresRows Numbered() {
    MeasuresRows rows = data::EmptyRows();
    for (int r = 1; r <= data::kMeasuresRows; ++r)
        rows[r - 1] = {"A" + std::to_string(r), "B" + std::to_string(r)};
    return rows;
}

// The row numbers that the rows of a numbered table now hold, 0 for empty.
std::vector<int> Origins(const MeasuresRows &rows) {
    std::vector<int> origins;
    for (const data::MeasuresRow &row : rows) {
        // The digits after the first letter recover r. The second cell must match the same r, so a
        // row moved with only one of its cells fails here.
        const int from = row.Installation.empty() ? 0 : std::stoi(row.Installation.substr(1));
        EXPECT_EQ(row.Measures, from == 0 ? "" : "B" + std::to_string(from));
        origins.push_back(from);
    }
    return origins;
}

// Rows from to to hold the rows by below them.
std::vector<std::pair<int, int>> Shifted(int from, int to, int by) {
    std::vector<std::pair<int, int>> changes;
    for (int r = from; r <= to; ++r)
        changes.emplace_back(r, r - by);
    return changes;
}

// Origins 1 to 74 with the given rows replaced.
std::vector<int> With(const std::vector<std::pair<int, int>> &changes) {
    std::vector<int> origins(data::kMeasuresRows);
    for (int r = 1; r <= data::kMeasuresRows; ++r)
        origins[r - 1] = r;
    for (auto [row, origin] : changes)
        origins[row - 1] = origin;
    return origins;
}

TEST(MeasuresRows, InsertRows) {
    struct Case {
        int top, count;
        std::vector<int> origins;
    };
    // Rows from top + count on move down by count, and the inserted rows, clipped at 74, hold
    // nothing. For (10, 2), rows 12 to 74 hold 10 to 72 and rows 10 and 11 are empty.
    auto insertAt = [](int top, int count) {
        std::vector<std::pair<int, int>> changes = Shifted(top + count, 74, count);
        for (int r = top; r < top + count && r <= 74; ++r)
            changes.emplace_back(r, 0);
        return With(changes);
    };
    // A block that runs past row 74 is cut there, so (73, 5) empties only rows 73 and 74. A top of
    // 0 or 75, or a count of 0, leaves the table as it was.
    const Case cases[] = {
        // A block of rows 10 and 11: 10 to 72 go to 12 to 74, 73 and 74 drop out.
        {10, 2, insertAt(10, 2)},
        {1, 1, insertAt(1, 1)},
        {74, 1, With({{74, 0}})},
        {73, 5, With({{73, 0}, {74, 0}})},
        {1, 74, std::vector<int>(74, 0)},
        // Not a row of the table: the title row, rows a paste added.
        {0, 1, With({})},
        {75, 1, With({})},
        {5, 0, With({})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        MeasuresRows rows = Numbered();
        data::InsertRows(rows, c.top, c.count);
        EXPECT_EQ(Origins(rows), c.origins) << c.top << " " << c.count;
    }
    EXPECT_EQ(insertAt(10, 2)[11], 10);  // the helper itself: row 12 holds old row 10
}

TEST(MeasuresRows, DeleteRows) {
    struct Case {
        int top, count;
        std::vector<int> origins;
    };
    // Rows top to 74 - count take the rows count below them. The last count rows, or the rows from
    // top if that is later, become empty. For (10, 1), row 10 holds 11, row 73 holds 74 and row 74
    // is empty.
    auto deleteAt = [](int top, int count) {
        std::vector<std::pair<int, int>> changes = Shifted(top, 74 - count, -count);
        for (int r = std::max(top, 75 - count); r <= 74; ++r)
            changes.emplace_back(r, 0);
        return With(changes);
    };
    // A block of (70, 10) reaches past the end, so rows 70 to 74 are simply emptied and nothing
    // moves.
    const Case cases[] = {
        // Row 10: rows 11 to 74 move up and row 74 is empty.
        {10, 1, deleteAt(10, 1)}, {3, 4, deleteAt(3, 4)},
        {74, 1, With({{74, 0}})}, {70, 10, With({{70, 0}, {71, 0}, {72, 0}, {73, 0}, {74, 0}})},
        {0, 1, With({})},         {75, 1, With({})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        MeasuresRows rows = Numbered();
        data::DeleteRows(rows, c.top, c.count);
        EXPECT_EQ(Origins(rows), c.origins) << c.top << " " << c.count;
    }
    EXPECT_EQ(deleteAt(10, 1)[9], 11);
    EXPECT_EQ(deleteAt(10, 1)[73], 0);
}

TEST(MeasuresRows, LastUsedRowAndEmptiness) {
    MeasuresRows rows = data::EmptyRows();
    // LastUsedRow counts from 1 and looks at both cells, so a filled row 5 beats a filled row 2,
    // and an empty table gives 0.
    EXPECT_EQ(data::LastUsedRow(rows), 0);
    EXPECT_TRUE(data::AllEmpty(rows));
    rows[4].Measures = "x";
    rows[1].Installation = "y";
    EXPECT_EQ(data::LastUsedRow(rows), 5);
    EXPECT_FALSE(data::AllEmpty(rows));
    rows[73].Installation = "z";
    EXPECT_EQ(data::LastUsedRow(rows), 74);
}

TEST(MeasuresRows, CellBlockText) {
    // Cells are joined with tabs, and every row, the last included, ends with CR LF; an empty
    // block gives an empty text.
    EXPECT_EQ(data::CellBlockText({{"A", "B"}, {"C", "D"}}), "A\tB\r\nC\tD\r\n");
    EXPECT_EQ(data::CellBlockText({{"A"}}), "A\r\n");
    EXPECT_EQ(data::CellBlockText({{"", ""}, {"", "D"}}), "\t\r\n\tD\r\n");
    EXPECT_EQ(data::CellBlockText({}), "");
}

TEST(MeasuresRows, SplitTableText) {
    struct Case {
        std::string text;
        CellBlock lines;
    };
    // CR LF, LF and CR each end a line, and LF followed by CR LF counts as two breaks. A break at
    // the very end opens no new line, so CR LF alone is one empty line and an empty text has none.
    // Tabs split cells, a trailing tab adds an empty cell, and a double quote becomes a single
    // quote.
    const Case cases[] = {
        {"A\tB\r\nC\tD\r\n", {{"A", "B"}, {"C", "D"}}},
        {"A\tB\r\nC\tD", {{"A", "B"}, {"C", "D"}}},
        {"A\nB\rC", {{"A"}, {"B"}, {"C"}}},
        {"A\r\n\r\nB\n\nC\r\rD", {{"A"}, {""}, {"B"}, {""}, {"C"}, {""}, {"D"}}},
        {"A\n\r\nB", {{"A"}, {""}, {"B"}}},
        {"\r\n", {{""}}},
        {"", {}},
        {"a b\t\"c d\"\t", {{"a b", "'c d'", ""}}},
        {"\t\t\t", {{"", "", "", ""}}},
        {"x\"y", {{"x'y"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::SplitTableText(c.text), c.lines) << c.text;
    }
    EXPECT_TRUE(data::HasTab("a\tb"));
    EXPECT_FALSE(data::HasTab("a\r\nb"));
}

}  // namespace
