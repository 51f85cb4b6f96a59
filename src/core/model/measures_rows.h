#pragma once

// The row logic of the measures table, without Qt: rows 1 to 74 as a
// vector (index 0 is row 1), the row moves, and the clipboard text of a
// block of cells in both directions. Texts are Windows-1251.

#include <string>
#include <string_view>
#include <vector>

#include "core/model/measures_text.h"

namespace data {

using MeasuresRows = std::vector<MeasuresRow>;
// kMeasuresRows empty rows.
MeasuresRows EmptyRows();
bool AllEmpty(const MeasuresRows &rows);
// The highest row (1-based) with text in either column, 0 when none.
int LastUsedRow(const MeasuresRows &rows);

// "Вставить строки": rows top to kMeasuresRows - count move down by count (the last
// count rows drop out), then rows top to top + count - 1 are emptied. top is
// 1-based; nothing happens unless it is a row of the table.
void InsertRows(MeasuresRows &rows, int top, int count);
// "Удалить строки": each row r from top on takes row r + count, or is
// emptied when there is none.
void DeleteRows(MeasuresRows &rows, int top, int count);

// A block of cells, top row first, each row its cells from left to right.
using CellBlock = std::vector<std::vector<std::string>>;

// Each row's cells joined by TAB, every row (the last one too) ended by
// CR LF.
std::string CellBlockText(const CellBlock &block);

// A table copied from a word processor or a spreadsheet: lines split at
// CR LF, LF or CR (a final line end adds no empty line), fields at TAB. A
// double quote becomes a single quote; spaces never split a field.
CellBlock SplitTableText(std::string_view text);

inline bool HasTab(std::string_view text) {
    return text.find('\t') != std::string_view::npos;
}

}  // namespace data
