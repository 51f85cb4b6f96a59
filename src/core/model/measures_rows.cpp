/*
 * Inserts, deletes and counts rows of the measures table and turns a block of cells into clipboard
 * text and back. The row operations look only at the first kMeasuresRows entries, so rows a paste
 * appended beyond them are never moved or counted.
 */
#include "core/model/measures_rows.h"

#include <algorithm>
#include <span>

#include "core/text/lines.h"

namespace data {

MeasuresRows EmptyRows() {
    return MeasuresRows(kMeasuresRows);
}

bool AllEmpty(const MeasuresRows &rows) {
    return LastUsedRow(rows) == 0;
}

int LastUsedRow(const MeasuresRows &rows) {
    for (int r = std::min(static_cast<int>(rows.size()), kMeasuresRows); r > 0; --r) {
        const MeasuresRow &row = rows[r - 1];
        if (!row.Installation.empty() || !row.Measures.empty())
            return r;
    }
    return 0;
}

namespace {

// Rows top to kMeasuresRows, or none when top is not a row of the table (rows a
// paste added beyond it are not) or count is not positive.
std::span<MeasuresRow> RowsFrom(MeasuresRows &rows, int top, int count) {
    const int end = std::min(static_cast<int>(rows.size()), kMeasuresRows);
    // A count of zero or less gives an empty span, so InsertRows and DeleteRows then do nothing.
    if (count <= 0 || top < 1 || top > end)
        return {};
    return std::span(rows).subspan(static_cast<std::size_t>(top - 1),
                                   static_cast<std::size_t>(end - top + 1));
}

}  // namespace

void InsertRows(MeasuresRows &rows, int top, int count) {
    const std::span<MeasuresRow> tail = RowsFrom(rows, top, count);
    // If row 5 is the table's last, top 2 and count 2 move rows 2 and 3 to 4 and 5, drop the old
    // rows 4 and 5, and empty rows 2 and 3. A count reaching past the end empties everything from
    // top down.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), tail.size());
    std::move_backward(tail.begin(), tail.end() - n, tail.end());
    std::fill(tail.begin(), tail.begin() + n, MeasuresRow{});
}

void DeleteRows(MeasuresRows &rows, int top, int count) {
    const std::span<MeasuresRow> tail = RowsFrom(rows, top, count);
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), tail.size());
    // If row 5 is the table's last, top 2 and count 2 move rows 4 and 5 up to 2 and 3, then empty
    // rows 4 and 5.
    std::move(tail.begin() + n, tail.end(), tail.begin());
    std::fill(tail.end() - n, tail.end(), MeasuresRow{});
}

std::string CellBlockText(const CellBlock &block) {
    std::string text;
    for (const std::vector<std::string> &row : block) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += '\t';
            text += row[c];
        }
        text += "\r\n";
    }
    return text;
}

CellBlock SplitTableText(std::string_view text) {
    CellBlock lines;
    for (std::string_view line : text::SplitLines(text)) {
        // Each line starts with one empty field, so "a\t\tb" gives "a", "" and "b", and an empty
        // line gives one empty cell.
        std::vector<std::string> fields(1);
        for (char c : line) {
            if (c == '\t')
                fields.emplace_back();
            else
                fields.back() += c == '"' ? '\'' : c;
        }
        lines.push_back(std::move(fields));
    }
    return lines;
}

}  // namespace data
