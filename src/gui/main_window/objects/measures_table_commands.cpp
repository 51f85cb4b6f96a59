// The measures table's popup commands, undo, "Не требуется", the hidden row
// buttons and the grid's mouse handling.
#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/objects/objects_area.h"
#include "gui/qt/qt_text.h"

void ObjectsArea::TakeUndoSnapshot() {
    undoSnapshot_ = grids::GridRows(Table());
    undoAvailable_ = true;
    w_.Undo->setEnabled(true);
}

void ObjectsArea::GiveUpUndo() {
    undoAvailable_ = false;
    w_.Undo->setEnabled(false);
}

void ObjectsArea::Undo() {
    if (!undoAvailable_)
        return;
    grids::SetGridRows(Table(), undoSnapshot_);
    GiveUpUndo();
}

// A block goes to the clipboard as CellBlockText; a single cell is copied
// or cut by its editor, from the editor's own text.
void ObjectsArea::CopyCells(bool cut) {
    const std::optional<grids::CellRect> block = grids::SelectedBlock(Table());
    if (!block) {
        if (QLineEdit *editor = grids::CellEditor(Table()))
            cut ? editor->cut() : editor->copy();
        return;
    }
    const std::string text = data::CellBlockText(grids::BlockTexts(Table(), *block));
    if (cut)
        grids::EmptyCells(Table(), *block);
    grids::SetClipboardText(text);
    grids::GridClean(Table());
}

void ObjectsArea::Copy() {
    CopyCells(false);
}

void ObjectsArea::Cut() {
    TakeUndoSnapshot();
    CopyCells(true);
}

void ObjectsArea::Paste() {
    TakeUndoSnapshot();
    const std::optional<std::string> text = grids::ClipboardText();
    if (!text || !data::HasTab(*text)) {
        if (QLineEdit *editor = grids::CellEditor(Table()))
            editor->paste();
        return;
    }
    PasteTable();
}

void ObjectsArea::PasteTable() {
    grids::GridClean(Table());
    if (col_ > 1) {
        Table().setFocus();
        grids::SelectCell(Table(), 1, row_);
    }
    DoClipbrdPaste();
}

// The clipboard's table from the current cell on: a line a row, a field a
// cell, fields right of column 2 dropped; the grid grows to hold every line.
void ObjectsArea::DoClipbrdPaste() {
    const std::optional<std::string> text = grids::ClipboardText();
    if (!text)
        return;
    const auto [c0, r0] = grids::CurrentCell(Table()).value_or(std::pair{1, 1});
    const data::CellBlock lines = data::SplitTableText(*text);
    const int n = static_cast<int>(lines.size());
    if (Table().RowCount() - r0 < n)
        Table().SetRowCount(r0 + n);
    for (int i = 0; i < n; ++i) {
        const std::vector<std::string> &fields = lines[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(fields.size()) && c0 + j <= 2; ++j)
            Table().SetCells(c0 + j, r0 + i, FromCp1251(fields[static_cast<std::size_t>(j)]));
    }
}

void ObjectsArea::Clear() {
    TakeUndoSnapshot();
    if (const std::optional<grids::CellRect> block = grids::SelectedBlock(Table())) {
        grids::EmptyCells(Table(), *block);
        grids::GridClean(Table());
    } else if (row_ > 0 && col_ > 0) {
        Table().SetCells(col_, row_, QString());
    }
}

void ObjectsArea::SelectAll() {
    const int last = data::LastUsedRow(grids::GridRows(Table()));
    Table().setFocus();
    if (last > 0) {
        Table().clearSelection();
        Table().setRangeSelected(QTableWidgetSelectionRange(0, 0, last - 1, 1), true);
    }
}

void ObjectsArea::InsertTableRows(int top, int count) {
    data::MeasuresRows rows = grids::GridRows(Table());
    data::InsertRows(rows, top, count);
    grids::SetGridRows(Table(), rows);
    // The inserted rows are empty also where they lie beyond the measures, among
    // the rows a paste added.
    const int bottom = std::min(top + count - 1, Table().RowCount() - 1);
    for (int r = std::max(top, data::kMeasuresRows + 1); r <= bottom; ++r) {
        Table().SetCells(1, r, QString());
        Table().SetCells(2, r, QString());
    }
}

void ObjectsArea::DeleteTableRows(int top, int count) {
    data::MeasuresRows rows = grids::GridRows(Table());
    data::DeleteRows(rows, top, count);
    grids::SetGridRows(Table(), rows);
}

void ObjectsArea::InsertRows() {
    TakeUndoSnapshot();
    if (const std::optional<grids::CellRect> block = grids::SelectedBlock(Table()))
        InsertTableRows(block->top, block->bottom - block->top + 1);
    else
        InsertTableRows(row_, 1);
}

void ObjectsArea::DeleteRows() {
    TakeUndoSnapshot();
    if (const std::optional<grids::CellRect> block = grids::SelectedBlock(Table())) {
        DeleteTableRows(block->top, block->bottom - block->top + 1);
        grids::GridClean(Table());
    } else {
        DeleteTableRows(row_, 1);
    }
}

void ObjectsArea::InsertRowHere() {
    InsertTableRows(row_, 1);
}

void ObjectsArea::DeleteRowHere() {
    DeleteTableRows(row_, 1);
}

void ObjectsArea::CopySelectedCells() {
    if (const std::optional<grids::CellRect> cells = grids::SelectedCells(Table())) {
        grids::SetClipboardText(data::CellBlockText(grids::BlockTexts(Table(), *cells)));
    }
    grids::GridClean(Table());
}

void ObjectsArea::NotNeeded() {
    TakeUndoSnapshot();
    data::MeasuresRows rows = data::EmptyRows();
    const std::string notNeeded = ToCp1251(QStringLiteral("Не требуется"));
    rows[0] = {notNeeded, notNeeded};
    grids::SetGridRows(Table(), rows);
}

void ObjectsArea::CellSelected(int row, int col) {
    row_ = row;
    col_ = col;
}

// A press without Shift ends the range mode, unless it is the right button,
// which leaves the cells as they are for the popup menu.
bool ObjectsArea::TablePressed(const QMouseEvent &event) {
    if (event.button() == Qt::RightButton)
        return true;
    if (!(event.modifiers() & Qt::ShiftModifier) &&
        grids::ModeOf(Table()) == grids::GridMode::Range) {
        grids::GridClean(Table());
    }
    return false;
}

bool ObjectsArea::TableMoved(const QMouseEvent &event) {
    if ((event.modifiers() & Qt::ShiftModifier) &&
        grids::ModeOf(Table()) == grids::GridMode::Edit) {
        grids::SetMode(Table(), grids::GridMode::Range);
    }
    return false;
}
