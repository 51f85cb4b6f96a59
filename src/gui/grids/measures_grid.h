#pragma once

// The measures table in the window: its rows as the core's Windows-1251
// texts, its selection, its two mouse modes, its colour and the clipboard.

#include <QColor>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/measures_rows.h"

class QLineEdit;
class QWidget;
class StringGrid;

namespace grids {

// Columns 1 and 2 of rows 1 to data::kMeasuresRows.
data::MeasuresRows GridRows(const StringGrid &grid);
void SetGridRows(StringGrid &grid, const data::MeasuresRows &rows);

// A rectangle of cells in the grid's own numbering (row 0 the titles).
struct CellRect {
    int left, top, right, bottom;
};

// The selection when it is a block (more than one cell); nullopt for a
// single cell or none.
std::optional<CellRect> SelectedBlock(const StringGrid &grid);
// The selected cells, or the current cell when nothing is selected;
// nullopt when there is neither.
std::optional<CellRect> SelectedCells(const StringGrid &grid);
data::CellBlock BlockTexts(const StringGrid &grid, const CellRect &rect);
void EmptyCells(StringGrid &grid, const CellRect &rect);

// The current cell in the grid's own numbering, nullopt when none.
std::optional<std::pair<int, int>> CurrentCell(const StringGrid &grid);
// Makes a cell current and the only one selected.
void SelectCell(StringGrid &grid, int col, int row);

// Edit mode: the current cell's editor always shown, one cell selected.
// Range mode: no editor, cells selected as a block.
enum class GridMode { Edit, Range };
GridMode ModeOf(const StringGrid &grid);
void SetMode(StringGrid &grid, GridMode mode);
// Back to edit mode with nothing selected.
void GridClean(StringGrid &grid);
// Opens the current cell's editor unless one is open; nullptr without a
// current cell.
QLineEdit *CellEditor(StringGrid &grid);

// The temporary area's colour ($FFEECD) and the system window colour.
inline const QColor kTempAreaColour{205, 238, 255};
QColor WindowColour();
QColor BaseColour(const QWidget &widget);
void SetBaseColour(QWidget &widget, const QColor &colour);

// The clipboard's plain text as Windows-1251; nullopt when it holds none.
std::optional<std::string> ClipboardText();
void SetClipboardText(std::string_view text);

}  // namespace grids
