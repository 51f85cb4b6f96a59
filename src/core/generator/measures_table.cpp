#include <algorithm>
#include <vector>

#include "core/generator/document_assembler.h"
#include "core/generator/fixed_texts.h"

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
// Lines that page 1 holds beyond the budget: as many as the table takes when
// every row fits, a row before the closing row having added one line.
constexpr int kFirstPageSlack = 1;

std::string WithSuffix(const std::string &cell, bool dashMode, std::size_t dashes) {
    if (!dashMode)
        return cell + std::string(kPlainSuffix);
    return cell + ' ' + std::string(dashes, '-');
}

// A cell laid out: its wrapped lines, the continuation lines (2 to maxLines)
// that it prints and whether any of its text is printed nowhere.
struct CellLines {
    WrappedLines Lines;
    std::vector<std::size_t> More;
    bool Cut = false;
};

CellLines LayOutCell(const std::string &text, int width, bool dashMode, std::size_t maxLines) {
    CellLines cell;
    LineEnds ends;
    cell.Lines = WrapTextByWidth(text, width, width, ends);
    for (std::size_t i = 1; i < cell.Lines.size(); ++i) {
        const std::string &line = cell.Lines[i];
        const bool printed = i < maxLines && (dashMode ? IsTextLine(line) : !line.empty());
        if (printed)
            cell.More.push_back(i);
        else if (HasText(line))
            cell.Cut = true;
    }
    if (HasText(std::string_view(text).substr(ends.back())))
        cell.Cut = true;
    return cell;
}

}  // namespace

void DocumentAssembler::AppendCellLines(const WrappedLines &lines,
                                        const std::vector<std::size_t> &more,
                                        std::size_t otherCount, std::size_t padDashes) {
    const std::string indent(kLineIndent, ' ');
    Value(lines[0]);
    for (const std::size_t i : more) {
        Raw(indent);
        Value(lines[i]);
    }
    // Pad lines keep the two cells of a row equally long in dash mode.
    for (std::size_t i = more.size(); i < otherCount; ++i)
        Raw(indent + std::string(padDashes, '-'));
}

const MeasuresRow &DocumentAssembler::MeasuresAt(int row) const {
    static const MeasuresRow kNone;
    if (row < 1 || row > kMeasuresRows)
        return kNone;
    return run_.Entries.Obj_Table[static_cast<std::size_t>(row)];
}

DocumentAssembler::MeasuresRowLines DocumentAssembler::LayOutMeasuresRow(
    int row, RowKind kind, const MeasuresGeometry &geometry) const {
    const bool dashMode = run_.Live.FillWithDashes;
    const MeasuresRow &cells = MeasuresAt(row);

    std::string left = WithSuffix(cells.Installation, dashMode, kLeftDashSuffix);
    if (run_.Live.PrefixSubdivision && left.front() != '#') {
        const bool prefix = kind == RowKind::Middle ||
                            (!cells.Installation.empty() && cells.Installation != kNotRequired);
        if (prefix)
            left = run_.Entries.Podrasdelenie + "; " + left;
    }
    if (left.front() == '#')
        std::erase(left, '#');
    const std::string right = WithSuffix(cells.Measures, dashMode, kRightDashSuffix);

    CellLines leftCell = LayOutCell(left, geometry.LeftWidth, dashMode, geometry.MaxLines);
    CellLines rightCell = LayOutCell(right, kRightWidth, dashMode, geometry.MaxLines);
    return {std::move(leftCell.Lines), std::move(rightCell.Lines), std::move(leftCell.More),
            std::move(rightCell.More), leftCell.Cut || rightCell.Cut};
}

void DocumentAssembler::EmitMeasuresRow(int row, const MeasuresRowLines &lines, FormPart openPart,
                                        FormPart separatorPart, std::size_t maxLines,
                                        int &extraLines) {
    const bool dashMode = run_.Live.FillWithDashes;
    std::copy_n(lines.Left.begin(), maxLines, state_.LeftColumnLines.begin());
    Part(openPart);
    AppendCellLines(lines.Left, lines.LeftMore, dashMode ? lines.RightMore.size() : 0,
                    kLeftPadDashes);
    Part(separatorPart);
    AppendCellLines(lines.Right, lines.RightMore, dashMode ? lines.LeftMore.size() : 0,
                    kRightPadDashes);
    extraLines += lines.Extra();
    if (lines.Cut)
        run_.MeasuresRowsCut.push_back(row);
}

void DocumentAssembler::EmitEmptyMeasuresRow(int row, FormPart openPart, FormPart separatorPart) {
    Part(openPart);
    Dashes(kLeftEmptyFiller);
    Part(separatorPart);
    Dashes(kRightEmptyFiller);
    if (row > 0 && HasText(MeasuresAt(row).Installation))
        run_.MeasuresNamesLeftOut.push_back(row);
}

void DocumentAssembler::EmitMeasuresOverflowRow() {
    const bool dashMode = run_.Live.FillWithDashes;
    Part(FormPart::MeasuresLastRow);
    Raw(kOverflowRowText);
    if (dashMode)
        Raw(" " + std::string(kLeftOverflowDashes, '-'));
    Part(FormPart::MeasuresLastRowRight);
    Raw(kOverflowRowText);
    if (dashMode)
        Raw(" " + std::string(kRightOverflowDashes, '-'));
}

// Page 1 holds the table's budget and one line more, its last row (the
// closing or the overflow row) included. A row that would take the table
// past that is printed on the additional sheet instead, so that page 1 never
// spills onto a page of its own and no row is cut.
void DocumentAssembler::AppendMeasuresTable() {
    const MeasuresGeometry geometry{kFirstPageLeftWidth, kFirstPageCellLines};
    const int budget = state_.MeasureRowBudget;
    const int capacity = budget + kFirstPageSlack;
    int extra = 0;
    run_.MeasuresOverflow = 0;
    run_.MeasuresRowsShown.clear();
    run_.MeasuresRowsCut.clear();
    run_.MeasuresNamesLeftOut.clear();
    auto moveToSheet = [&](int row) {
        EmitMeasuresOverflowRow();
        run_.MeasuresOverflow = row;
        run_.MeasuresRowsShown.emplace_back(1, row - 1);
    };

    // Each row takes its own line and its extra lines; one line stays free
    // for the table's last row.
    const MeasuresRowLines first = LayOutMeasuresRow(1, RowKind::First, geometry);
    if (1 + first.Extra() + 1 > capacity) {
        EmitEmptyMeasuresRow(0, FormPart::MeasuresHeadAndFirstRow, FormPart::MeasuresFirstRowRight);
        moveToSheet(1);
        return;
    }
    EmitMeasuresRow(1, first, FormPart::MeasuresHeadAndFirstRow, FormPart::MeasuresFirstRowRight,
                    geometry.MaxLines, extra);
    int last = 1;
    for (int r = 2; r <= budget - 1; ++r) {
        if (MeasuresAt(r).Measures.empty()) {
            // Its one line; the table's last row follows it only when the
            // next row holds an installation.
            if (r + extra + 1 > capacity && !MeasuresAt(r + 1).Installation.empty()) {
                moveToSheet(r);
                return;
            }
            EmitEmptyMeasuresRow(r, FormPart::MeasuresMiddleRow, FormPart::MeasuresMiddleRowRight);
        } else {
            const MeasuresRowLines lines = LayOutMeasuresRow(r, RowKind::Middle, geometry);
            if (r + extra + lines.Extra() + 1 > capacity) {
                moveToSheet(r);
                return;
            }
            EmitMeasuresRow(r, lines, FormPart::MeasuresMiddleRow, FormPart::MeasuresMiddleRowRight,
                            geometry.MaxLines, extra);
        }
        last = r;
        if (r + extra > budget)
            break;
    }
    if (last == budget - 1 && !MeasuresAt(budget).Installation.empty() &&
        MeasuresAt(budget + 1).Installation.empty()) {
        const MeasuresRowLines closing = LayOutMeasuresRow(budget, RowKind::Closing, geometry);
        if (budget + extra + closing.Extra() > capacity) {
            moveToSheet(budget);
            return;
        }
        EmitMeasuresRow(budget, closing, FormPart::MeasuresLastRow, FormPart::MeasuresLastRowRight,
                        geometry.MaxLines, extra);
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
