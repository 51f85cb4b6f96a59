#include <gtest/gtest.h>

#include "case_text.h"
#include "core/generator/fixed_texts.h"
#include "generator_test_support.h"

namespace {

using sample::Cp;

// One row of the measures table as the trace shows it.
struct Row {
    std::string open, left, separator, right;  // parts as "#N", cells in UTF-8
    bool operator==(const Row &) const = default;
};

void PrintTo(const Row &row, std::ostream *out) {
    *out << row.open << "[" << row.left << "]" << row.separator << "[" << row.right << "]";
}

// The rows from part 16 to the end of the table (the first part that is not
// one of the table's own).
std::vector<Row> Rows(const std::vector<std::string> &trace) {
    std::vector<Row> rows;
    auto it = std::find(trace.begin(), trace.end(), "#16");
    auto isOpen = [](const std::string &p) { return p == "#16" || p == "#20" || p == "#62"; };
    while (it != trace.end() && isOpen(*it)) {
        Row row;
        row.open = *it++;
        if (it != trace.end() && !support::IsPart(*it))
            row.left = *it++;
        row.separator = *it++;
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
    return std::string(static_cast<std::size_t>((lines - 1) * perLine + 5), Cp("ш")[0]);
}

std::size_t Count(const std::string &text, const std::string &piece) {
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
    input.Entries.Obj_Table = {};
    for (int r = 1; r <= count; ++r)
        input.Entries.Obj_Table[r] = {Cp("ТП ") + std::to_string(r), Cp("В-") + std::to_string(r)};
    return input;
}

Row Filled(const char *open, int r, const char *separator) {
    return {open, "ТП " + std::to_string(r) + "  ", separator, "В-" + std::to_string(r) + "  "};
}

const std::string kOverflow = "Cм. дополнительный бланк";

TEST(MeasuresTable, ThirtyRowsPrintTwentyOneAndTheOverflowRow) {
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
    EXPECT_EQ(rows[21], (Row{"#62", kOverflow + " " + std::string(41, '-'), "#63",
                             kOverflow + " " + std::string(64, '-')}));
}

TEST(MeasuresTable, TwentyTwoRowsEndWithTheClosingRow) {
    const std::vector<Row> rows = RowsOf(WithRows(22));
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[21], Filled("#62", 22, "#63"));
}

TEST(MeasuresTable, TwentyOneRowsHaveNoClosingRow) {
    const std::vector<Row> rows = RowsOf(WithRows(21));
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[20], Filled("#20", 21, "#21"));
}

TEST(MeasuresTable, EmptyRowsFillTheBudget) {
    for (const bool dashMode : {false, true}) {
        generator::RunInput input = WithRows(3);
        input.Live.FillWithDashes = dashMode;
        const std::vector<Row> rows = RowsOf(input);
        ASSERT_EQ(rows.size(), 21u);
        const Row empty{"#20", dashMode ? std::string(80, '-') : "", "#21",
                        dashMode ? std::string(103, '-') : ""};
        for (int r = 4; r <= 21; ++r)
            EXPECT_EQ(rows[r - 1], empty) << r;
    }
}

// Page 1 holds the budget and one line more, the table's last row included.
TEST(MeasuresTable, ContinuationLinesCountAgainstTheBudget) {
    struct Case {
        int rows, leftLines, rightLines;
        std::size_t printed;  // rows before the overflow row
    } cases[] = {
        {30, 3, 5, 18},  // extra 4: row 19 would end on line 24
        {22, 4, 1, 19},  // extra 3: row 20 would end on line 24
        {30, 2, 3, 20},  // extra 2: row 21 would leave no line for the overflow row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = WithRows(c.rows);
        input.Entries.Obj_Table[1] = {CellOfLines(c.leftLines, kLeftLetters),
                                      CellOfLines(c.rightLines, kRightLetters)};
        const std::vector<Row> rows = RowsOf(input);
        ASSERT_EQ(rows.size(), c.printed + 1) << c.rows;
        EXPECT_EQ(rows[c.printed - 1], Filled("#20", static_cast<int>(c.printed), "#21"));
        EXPECT_EQ(rows.back(), (Row{"#62", kOverflow, "#63", kOverflow}));
    }
}

// The rows of the additional sheet's measures table.
std::vector<Row> SheetRowsOf(const generator::RunInput &input) {
    const std::vector<std::string> trace = support::TraceOf(input);
    const auto sheet = std::find_if(trace.begin(), trace.end(),
                                    [](const std::string &p) { return p.starts_with("\\page"); });
    return Rows({sheet, trace.end()});
}

// A row whose lines would take page 1 past its budget and one line more is
// printed whole on the additional sheet, which begins with it.
TEST(MeasuresTable, RowThatDoesNotFitOnPageOneGoesToTheSheet) {
    struct Case {
        const char *name;
        int rows;             // rows 1 to `rows` filled, one line each
        int tall;             // the row whose left cell has more lines
        int tallLines;        // its lines
        std::size_t printed;  // rows of page 1's table, its last row included
        int sheetFrom;        // the sheet's first measures row, 0 for no sheet
    } cases[] = {
        {"CrossingRowOfTwoLinesFits", 30, 21, 2, 22, 22},
        {"CrossingRowOfThreeLinesMoves", 30, 21, 3, 21, 21},
        {"CrossingRowOfTwelveLinesMoves", 30, 21, 12, 21, 21},
        {"LastRowOfTwoLinesFits", 21, 21, 2, 21, 0},
        {"LastRowOfThreeLinesMoves", 21, 21, 3, 21, 21},
        {"ClosingRowOfTwoLinesFits", 22, 22, 2, 22, 0},
        {"ClosingRowOfThreeLinesMoves", 22, 22, 3, 22, 22},
        {"EarlyRowOfTwelveLinesFitsLaterRowsMove", 30, 5, 12, 12, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = WithRows(c.rows);
        input.Entries.Obj_Table[c.tall].Installation = CellOfLines(c.tallLines, kLeftLetters);
        const std::vector<Row> rows = RowsOf(input);
        ASSERT_EQ(rows.size(), c.printed) << c.name;
        const bool moved = c.sheetFrom > 0;
        EXPECT_EQ(rows.back().left == kOverflow, moved) << c.name;
        const std::vector<Row> sheet = SheetRowsOf(input);
        ASSERT_EQ(sheet.empty(), !moved) << c.name;
        if (moved) {
            EXPECT_EQ(sheet[0].right, "В-" + std::to_string(c.sheetFrom) + "  ") << c.name;
        }
    }
}

// With the smallest budget a first row of twelve lines cannot stand on page 1
// at all: page 1 shows an empty first row and the overflow row.
TEST(MeasuresTable, FirstRowTooTallForTheSmallestBudgetGoesToTheSheet) {
    for (const bool dashMode : {false, true}) {
        generator::RunInput input = WithRows(5);
        input.Live.FillWithDashes = dashMode;
        std::string memo;
        for (int i = 0; i < 600; ++i)
            memo += Cp("слово ");
        input.Entries.Memo1 = memo;  // 20 lines: the budget is 5
        input.Entries.Obj_Table[1].Installation = CellOfLines(12, kLeftLetters);
        const std::vector<Row> rows = RowsOf(input);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], (Row{"#16", dashMode ? std::string(80, '-') : "", "#17",
                                dashMode ? std::string(103, '-') : ""}));
        EXPECT_EQ(rows[1].open, "#62");
        EXPECT_TRUE(rows[1].left.starts_with(kOverflow));
        ASSERT_FALSE(SheetRowsOf(input).empty());
        EXPECT_TRUE(SheetRowsOf(input)[0].right.starts_with("В-1 "));
        // Five lines fit: the row's own, four continuation lines and the
        // table's last row make the budget and one line more.
        input.Entries.Obj_Table[1].Installation = CellOfLines(5, kLeftLetters);
        EXPECT_EQ(Count(RowsOf(input)[0].left, "ш"), 4u * kLeftLetters + 5);
    }
}

// The lines of a table: each row's own and its continuation lines.
int TableLines(const std::vector<Row> &rows) {
    const std::string indent(20, ' ');
    std::size_t lines = 0;
    for (const Row &row : rows)
        lines += 1 + std::max(Count(row.left, indent), Count(row.right, indent));
    return static_cast<int>(lines);
}

std::string TwentyInstructionLines() {
    return support::MemoOfLines(19) + support::MemoOfLines(5);
}

// Page 1's table takes at most its budget and one line more, its last row
// included, whatever rows it holds: empty rows, tall first rows and rows
// after tall rows all count.
TEST(MeasuresTable, TableNeverTakesMoreThanPageOneHolds) {
    struct Case {
        const char *name;
        int rows;                               // rows 1 to `rows`, one line each
        std::vector<std::pair<int, int>> tall;  // row and its left cell's lines
        void (*change)(generator::PermitEntries &);
        int lines;            // what page 1 holds: the budget and one line
        std::size_t printed;  // rows of the table, its last row included
        int sheetFrom;        // the sheet's first measures row, 0 for none
    } cases[] = {
        // A row without measures takes its line like any other: the
        // overflow row needs the line that row 21 would take.
        {"RowWithoutMeasuresAfterATallRow",
         23,
         {{20, 3}},
         [](generator::PermitEntries &e) { e.Obj_Table[21].Measures.clear(); },
         23,
         21,
         21},
        {"RowWithoutMeasuresAfterATallFirstRow",
         23,
         {{1, 3}},
         [](generator::PermitEntries &e) { e.Obj_Table[21].Measures.clear(); },
         23,
         21,
         21},
        {"RowWithoutMeasuresLastOfAll",
         21,
         {{20, 3}},
         [](generator::PermitEntries &e) { e.Obj_Table[21].Measures.clear(); },
         23,
         21,
         0},
        // The empty rows stop where the tall rows have taken their lines.
        {"FiveRowsTwoOfFourLines",
         5,
         {{2, 4}, {4, 4}},
         [](generator::PermitEntries &) {},
         23,
         17,
         0},
        // With the smallest budget a first row of six lines leaves no line
        // for the overflow row; one of five does.
        {"FirstRowOfSixLinesAtTheSmallestBudget",
         5,
         {{1, 6}},
         [](generator::PermitEntries &e) { e.Memo1 = TwentyInstructionLines(); },
         6,
         2,
         1},
        {"FirstRowOfFiveLinesAtTheSmallestBudget",
         5,
         {{1, 5}},
         [](generator::PermitEntries &e) { e.Memo1 = TwentyInstructionLines(); },
         6,
         2,
         2},
        // The производитель's third line takes one of the table's.
        {"ProducerOfThreeLines",
         22,
         {{21, 2}},
         [](generator::PermitEntries &e) {
             e.PRO = Cp("Иванов И.И. - электромонтёр по ремонту и монтажу кабельных линий");
         },
         22,
         21,
         21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = WithRows(c.rows);
        for (const auto &[row, lines] : c.tall)
            input.Entries.Obj_Table[row].Installation = CellOfLines(lines, kLeftLetters);
        c.change(input.Entries);
        const std::vector<Row> rows = RowsOf(input);
        EXPECT_LE(TableLines(rows), c.lines) << c.name;
        EXPECT_EQ(rows.size(), c.printed) << c.name;
        const std::vector<Row> sheet = SheetRowsOf(input);
        ASSERT_EQ(sheet.empty(), c.sheetFrom == 0) << c.name;
        if (c.sheetFrom > 0) {
            const std::string n = std::to_string(c.sheetFrom);
            EXPECT_TRUE(sheet[0].left.starts_with("ТП " + n + " ") ||
                        sheet[0].right == "В-" + n + "  ")
                << c.name;
        }
    }
}

// The generator keeps the wrapped lines of the last row that a measures
// table printed in full: in dash mode the left cell's text, a space and 87
// hyphens, the first line's cut marked with one more.
TEST(MeasuresTable, DashModeLeftCellEndsInEightySevenHyphens) {
    generator::RunInput input = WithRows(1);
    input.Live.FillWithDashes = true;
    generator::PermitGenerator generator(support::MarkerParts());
    support::Answers answers;
    generator.Run(input, support::CallbacksFor(answers));
    const generator::WrappedLines &lines = generator.State().LeftColumnLines;
    EXPECT_EQ(support::U8(lines[0] + lines[1]), "ТП 1 " + std::string(88, '-'));
    EXPECT_EQ(lines[2], "");
}

TEST(MeasuresTable, MiddleRowWithoutMeasuresIsEmpty) {
    generator::RunInput input = WithRows(3);
    input.Entries.Obj_Table[2].Measures.clear();
    EXPECT_EQ(RowsOf(input)[1], (Row{"#20", "", "#21", ""}));
}

TEST(MeasuresTable, DepartmentPrefixAndHashRemoval) {
    generator::RunInput input = WithRows(3);
    input.Live.PrefixSubdivision = true;
    input.Entries.Obj_Table[1] = {Cp("Не требуется"), Cp("Не требуется")};
    input.Entries.Obj_Table[2] = {"", Cp("В-2")};
    input.Entries.Obj_Table[3] = {Cp("#ТП-2 #1"), Cp("#В-3")};
    const std::vector<Row> rows = RowsOf(input);
    EXPECT_EQ(rows[0], (Row{"#16", "Не требуется  ", "#17", "Не требуется  "}));
    EXPECT_EQ(rows[1], (Row{"#20", "ЭТЛ;   ", "#21", "В-2  "}));
    EXPECT_EQ(rows[2], (Row{"#20", "ТП-2 1  ", "#21", "#В-3  "}));
    EXPECT_EQ(rows[3], (Row{"#20", "", "#21", ""}));  // an empty row prints no text

    input.Entries.Obj_Table[1] = {Cp("ТП 1"), Cp("В-1")};
    EXPECT_EQ(RowsOf(input)[0], (Row{"#16", "ЭТЛ; ТП 1  ", "#17", "В-1  "}));
}

// The department goes before a middle row's left cell whatever it holds,
// and before the first and the closing row's only when it holds something
// other than "Не требуется".
TEST(MeasuresTable, DepartmentPrefixByRowKind) {
    generator::RunInput input = WithRows(22);
    input.Live.PrefixSubdivision = true;
    for (const int r : {1, 2, 22})
        input.Entries.Obj_Table[r].Installation = Cp("Не требуется");
    input.Entries.Obj_Table[3].Installation.clear();
    const std::vector<Row> rows = RowsOf(input);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], (Row{"#16", "Не требуется  ", "#17", "В-1  "}));
    EXPECT_EQ(rows[1], (Row{"#20", "ЭТЛ; Не требуется  ", "#21", "В-2  "}));
    EXPECT_EQ(rows[2], (Row{"#20", "ЭТЛ;   ", "#21", "В-3  "}));
    EXPECT_EQ(rows[21], (Row{"#62", "Не требуется  ", "#63", "В-22  "}));
    input.Entries.Obj_Table[22].Installation = Cp("ТП 22");
    EXPECT_EQ(RowsOf(input)[21], (Row{"#62", "ЭТЛ; ТП 22  ", "#63", "В-22  "}));
}

TEST(MeasuresTable, DashModePadsTheShorterCell) {
    generator::RunInput input = WithRows(3);
    input.Live.FillWithDashes = true;
    input.Entries.Obj_Table[1] = {CellOfLines(3, kLeftLetters), Cp("В-1")};
    const Row row = RowsOf(input)[0];
    const std::string indent(20, ' ');
    const std::string pad = indent + std::string(103, '-');
    ASSERT_TRUE(row.right.ends_with(pad + pad));
    EXPECT_EQ(row.right.find(pad), row.right.size() - 2 * pad.size());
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
    ASSERT_TRUE(generator::WrapTextByWidth(cell + "  ", 46, 46)[1].starts_with(" - "));
    for (const bool dashMode : {false, true}) {
        generator::RunInput input = WithRows(3);
        input.Live.FillWithDashes = dashMode;
        input.Entries.Obj_Table[1].Installation = cell;
        const Row row = RowsOf(input)[0];
        EXPECT_EQ(row.left.find("- пункт") != std::string::npos, !dashMode) << row.left;
    }
}

}  // namespace
