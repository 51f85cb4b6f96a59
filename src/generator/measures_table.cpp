/*
 * Writes the first-page measures table of the permit into DocumentText. Each table row becomes two
 * cells, installation and measures. Each cell is wrapped to its width and shows at most 12 lines,
 * with numbered template parts before each cell. AppendMeasuresTable writes rows while the row
 * count plus the extra wrapped lines stays within MeasureRowBudget. It then either closes the
 * table with the budget row or writes an overflow row. MeasuresRowsShown and MeasuresOverflow
 * record how far the table got and where the additional sheet must go on.
 */
#include <algorithm>
#include <vector>

#include "generator/document_assembler.h"
#include "generator/fixed_texts.h"

namespace generator {
namespace {

constexpr std::size_t kLeftDashSuffix = 87;    // after a space
constexpr std::size_t kRightDashSuffix = 114;  // after a space
constexpr std::string_view kPlainSuffix = "  ";
constexpr std::size_t kLineIndent = 20;
constexpr std::size_t kLeftPadDashes = 81;    // after the indent
constexpr std::size_t kRightPadDashes = 103;  // after the indent
constexpr std::size_t kLeftEmptyFiller = 80;
constexpr std::size_t kRightEmptyFiller = 103;
constexpr std::size_t kLeftOverflowDashes = 41;
constexpr std::size_t kRightOverflowDashes = 64;
constexpr int kFirstPageLeftWidth = 46;
constexpr int kRightWidth = 61;
constexpr std::size_t kFirstPageCellLines = 12;

// Plain mode adds two spaces. Dash mode adds a space and a run of dashes, so the cell's last
// wrapped line fills out with dashes. Either way the result is never empty, which lets callers
// read front().
std::string WithSuffix(const std::string &cell, bool dashMode, std::size_t dashes) {
    if (!dashMode)
        return cell + std::string(kPlainSuffix);
    return cell + ' ' + std::string(dashes, '-');
}

// The continuation lines (2 to maxLines) that a cell prints.
std::vector<const std::string *> ContinuationLines(const WrappedLines &lines, bool dashMode,
                                                   std::size_t maxLines) {
    std::vector<const std::string *> printed;
    for (std::size_t i = 1; i < maxLines; ++i) {
        if (dashMode ? IsTextLine(lines[i]) : !lines[i].empty())
            printed.push_back(&lines[i]);
    }
    return printed;
}

}  // namespace

void DocumentAssembler::AppendCellLines(const std::string &first,
                                        const std::vector<const std::string *> &more,
                                        std::size_t otherCount, std::size_t padDashes) {
    const std::string indent(kLineIndent, ' ');
    Value(first);
    for (const std::string *line : more) {
        Raw(indent);
        Value(*line);
    }
    // Pad lines keep the two cells of a row equally long in dash mode.
    for (std::size_t i = more.size(); i < otherCount; ++i)
        Raw(indent + std::string(padDashes, '-'));
}

const MeasuresRow &DocumentAssembler::MeasuresAt(int row) const {
    // Rows outside 1 to kMeasuresRows resolve to one shared empty row, so reading budget + 1 past
    // the end yields empty cells.
    static const MeasuresRow kNone;
    if (row < 1 || row > kMeasuresRows)
        return kNone;
    return run_.Entries.Obj_Table[static_cast<std::size_t>(row)];
}

void DocumentAssembler::EmitMeasuresRow(int row, RowKind kind, int openPart, int separatorPart,
                                        const MeasuresGeometry &geometry, int &extraLines) {
    const bool dashMode = run_.Live.FillWithDashes;
    const MeasuresRow &cells = MeasuresAt(row);

    std::string left = WithSuffix(cells.Installation, dashMode, kLeftDashSuffix);
    // A leading '#' blocks the subdivision prefix. Middle rows always get the prefix when it is
    // on. The first and closing rows get it only when their installation is filled and is not
    // kNotRequired.
    if (run_.Live.PrefixSubdivision && left.front() != '#') {
        const bool prefix = kind == RowKind::Middle ||
                            (!cells.Installation.empty() && cells.Installation != kNotRequired);
        if (prefix)
            left = run_.Entries.Podrasdelenie + "; " + left;
    }
    // Every '#' in the cell is erased, not only the leading one.
    if (left.front() == '#')
        std::erase(left, '#');
    const std::string right = WithSuffix(cells.Measures, dashMode, kRightDashSuffix);

    const WrappedLines leftLines = WrapTextByWidth(left, geometry.LeftWidth, geometry.LeftWidth);
    // Needs LeftColumnLines to hold at least MaxLines entries.
    std::copy_n(leftLines.begin(), geometry.MaxLines, state_.LeftColumnLines.begin());
    const WrappedLines rightLines = WrapTextByWidth(right, kRightWidth, kRightWidth);
    const auto leftMore = ContinuationLines(leftLines, dashMode, geometry.MaxLines);
    const auto rightMore = ContinuationLines(rightLines, dashMode, geometry.MaxLines);

    Part(openPart);
    // The pad count is passed only in dash mode. In plain mode it is 0, so no pad lines are
    // written.
    AppendCellLines(leftLines[0], leftMore, dashMode ? rightMore.size() : 0, kLeftPadDashes);
    Part(separatorPart);
    AppendCellLines(rightLines[0], rightMore, dashMode ? leftMore.size() : 0, kRightPadDashes);
    // Adds the taller cell's number of continuation lines, which AppendMeasuresTable weighs
    // against the budget.
    extraLines += static_cast<int>(std::max(leftMore.size(), rightMore.size()));
}

void DocumentAssembler::EmitEmptyMeasuresRow() {
    Part(20);
    Dashes(kLeftEmptyFiller);
    Part(21);
    Dashes(kRightEmptyFiller);
}

void DocumentAssembler::EmitEmptyClosingRow() {
    Part(62);
    Dashes(kLeftEmptyFiller);
    Part(63);
    Dashes(kRightEmptyFiller);
}

void DocumentAssembler::EmitMeasuresOverflowRow() {
    const bool dashMode = run_.Live.FillWithDashes;
    Part(62);
    Raw(kOverflowRowText);
    if (dashMode)
        Raw(" " + std::string(kLeftOverflowDashes, '-'));
    Part(63);
    Raw(kOverflowRowText);
    if (dashMode)
        Raw(" " + std::string(kRightOverflowDashes, '-'));
}

void DocumentAssembler::AppendMeasuresTable() {
    const MeasuresGeometry geometry{kFirstPageLeftWidth, kFirstPageCellLines};
    const int budget = state_.MeasureRowBudget;
    int extra = 0;
    // Both results are reset, so nothing from an earlier run remains.
    run_.MeasuresOverflow = 0;
    run_.MeasuresRowsShown.clear();

    // Row 1 is always written, even when it is empty.
    EmitMeasuresRow(1, RowKind::First, 16, 17, geometry, extra);
    int last = 1;
    // Example: budget 10, and row 3 wraps to 8 extra lines. After row 3, 3 + 8 = 11 is more than
    // 10, so the loop stops with last = 3. A row whose measures are empty is written as a row of
    // filler.
    for (int r = 2; r <= budget - 1; ++r) {
        if (MeasuresAt(r).Measures.empty())
            EmitEmptyMeasuresRow();
        else
            EmitMeasuresRow(r, RowKind::Middle, 20, 21, geometry, extra);
        last = r;
        if (r + extra > budget)
            break;
    }
    // The budget row closes the table only if every middle row fit, the budget row has an
    // installation, and the row after it is empty. Otherwise rows 1 to last are shown, and a
    // filled next row causes the overflow row and sets MeasuresOverflow to last + 1.
    if (last == budget - 1 && !MeasuresAt(budget).Installation.empty() &&
        MeasuresAt(budget + 1).Installation.empty()) {
        EmitMeasuresRow(budget, RowKind::Closing, 62, 63, geometry, extra);
        run_.MeasuresRowsShown.emplace_back(1, budget);
        return;
    }
    run_.MeasuresRowsShown.emplace_back(1, last);
    if (!MeasuresAt(last + 1).Installation.empty()) {
        EmitMeasuresOverflowRow();
        run_.MeasuresOverflow = last + 1;
    }
}

}  // namespace generator
