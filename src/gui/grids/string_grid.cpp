/*
 * A QTableWidget with one-based addressing in which row 0 and column 0 map to the header items and
 * (0, 0) maps to the corner button. Cells and SetCells convert each address to a header item, a
 * table item or cornerText_. The event filter paints the corner button from cornerText_. The
 * constructor and SetRowCount create a header item for every row and column, which SetCells relies
 * on.
 */
#include "gui/grids/string_grid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include "gui/qt/one_line_text.h"

StringGrid::StringGrid(int colCount, int rowCount, QWidget *parent)
    : QTableWidget(rowCount - 1, colCount - 1, parent) {
    // Rows of 19 pixels under every style and font: the minimum first, since
    // the default size is held to the minimum, which is otherwise the font's
    // height and the style's margins (25 pixels under Windows' style).
    verticalHeader()->setMinimumSectionSize(16);
    verticalHeader()->setDefaultSectionSize(19);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed mode stops the user from resizing rows, so every row stays at the default height.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setItemDelegate(new OneLineCellDelegate(this));
    // Header items are made up front, so SetCells can write titles and numbers without checking
    // for null.
    for (int r = 0; r < this->rowCount(); ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem);
    for (int c = 0; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);

    // The corner button draws no text of its own; it shows cell (0, 0).
    corner_ = findChild<QAbstractButton *>();
    if (corner_ != nullptr)
        corner_->installEventFilter(this);
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event) {
    if (watched != corner_ || event->type() != QEvent::Paint) {
        return QTableWidget::eventFilter(watched, event);
    }
    // The button is painted as a single header section showing cornerText_. Returning true skips
    // the button's own painting.
    QStylePainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.text = cornerText_;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    painter.drawControl(QStyle::CE_Header, option);
    return true;
}

void StringGrid::SetRowCount(int rowCountWithTitles) {
    const int old = rowCount();
    // Only rows added beyond the old count get new header items. For example, going from 10 rows
    // to SetRowCount(15) gives 14 rows and adds items for rows 10 to 13; when shrinking, the loop
    // does nothing.
    setRowCount(rowCountWithTitles - 1);
    for (int r = old; r < rowCount(); ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem);
}

QString StringGrid::Cells(int col, int row) const {
    const QTableWidgetItem *cell = nullptr;
    if (row == 0 && col == 0)
        return cornerText_;
    if (row == 0) {
        cell = horizontalHeaderItem(col - 1);
    } else if (col == 0) {
        cell = verticalHeaderItem(row - 1);
    } else {
        cell = item(row - 1, col - 1);
    }
    // A table cell that was never written has no item and reads as an empty string.
    return cell != nullptr ? cell->text() : QString();
}

void StringGrid::SetCells(int col, int row, const QString &text) {
    if (row == 0 && col == 0) {
        cornerText_ = text;
        if (corner_ != nullptr)
            corner_->update();
    } else if (row == 0) {
        // Header items exist only for rows and columns in range, so out-of-range addresses have
        // nothing to write to.
        horizontalHeaderItem(col - 1)->setText(text);
    } else if (col == 0) {
        verticalHeaderItem(row - 1)->setText(text);
    } else if (QTableWidgetItem *cell = item(row - 1, col - 1)) {
        cell->setText(text);
    } else if (!text.isEmpty()) {
        setItem(row - 1, col - 1, new QTableWidgetItem(text));
    }
}

int StringGrid::ColWidth(int col) const {
    // Column 0 is the vertical header; SetColWidth fixes that header's width.
    return col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
}

void StringGrid::SetColWidth(int col, int width) {
    if (col == 0) {
        verticalHeader()->setFixedWidth(width);
    } else {
        setColumnWidth(col - 1, width);
    }
}
