// The measures table's popup commands, undo, "Не требуется", the hidden row
// buttons and the grid's mouse handling.
#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/qt_text.h"

void TForm1::TakeUndoSnapshot() {
    UndoSnapshot = measures::GridRows(*Obj_Table);
    UndoAvailable = true;
    Undo->setEnabled(true);
}

void TForm1::GiveUpUndo() {
    UndoAvailable = false;
    Undo->setEnabled(false);
}

void TForm1::UndoClick() {
    if (!UndoAvailable)
        return;
    measures::SetGridRows(*Obj_Table, UndoSnapshot);
    GiveUpUndo();
}

// A block goes to the clipboard as CellBlockText; a single cell is copied
// or cut by its editor, from the editor's own text.
void TForm1::CopyCells(bool cut) {
    const std::optional<measures::CellRect> block = measures::SelectedBlock(*Obj_Table);
    if (!block) {
        if (QLineEdit *editor = measures::CellEditor(*Obj_Table))
            cut ? editor->cut() : editor->copy();
        return;
    }
    const std::string text = measures::CellBlockText(measures::BlockTexts(*Obj_Table, *block));
    if (cut)
        measures::EmptyCells(*Obj_Table, *block);
    measures::SetClipboardText(text);
    measures::GridClean(*Obj_Table);
}

void TForm1::MenuItem28Click() {
    CopyCells(false);
}

void TForm1::MenuItem27Click() {
    TakeUndoSnapshot();
    CopyCells(true);
}

void TForm1::MenuItem29Click() {
    TakeUndoSnapshot();
    const std::optional<std::string> text = measures::ClipboardText();
    if (!text || !measures::HasTab(*text)) {
        if (QLineEdit *editor = measures::CellEditor(*Obj_Table))
            editor->paste();
        return;
    }
    PasteTable();
}

void TForm1::FindBoxClick() {
    PasteTable();
}

void TForm1::PasteTable() {
    measures::GridClean(*Obj_Table);
    if (ObjTableCol > 1) {
        Obj_Table->setFocus();
        measures::SelectCell(*Obj_Table, 1, ObjTableRow);
    }
    DoClipbrdPaste();
}

// The clipboard's table from the current cell on: a line a row, a field a
// cell, fields right of column 2 dropped; the grid grows to hold every line.
void TForm1::DoClipbrdPaste() {
    const std::optional<std::string> text = measures::ClipboardText();
    if (!text)
        return;
    const auto [c0, r0] = measures::CurrentCell(*Obj_Table).value_or(std::pair{1, 1});
    const measures::Block lines = measures::SplitTableText(*text);
    const int n = static_cast<int>(lines.size());
    if (Obj_Table->RowCount() - r0 < n)
        Obj_Table->SetRowCount(r0 + n);
    for (int i = 0; i < n; ++i) {
        const std::vector<std::string> &fields = lines[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(fields.size()) && c0 + j <= 2; ++j)
            Obj_Table->SetCells(c0 + j, r0 + i, FromCp1251(fields[static_cast<std::size_t>(j)]));
    }
}

void TForm1::MenuItem30Click() {
    TakeUndoSnapshot();
    if (const std::optional<measures::CellRect> block = measures::SelectedBlock(*Obj_Table)) {
        measures::EmptyCells(*Obj_Table, *block);
        measures::GridClean(*Obj_Table);
    } else if (ObjTableRow > 0 && ObjTableCol > 0) {
        Obj_Table->SetCells(ObjTableCol, ObjTableRow, QString());
    }
}

void TForm1::MenuItem32Click() {
    const int last = measures::LastUsedRow(measures::GridRows(*Obj_Table));
    Obj_Table->setFocus();
    if (last > 0) {
        Obj_Table->clearSelection();
        Obj_Table->setRangeSelected(QTableWidgetSelectionRange(0, 0, last - 1, 1), true);
    }
}

void TForm1::InsertTableRows(int top, int count) {
    measures::Rows rows = measures::GridRows(*Obj_Table);
    measures::InsertRows(rows, top, count);
    measures::SetGridRows(*Obj_Table, rows);
    // The inserted rows are empty also where they lie beyond row 74, among
    // the rows a paste added.
    const int bottom = std::min(top + count - 1, Obj_Table->RowCount() - 1);
    for (int r = std::max(top, data::kMeasuresRows + 1); r <= bottom; ++r) {
        Obj_Table->SetCells(1, r, QString());
        Obj_Table->SetCells(2, r, QString());
    }
}

void TForm1::DeleteTableRows(int top, int count) {
    measures::Rows rows = measures::GridRows(*Obj_Table);
    measures::DeleteRows(rows, top, count);
    measures::SetGridRows(*Obj_Table, rows);
}

void TForm1::MenuItem34Click() {
    TakeUndoSnapshot();
    if (const std::optional<measures::CellRect> block = measures::SelectedBlock(*Obj_Table))
        InsertTableRows(block->top, block->bottom - block->top + 1);
    else
        InsertTableRows(ObjTableRow, 1);
}

void TForm1::MenuItem35Click() {
    TakeUndoSnapshot();
    if (const std::optional<measures::CellRect> block = measures::SelectedBlock(*Obj_Table)) {
        DeleteTableRows(block->top, block->bottom - block->top + 1);
        measures::GridClean(*Obj_Table);
    } else {
        DeleteTableRows(ObjTableRow, 1);
    }
}

void TForm1::AddBoxClick() {
    InsertTableRows(ObjTableRow, 1);
}

void TForm1::DelNodeClick() {
    DeleteTableRows(ObjTableRow, 1);
}

void TForm1::AddNodeClick() {
    if (const std::optional<measures::CellRect> cells = measures::SelectedCells(*Obj_Table)) {
        measures::SetClipboardText(
            measures::CellBlockText(measures::BlockTexts(*Obj_Table, *cells)));
    }
    measures::GridClean(*Obj_Table);
}

void TForm1::Button12Click() {
    TakeUndoSnapshot();
    measures::Rows rows = measures::EmptyRows();
    const std::string notNeeded = ToCp1251(QStringLiteral("Не требуется"));
    rows[0] = {notNeeded, notNeeded};
    measures::SetGridRows(*Obj_Table, rows);
}

void TForm1::Obj_TableSelectCell(int row, int col) {
    ObjTableRow = row;
    ObjTableCol = col;
}

// A press without Shift ends the range mode, unless it is the right button,
// which leaves the cells as they are for the popup menu.
bool TForm1::Obj_TableMouseDown(QMouseEvent *event) {
    if (event->button() == Qt::RightButton)
        return true;
    if (!(event->modifiers() & Qt::ShiftModifier) &&
        measures::ModeOf(*Obj_Table) == measures::GridMode::Range) {
        measures::GridClean(*Obj_Table);
    }
    return false;
}

bool TForm1::Obj_TableMouseMove(QMouseEvent *event) {
    if ((event->modifiers() & Qt::ShiftModifier) &&
        measures::ModeOf(*Obj_Table) == measures::GridMode::Edit) {
        measures::SetMode(*Obj_Table, measures::GridMode::Range);
    }
    return false;
}

// The wheel does not scroll the table.
bool TForm1::Obj_TableMouseWheelDown() {
    return true;
}

bool TForm1::Obj_TableMouseWheelUp() {
    return true;
}
