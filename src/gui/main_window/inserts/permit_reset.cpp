// "Сброс": empties the permit for a new one.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "gui/dialogs/question.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/inserts/inserts_area.h"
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

void InsertsArea::Reset(const std::function<void()> &setDefaultDates) {
    if (!AskYesOrCancel(&form_, QStringLiteral("Корвел"), QStringLiteral("Вы уверены?"))) {
        return;
    }
    setDefaultDates();
    for (QComboBox *role : {form_.RUC, form_.DOP, form_.NAB, form_.PRO, form_.GIV})
        role->setCurrentIndex(0);
    form_.Assignment->clear();
    form_.Memo1->clear();
    EmptyCells(*form_.Brg_Table, 3, 29);
    EmptyCells(*form_.Obj_Table, 2, 74);
    form_.Databases().VT1.DeselectAndCollapse();
    form_.Databases().VT.DeselectAndCollapse();

    // The two name fields mirror each other: both end with the prompt.
    const QString prompt = QStringLiteral("Фамилия И.О.");
    form_.NameEL->clear();
    form_.NameEL1->setText(prompt);
    form_.NameEL->setText(prompt);
    form_.Box->clear();
    form_.GR->setCurrentIndex(1);
    for (QCheckBox *box : form_.CB)
        box->setChecked(false);
    for (QLineEdit *line : form_.CBE)
        line->clear();
}
