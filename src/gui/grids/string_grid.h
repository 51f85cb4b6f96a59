#pragma once

#include <QTableWidget>

// A text grid addressed like the permit form's grids: Cells(col, row) with
// row 0 holding the column titles and column 0 the row numbers. Row 0 and
// column 0 are the table's frozen headers (cell (0, 0) is the corner); the
// other cells are edited in place.
class StringGrid : public QTableWidget {
    Q_OBJECT
  public:
    // colCount and rowCount include the title row and the number column.
    StringGrid(int colCount, int rowCount, QWidget *parent = nullptr);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);

    int ColCount() const { return columnCount() + 1; }
    int RowCount() const { return rowCount() + 1; }
    // Sets the number of rows, the title row included.
    void SetRowCount(int rowCountWithTitles);

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QString cornerText_;
    QWidget *corner_ = nullptr;
};
