/*
 * Free functions that link a StringGrid to the core's data. They convert rows to and from
 * Windows-1251 strings and turn selections into CellRects in the grid's numbering, which is Qt's
 * index plus one because row 0 and column 0 are headers. They also switch between the two modes
 * and handle colours and the clipboard. The grid keeps no mode flag of its own: the mode is its
 * selection mode, and the editor is reached through the MeasuresCellDelegate set on it.
 */
#include "gui/grids/measures_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>

#include "gui/grids/measures_cell_editor.h"
#include "gui/grids/string_grid.h"
#include "gui/qt/qt_text.h"

namespace grids {

data::MeasuresRows GridRows(const StringGrid &grid) {
    data::MeasuresRows rows = data::EmptyRows();
    for (int r = 1; r <= data::kMeasuresRows; ++r)
        rows[r - 1] = {ToCp1251(grid.Cells(1, r)), ToCp1251(grid.Cells(2, r))};
    return rows;
}

void SetGridRows(StringGrid &grid, const data::MeasuresRows &rows) {
    for (int r = 1; r <= data::kMeasuresRows; ++r) {
        const data::MeasuresRow &row = rows[r - 1];
        grid.SetCells(1, r, FromCp1251(row.Installation));
        grid.SetCells(2, r, FromCp1251(row.Measures));
    }
}

namespace {

std::optional<CellRect> SelectionRect(const StringGrid &grid) {
    const QList<QTableWidgetSelectionRange> ranges = grid.selectedRanges();
    if (ranges.isEmpty())
        return std::nullopt;
    // The result starts from the first range and widens to the bounding box of all ranges. Ranges
    // at rows 2–3, column 0 and at row 5, column 1 give left 0, top 2, right 1, bottom 5.
    CellRect rect{ranges[0].leftColumn(), ranges[0].topRow(), ranges[0].rightColumn(),
                  ranges[0].bottomRow()};
    for (const QTableWidgetSelectionRange &range : ranges) {
        rect.left = std::min(rect.left, range.leftColumn());
        rect.top = std::min(rect.top, range.topRow());
        rect.right = std::max(rect.right, range.rightColumn());
        rect.bottom = std::max(rect.bottom, range.bottomRow());
    }
    // Each edge is shifted by one into grid numbering; the example above becomes (1, 3, 2, 6).
    return CellRect{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
}

MeasuresCellDelegate *DelegateOf(const StringGrid &grid) {
    return qobject_cast<MeasuresCellDelegate *>(grid.itemDelegate());
}

}  // namespace

std::optional<CellRect> SelectedBlock(const StringGrid &grid) {
    const std::optional<CellRect> rect = SelectionRect(grid);
    // A one-cell rectangle counts as no block.
    if (rect && (rect->top != rect->bottom || rect->left != rect->right))
        return rect;
    return std::nullopt;
}

std::optional<CellRect> SelectedCells(const StringGrid &grid) {
    // A selection takes priority; the current cell is used only when nothing is selected.
    if (const std::optional<CellRect> rect = SelectionRect(grid))
        return rect;
    if (const auto cell = CurrentCell(grid))
        return CellRect{cell->first, cell->second, cell->first, cell->second};
    return std::nullopt;
}

data::CellBlock BlockTexts(const StringGrid &grid, const CellRect &rect) {
    data::CellBlock block;
    for (int r = rect.top; r <= rect.bottom; ++r) {
        // The block is row-major: one inner vector per grid row, left to right.
        std::vector<std::string> &row = block.emplace_back();
        for (int c = rect.left; c <= rect.right; ++c)
            row.push_back(ToCp1251(grid.Cells(c, r)));
    }
    return block;
}

void EmptyCells(StringGrid &grid, const CellRect &rect) {
    for (int r = rect.top; r <= rect.bottom; ++r) {
        for (int c = rect.left; c <= rect.right; ++c)
            grid.SetCells(c, r, QString());
    }
}

std::optional<std::pair<int, int>> CurrentCell(const StringGrid &grid) {
    const QModelIndex index = grid.currentIndex();
    if (!index.isValid())
        return std::nullopt;
    return std::pair{index.column() + 1, index.row() + 1};
}

void SelectCell(StringGrid &grid, int col, int row) {
    // The call converts back to Qt's zero-based row and column, in that order.
    grid.setCurrentCell(row - 1, col - 1, QItemSelectionModel::ClearAndSelect);
}

GridMode ModeOf(const StringGrid &grid) {
    // Only ContiguousSelection means range mode; any other selection mode reads as edit mode.
    return grid.selectionMode() == QAbstractItemView::ContiguousSelection ? GridMode::Range
                                                                          : GridMode::Edit;
}

void SetMode(StringGrid &grid, GridMode mode) {
    if (mode == GridMode::Range) {
        // The mode first: the focus going back to the grid must not reopen
        // the editor.
        grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
        grid.setSelectionMode(QAbstractItemView::ContiguousSelection);
        if (MeasuresCellDelegate *delegate = DelegateOf(grid))
            delegate->CloseEditor();
        // The current cell shows as selected.
        if (grid.selectedRanges().isEmpty() && grid.currentIndex().isValid())
            grid.selectionModel()->select(grid.currentIndex(), QItemSelectionModel::Select);
        return;
    }
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The editor is opened only while the grid has focus.
    if (grid.hasFocus())
        CellEditor(grid);
}

void GridClean(StringGrid &grid) {
    SetMode(grid, GridMode::Edit);
    // The mode is set first, so the selection is cleared under single-selection mode.
    grid.clearSelection();
}

QLineEdit *CellEditor(StringGrid &grid) {
    MeasuresCellDelegate *delegate = DelegateOf(grid);
    if (delegate == nullptr)
        return nullptr;
    // An editor is opened only if none is open and there is a current cell. The result is still
    // nullptr if edit() opens none.
    if (delegate->OpenEditor() == nullptr && grid.currentIndex().isValid())
        grid.edit(grid.currentIndex());
    return delegate->OpenEditor();
}

QColor WindowColour() {
    // This reads the application-wide palette. BaseColour reads one widget's palette, which
    // SetBaseColour may have changed.
    return QApplication::palette().color(QPalette::Base);
}

QColor BaseColour(const QWidget &widget) {
    return widget.palette().color(QPalette::Base);
}

void SetBaseColour(QWidget &widget, const QColor &colour) {
    // The widget's palette is copied, so its other colour roles are kept.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, colour);
    widget.setPalette(palette);
}

std::optional<std::string> ClipboardText() {
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // The result is nullopt when the clipboard has no data or the data has no text. Otherwise the
    // text is converted to Windows-1251.
    if (data == nullptr || !data->hasText())
        return std::nullopt;
    return ToCp1251(data->text());
}

void SetClipboardText(std::string_view text) {
    QApplication::clipboard()->setText(FromCp1251(text));
}

}  // namespace grids
