/*
 * Checks the measures text. MeasuresFromTable writes each row as & and the first cell, then @ and
 * the second cell, stopping at the first row with both cells empty. ShowMeasuresText reads such
 * text back into a table of fixed size. Shown reads into a fresh table and drops trailing empty
 * rows so the expected lists stay short.
 */
#include "core/model/measures_text.h"

#include <gtest/gtest.h>

#include "case_text.h"

namespace data {
// Lets gtest print a row as (Installation, Measures) when a comparison fails.
void PrintTo(const MeasuresRow &row, std::ostream *os) {
    *os << "(" << row.Installation << ", " << row.Measures << ")";
}
}  // namespace data

namespace {

using data::MeasuresRow;
using Rows = std::vector<MeasuresRow>;

Rows Shown(std::string_view text, std::size_t tableRows = data::kMeasuresRows) {
    Rows rows(tableRows);
    data::ShowMeasuresText(text, rows);
    while (!rows.empty() && rows.back() == MeasuresRow{})
        rows.pop_back();
    return rows;
}

TEST(MeasuresText, TableToTextAndBack) {
    struct Case {
        Rows written;
        std::string text;
        Rows shown;
    };
    // An @ or & inside a cell is written as $ or %, and reading leaves those in place. A row whose
    // second cell is empty is still written, but on reading the next & starts again in the same
    // row, so only C, D is shown.
    const Case cases[] = {
        {{{"A", "B"}, {"C", "D"}}, "&A@B&C@D", {{"A", "B"}, {"C", "D"}}},
        {{{"A", ""}, {"C", "D"}}, "&A@&C@D", {{"C", "D"}}},
        {{{"A", "B"}, {"C", ""}}, "&A@B&C@", {{"A", "B"}, {"C", ""}}},
        {{{"", "B"}}, "&@B", {{"", "B"}}},
        {{{"a@b&c", "&@"}}, "&a$b%c@%$", {{"a$b%c", "%$"}}},
        {{}, "", {}},
        // A row with both cells empty ends the table, whatever follows.
        {{{"A", "B"}, {"", ""}, {"E", "F"}}, "&A@B", {{"A", "B"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(data::MeasuresFromTable(c.written), c.text);
        EXPECT_EQ(Shown(c.text), c.shown) << c.text;
    }
}

TEST(MeasuresText, ImportedShapeAndOddMarkers) {
    struct Case {
        std::string text;
        Rows shown;
    };
    // These texts are not written by MeasuresFromTable. An @ takes everything up to the next & or
    // the end, so @X@Y gives two rows. A later & before the @ replaces the first cell, as in
    // &A&B@C.
    const Case cases[] = {
        {"@X@Y", {{"", "X@Y"}, {"", "Y"}}},
        {"&&@B", {{"&", "B"}}},
        {"&A&B@C", {{"B", "C"}}},
        {"&A", {{"A", ""}}},
        {"@@", {{"", "@"}}},
        {"no markers", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(Shown(c.text), c.shown) << c.text;
    }
}

TEST(MeasuresText, StopsAtTheLastRowOfTheTable) {
    std::string text;
    for (int i = 0; i < 5; ++i)
        text += "&r" + std::to_string(i) + "@m" + std::to_string(i);
    const Rows rows = Shown(text, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], (MeasuresRow{"r2", "m2"}));

    // Only the first 74 rows are stored.
    EXPECT_EQ(data::MeasuresFromTable(Rows(80, MeasuresRow{"a", "b"})).size(), 74u * 4u);
}

TEST(MeasuresText, RunsOfMarkersTakeLinearTime) {
    // Quadratic scanning would take minutes here.
    const std::string ampersands(4'000'000, '&');
    // All the ampersands before the @ leave a single & as the first cell.
    EXPECT_EQ(Shown(ampersands + "@x"), (Rows{{std::string(1, '&'), "x"}}));
    const Rows rows = Shown(std::string(100'000, '@'));
    ASSERT_EQ(rows.size(), data::kMeasuresRows);
    EXPECT_EQ(rows.back().Measures, std::string(100'000 - data::kMeasuresRows, '@'));
}

}  // namespace
