#pragma once

// The brigade paragraph of page 1, the form's layout mode and the overflow
// marker row.

#include <array>
#include <string>
#include <string_view>

#include "core/generator/permit_entries.h"
#include "core/generator/wrap_text.h"

namespace generator {

// The brigade as the document reads it: rows 1 to 29 as the user left them
// plus a spare row 30, which takes the row that inserting the overflow marker
// pushes out of the 29. The document prints no row after 22, and removing the
// marker brings row 29 back, so the user's table is restored exactly.
inline constexpr int kWorkingBrigadeRows = kBrigadeRows + 1;
using WorkingBrigade = std::array<BrigadeRow, kWorkingBrigadeRows + 1>;

WorkingBrigade ToWorkingBrigade(const BrigadeTable &table);
BrigadeTable FromWorkingBrigade(const WorkingBrigade &brigade);

// The members joined into one text: "name group - information; ..." up to
// the first row whose successor has no name, then "."; in dash mode followed
// by 516 hyphens.
std::string BuildBrigadeParagraph(const BrigadeTable &table, std::string_view groupPrefix,
                                  bool dashMode);

// Lines 1 to 4 of the wrapped brigade paragraph.
std::array<std::string, 4> WrapBrigadeParagraph(const std::string &paragraph);

// A member's group is printed: neither empty nor "Нет".
bool PrintedGroup(std::string_view group);

// What the brigade lines of page 1 print whole of a row: its name, its group
// and its information (each true also when the row has none of it).
struct RowInBrigadeLines {
    bool Name = false, Group = false, Info = false;
};
// Element r for row r.
std::array<RowInBrigadeLines, kBrigadeRows + 1> RowsInBrigadeLines(const BrigadeTable &table,
                                                                   std::string_view groupPrefix,
                                                                   bool dashMode);

struct BrigadeLayout {
    int MemberCount = 1;  // 1 + the named rows
    int LayoutMode = 1;   // 1 no руководитель, 2 separate tables, 3 standard form
    bool BrigadeOverflow = false;
};

// The row that holds the overflow marker in a layout mode: 11, or 7 in mode 2.
int OverflowRow(int layoutMode);

// Decides the layout mode and, when the brigade does not fit on page 1,
// inserts the marker row kOverflowRowText at OverflowRow().
BrigadeLayout MarkBrigadeOverflow(WorkingBrigade &brigade, bool managerAssigned,
                                  bool separateInstructionTables);

// The table row that a row of the working brigade holds; 0 for the marker.
int TableRow(int workingRow, const BrigadeLayout &layout);

// Removes the marker row again when OverflowRow() holds it.
void RestoreBrigadeTable(WorkingBrigade &brigade, int layoutMode);

}  // namespace generator
