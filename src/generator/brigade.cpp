/*
 * Works on the brigade table for the permit. It turns the named rows into one paragraph, wraps
 * that paragraph into four lines, and finds which members have their whole name on the lines page
 * 1 prints. It also handles a working copy of the table. MarkBrigadeOverflow shifts rows down and
 * puts a marker row in when there are too many members. TableRow maps a working row back to its
 * table row, and RestoreBrigadeTable takes the marker out again. The marker row is chosen by the
 * layout mode, so all three must use the same mode.
 */
#include "generator/brigade.h"

#include <vector>

#include "generator/fixed_texts.h"

namespace generator {
namespace {

constexpr std::size_t kBrigadeDashes = 6 * 86;
constexpr int kBrigadeFirstWidth = 93;
constexpr int kBrigadeNextWidth = 112;

// Where a row's name ends in the brigade paragraph.
struct NameEnd {
    int Row;
    std::size_t End;
};

// Builds "Name", then the group prefix and group, then " - Info", with "; " between rows and "."
// after the last. Example with prefix P: row 1 "A" with group "III", row 2 "B" gives "APIII; B.".
// When names is given, it records for each named row the offset just after its name: 1 for A and 7
// for B.
std::string ComposeParagraph(const BrigadeTable &table, std::string_view groupPrefix, bool dashMode,
                             std::vector<NameEnd> *names) {
    std::string paragraph;
    for (int r = 1; r <= kBrigadeRows; ++r) {
        const BrigadeRow &row = table[r];
        if (names != nullptr && !row.Name.empty())
            names->push_back({r, paragraph.size() + row.Name.size()});
        paragraph += row.Name;
        if (!row.Group.empty() && row.Group != kNoGroup) {
            paragraph += groupPrefix;
            paragraph += row.Group;
        }
        if (!row.Info.empty())
            paragraph += " - " + row.Info;
        // The paragraph ends at the first row whose next row has no name, so rows after a gap are
        // never read. Row kBrigadeRows always ends it.
        if (r < kBrigadeRows && !table[r + 1].Name.empty()) {
            paragraph += "; ";
        } else {
            paragraph += '.';
            break;
        }
    }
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

std::array<std::string, 4> WrapBrigadeParagraph(const std::string &paragraph) {
    WrappedLines wrapped = WrapTextByWidth(paragraph, kBrigadeFirstWidth, kBrigadeNextWidth);
    return {std::move(wrapped[0]), std::move(wrapped[1]), std::move(wrapped[2]),
            std::move(wrapped[3])};
}

std::array<bool, kBrigadeRows + 1> RowsInBrigadeLines(const BrigadeTable &table,
                                                      std::string_view groupPrefix, bool dashMode) {
    std::vector<NameEnd> names;
    const std::string paragraph = ComposeParagraph(table, groupPrefix, dashMode, &names);
    LineEnds ends;
    const WrappedLines lines =
        WrapTextByWidth(paragraph, kBrigadeFirstWidth, kBrigadeNextWidth, ends);
    // Page 1 prints lines 1 to 3, and line 4 when it holds text.
    const std::size_t printed = IsTextLine(lines[3]) ? ends[3] : ends[2];
    std::array<bool, kBrigadeRows + 1> rows{};
    // A member counts as printed only if his name ends at or before the last printed character.
    // Rows with no name stay false.
    for (const NameEnd &name : names)
        rows[static_cast<std::size_t>(name.Row)] = name.End <= printed;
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
    // Mode 1 means no manager is assigned. Mode 2 means a manager and separate instruction tables.
    // Mode 3 means a manager without them.
    layout.LayoutMode = !managerAssigned ? 1 : separateInstructionTables ? 2 : 3;
    const int row = OverflowRow(layout.LayoutMode);
    const int limit = layout.LayoutMode == 2 ? 8 : 11;
    // Example: in mode 2 with 9 members (more than 8), rows 8 up to kWorkingBrigadeRows each take
    // the row above, and row 7 becomes the marker. The loop runs from the bottom, so each row is
    // copied before it is overwritten, and the content of the last row is dropped.
    if (layout.MemberCount > limit) {
        for (int r = kWorkingBrigadeRows; r > row; --r)
            brigade[r] = brigade[r - 1];
        brigade[row] = {std::string(kOverflowRowText), {}, {}};
        layout.BrigadeOverflow = true;
    }
    return layout;
}

// Example, mode 2 with overflow: working row 5 gives 5, the marker row 7 gives 0, and row 9 gives
// 8.
int TableRow(int workingRow, const BrigadeLayout &layout) {
    const int marker = OverflowRow(layout.LayoutMode);
    if (!layout.BrigadeOverflow || workingRow < marker)
        return workingRow;
    return workingRow == marker ? 0 : workingRow - 1;
}

void RestoreBrigadeTable(WorkingBrigade &brigade, int layoutMode) {
    const int row = OverflowRow(layoutMode);
    // The shift happens only when the marker text is in its row. Calling this after no overflow,
    // or a second time, changes nothing.
    if (brigade[row].Name != kOverflowRowText)
        return;
    for (int r = row + 1; r <= kWorkingBrigadeRows; ++r)
        brigade[r - 1] = brigade[r];
    brigade[kWorkingBrigadeRows] = {};
}

}  // namespace generator
