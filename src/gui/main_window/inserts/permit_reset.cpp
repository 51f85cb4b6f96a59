// "Сброс": empties the permit for a new one.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "core/format/dates.h"
#include "gui/dialogs/question.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"

namespace {

// Empties columns 1 to lastCol of rows 1 to lastRow, as far as the grid has them.
void EmptyCells(StringGrid &grid, int lastCol, int lastRow) {
    lastRow = std::min(lastRow, grid.RowCount() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        for (int col = 1; col <= lastCol; ++col)
            grid.SetCells(col, row, QString());
    }
}

}  // namespace

void TForm1::MenuItem40Click() {
    if (!AskYesOrCancel(this, QStringLiteral("Корвел"), QStringLiteral("Вы уверены?"))) {
        return;
    }
    SetDefaultDates(dates::kDaysDefault);
    for (QComboBox *role : {RUC, DOP, NAB, PRO, GIV})
        role->setCurrentIndex(0);
    Assignment->clear();
    Memo1->clear();
    EmptyCells(*Brg_Table, 3, 29);
    EmptyCells(*Obj_Table, 2, 74);
    Databases().VT1.DeselectAndCollapse();
    Databases().VT.DeselectAndCollapse();

    // The two name fields mirror each other: both end with the prompt.
    const QString prompt = QStringLiteral("Фамилия И.О.");
    NameEL->clear();
    NameEL1->setText(prompt);
    NameEL->setText(prompt);
    Box->clear();
    GR->setCurrentIndex(1);
    for (QCheckBox *box : CB)
        box->setChecked(false);
    for (QLineEdit *line : CBE)
        line->clear();
}
