/*
 * Builds the brigade paragraph for the permit form and tracks which member rows fit on page 1.
 * ComposeParagraph joins the rows into one string and can record where each row's name, group and
 * information end. RowsInBrigadeLines wraps that string and compares those end offsets with the
 * end of the last printed line. MarkBrigadeOverflow puts an overflow marker row into a working
 * brigade when there are too many members. TableRow and RestoreBrigadeTable undo that shift, and
 * both depend on the same layout mode that MarkBrigadeOverflow chose.
 */
#include "core/generator/brigade.h"

#include <vector>

#include "core/generator/fixed_texts.h"

namespace generator {
namespace {

// Filler appended after the paragraph in dash mode: 516 dashes.
constexpr std::size_t kBrigadeDashes = 6 * 86;
constexpr int kBrigadeFirstWidth = 93;
constexpr int kBrigadeNextWidth = 112;

// Where a row's name, group and information end in the brigade paragraph.
struct RowEnds {
    int Row;
    std::size_t Name, Group, Info;
};

// Row 1 is always written, even with an empty name. The paragraph stops at the first row whose
// next row has no name, so rows after a gap are left out.
std::string ComposeParagraph(const BrigadeTable &table, std::string_view groupPrefix, bool dashMode,
                             std::vector<RowEnds> *ends) {
    std::string paragraph;
    for (int r = 1; r <= kBrigadeRows; ++r) {
        const BrigadeRow &row = table[r];
        RowEnds end{r, 0, 0, 0};
        paragraph += row.Name;
        end.Name = paragraph.size();
        if (PrintedGroup(row.Group)) {
            paragraph += groupPrefix;
            paragraph += row.Group;
        }
        end.Group = paragraph.size();
        if (!row.Info.empty())
            paragraph += " - " + row.Info;
        end.Info = paragraph.size();
        if (ends != nullptr)
            ends->push_back(end);
        // "; " separates rows only when another named row follows; otherwise the paragraph closes
        // with a period.
        if (r < kBrigadeRows && !table[r + 1].Name.empty()) {
            paragraph += "; ";
        } else {
            paragraph += '.';
            break;
        }
    }
    // The dashes come after the closing period, so they never move a row's recorded end offsets.
    if (dashMode)
        paragraph.append(kBrigadeDashes, '-');
    return paragraph;
}

}  // namespace

WorkingBrigade ToWorkingBrigade(const BrigadeTable &table) {
    WorkingBrigade brigade;
    for (int r = 1; r <= kBrigadeRows; ++r)
        brigade[r] = table[r];
    return brigade;
}

BrigadeTable FromWorkingBrigade(const WorkingBrigade &brigade) {
    BrigadeTable table;
    for (int r = 1; r <= kBrigadeRows; ++r)
        table[r] = brigade[r];
    return table;
}

std::string BuildBrigadeParagraph(const BrigadeTable &table, std::string_view groupPrefix,
                                  bool dashMode) {
    return ComposeParagraph(table, groupPrefix, dashMode, nullptr);
}

// The first line is 93 wide and the later ones 112; any text past the fourth line is dropped.
std::array<std::string, 4> WrapBrigadeParagraph(const std::string &paragraph) {
    WrappedLines wrapped = WrapTextByWidth(paragraph, kBrigadeFirstWidth, kBrigadeNextWidth);
    return {std::move(wrapped[0]), std::move(wrapped[1]), std::move(wrapped[2]),
            std::move(wrapped[3])};
}

bool PrintedGroup(std::string_view group) {
    return !group.empty() && group != kNoGroup;
}

std::array<RowInBrigadeLines, kBrigadeRows + 1> RowsInBrigadeLines(const BrigadeTable &table,
                                                                   std::string_view groupPrefix,
                                                                   bool dashMode) {
    std::vector<RowEnds> ends;
    const std::string paragraph = ComposeParagraph(table, groupPrefix, dashMode, &ends);
    LineEnds lineEnds;
    const WrappedLines lines =
        WrapTextByWidth(paragraph, kBrigadeFirstWidth, kBrigadeNextWidth, lineEnds);
    // Page 1 prints lines 1 to 3, and line 4 when it holds text.
    const std::size_t printed = IsTextLine(lines[3]) ? lineEnds[3] : lineEnds[2];
    // Rows after the paragraph's end are in no line.
    std::array<RowInBrigadeLines, kBrigadeRows + 1> rows{};
    // A part that is empty, or a group that is not printed, counts as shown because there is
    // nothing to print. Rows missing from the paragraph keep these values.
    for (int r = 1; r <= kBrigadeRows; ++r) {
        const BrigadeRow &row = table[r];
        rows[static_cast<std::size_t>(r)] = {row.Name.empty(), !PrintedGroup(row.Group),
                                             !HasText(row.Info)};
    }
    for (const RowEnds &end : ends) {
        RowInBrigadeLines &row = rows[static_cast<std::size_t>(end.Row)];
        // A part counts as shown when its end offset lies within the printed text.
        row.Name = row.Name || end.Name <= printed;
        row.Group = row.Group || end.Group <= printed;
        row.Info = row.Info || end.Info <= printed;
    }
    return rows;
}

int OverflowRow(int layoutMode) {
    return layoutMode == 2 ? 7 : 11;
}

BrigadeLayout MarkBrigadeOverflow(WorkingBrigade &brigade, bool managerAssigned,
                                  bool separateInstructionTables) {
    BrigadeLayout layout;
    for (int r = 1; r <= kBrigadeRows; ++r) {
        if (!brigade[r].Name.empty())
            ++layout.MemberCount;
    }
    // Mode 1 means no manager is assigned, mode 2 a manager with separate instruction tables, and
    // mode 3 a manager without them.
    layout.LayoutMode = !managerAssigned ? 1 : separateInstructionTables ? 2 : 3;
    const int row = OverflowRow(layout.LayoutMode);
    const int limit = layout.LayoutMode == 2 ? 8 : 11;
    // For example, mode 2 with 9 members: rows 7 onward move down one, row 7 takes the marker, and
    // the last working row is overwritten.
    if (layout.MemberCount > limit) {
        for (int r = kWorkingBrigadeRows; r > row; --r)
            brigade[r] = brigade[r - 1];
        brigade[row] = {std::string(kOverflowRowText), {}, {}};
        layout.BrigadeOverflow = true;
    }
    return layout;
}

int TableRow(int workingRow, const BrigadeLayout &layout) {
    const int marker = OverflowRow(layout.LayoutMode);
    if (!layout.BrigadeOverflow || workingRow < marker)
        return workingRow;
    // The marker row maps to 0, and later rows move back up one; in mode 3, working row 12 becomes
    // table row 11.
    return workingRow == marker ? 0 : workingRow - 1;
}

void RestoreBrigadeTable(WorkingBrigade &brigade, int layoutMode) {
    const int row = OverflowRow(layoutMode);
    // The tables are restored only when the marker is at its row, so calling this again, or on a
    // brigade without overflow, changes nothing.
    if (brigade[row].Name != kOverflowRowText)
        return;
    for (int r = row + 1; r <= kWorkingBrigadeRows; ++r)
        brigade[r - 1] = brigade[r];
    brigade[kWorkingBrigadeRows] = {};
}

}  // namespace generator
