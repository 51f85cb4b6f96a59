/*
 * Moves data between the permit's widgets, listed in PermitFields, and the program's records,
 * converting text between QString and Cp1251 in each direction. ReadBrigade and ShowBrigade work
 * as a pair on the brigade grid, and ReadRoles and ShowRoles on the role combos. ReadEntries
 * gathers every field, through ReadRoles and ReadBrigade, into the generator's entries. StoreState
 * and RestoreState keep the head texts and the role item lists in the state record, the lists as
 * CR LF separated text. All functions reach the widgets through the PermitFields pointers, so
 * those must be set before any call.
 */
#include "gui/main_window/permit_fields/permit_adapter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/format/dates.h"
#include "core/model/measures_rows.h"
#include "core/model/records.h"
#include "core/text/lines.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/qt/combo_items.h"
#include "gui/qt/memo_text.h"
#include "gui/qt/qt_text.h"

namespace permit_fields {

namespace {

std::string Text(const QLineEdit &edit) {
    return ToCp1251(edit.text());
}

std::string Text(const QComboBox &combo) {
    return ToCp1251(combo.currentText());
}

// An item list in the state record's form: each item followed by CR LF.
std::string ListText(const QComboBox &combo) {
    std::string text;
    // Items "A" and "B" give "A\r\nB\r\n"; an empty combo gives an empty string.
    for (int i = 0; i < combo.count(); ++i)
        text += ToCp1251(combo.itemText(i)) + "\r\n";
    return text;
}

// The items of a list text; a line break ends an item, a last one adds none.
QStringList ListItems(std::string_view text) {
    QStringList items;
    for (std::string_view line : text::SplitLines(text))
        items << FromCp1251(line);
    return items;
}

// Empties columns 1 to lastCol of rows 1 to lastRow, as far as the grid has them.
void EmptyCells(StringGrid &grid, int lastCol, int lastRow) {
    // Row 0 and column 0 are never touched, and only the row count is clamped. With 10 grid rows
    // and lastRow 12, rows 1 to 9 are emptied.
    lastRow = std::min(lastRow, grid.RowCount() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        for (int col = 1; col <= lastCol; ++col)
            grid.SetCells(col, row, QString());
    }
}

}  // namespace

data::BrigadeTable ReadBrigade(const StringGrid &grid) {
    data::BrigadeTable members;
    // members is indexed by grid row starting at 1, so entry 0 keeps its default.
    for (int r = 1; r <= data::kBrigadeRows; ++r) {
        members[r] = {ToCp1251(grid.Cells(1, r)), ToCp1251(grid.Cells(2, r)),
                      ToCp1251(grid.Cells(3, r))};
    }
    return members;
}

void ShowBrigade(StringGrid &grid, const data::BrigadeTable &members) {
    for (int r = 1; r <= data::kBrigadeRows; ++r) {
        grid.SetCells(1, r, FromCp1251(members[r].Name));
        grid.SetCells(2, r, FromCp1251(members[r].Group));
        grid.SetCells(3, r, FromCp1251(members[r].Info));
    }
}

data::BrigadeRoles ReadRoles(const PermitFields &fields) {
    // Aggregate initialisation is positional, so this order must match the member order of
    // data::BrigadeRoles.
    return {Text(*fields.RUC), Text(*fields.GRR), Text(*fields.DOP), Text(*fields.GRO),
            Text(*fields.PRO), Text(*fields.GRP), Text(*fields.NAB), Text(*fields.GRN)};
}

void ShowRoles(const PermitFields &fields, const data::BrigadeRoles &roles) {
    // Each combo is paired with its role's text. setEditText puts the text into the editable field
    // without choosing an item from the list.
    const std::pair<QComboBox *, const std::string *> shown[] = {
        {fields.RUC, &roles.RUC}, {fields.GRR, &roles.GRR}, {fields.DOP, &roles.DOP},
        {fields.GRO, &roles.GRO}, {fields.PRO, &roles.PRO}, {fields.GRP, &roles.GRP},
        {fields.NAB, &roles.NAB}, {fields.GRN, &roles.GRN}};
    for (const auto &[combo, text] : shown)
        combo->setEditText(FromCp1251(*text));
}

void ShowDates(const PermitFields &fields, const data::dates::DefaultDates &dates) {
    const std::pair<QLineEdit *, const std::string *> shown[] = {
        {fields.DataN, &dates.DataN}, {fields.TimeN, &dates.TimeN}, {fields.DataE, &dates.DataE},
        {fields.TimeE, &dates.TimeE}, {fields.DataG, &dates.DataG}, {fields.TimeG, &dates.TimeG}};
    for (const auto &[edit, text] : shown)
        edit->setText(FromCp1251(*text));
}

generator::PermitEntries ReadEntries(const PermitFields &fields) {
    generator::PermitEntries e;
    e.Organisation = Text(*fields.Organisation);
    e.Podrasdelenie = Text(*fields.Podrasdelenie);
    e.Dopoln = Text(*fields.Dopoln);
    const data::BrigadeRoles roles = ReadRoles(fields);
    e.RUC = roles.RUC;
    e.GRR = roles.GRR;
    e.DOP = roles.DOP;
    e.GRO = roles.GRO;
    e.PRO = roles.PRO;
    e.GRP = roles.GRP;
    e.NAB = roles.NAB;
    e.GRN = roles.GRN;
    e.GIV = Text(*fields.GIV);
    e.GRG = Text(*fields.GRG);
    e.Assignment = Text(*fields.Assignment);
    e.Memo1 = MemoText(*fields.Memo1);
    e.DataN = Text(*fields.DataN);
    e.TimeN = Text(*fields.TimeN);
    e.DataE = Text(*fields.DataE);
    e.TimeE = Text(*fields.TimeE);
    e.DataG = Text(*fields.DataG);
    e.TimeG = Text(*fields.TimeG);
    e.Brg_Table = ReadBrigade(*fields.Brg_Table);
    const data::MeasuresRows rows = grids::GridRows(*fields.Obj_Table);
    // Rows land from index 1, one-based like the grid, and entry 0 stays untouched. Obj_Table
    // needs room for rows.size() plus one entries.
    std::copy(rows.begin(), rows.end(), e.Obj_Table.begin() + 1);
    return e;
}

void StoreState(const PermitFields &fields, data::TStateRecord &state) {
    state.Organisation = Text(*fields.Organisation);
    state.Addition = Text(*fields.Dopoln);
    state.Subdivision = Text(*fields.Podrasdelenie);
    // The whole item list of each role is kept, not its current text. The group combos are not
    // stored.
    state.ManagerList = ListText(*fields.RUC);
    state.AdmitterList = ListText(*fields.DOP);
    state.ProducerList = ListText(*fields.PRO);
    state.ObserverList = ListText(*fields.NAB);
    state.IssuerList = ListText(*fields.GIV);
}

void RestoreState(const data::TStateRecord &state, const PermitFields &fields) {
    fields.Organisation->setText(FromCp1251(state.Organisation));
    fields.Dopoln->setText(FromCp1251(state.Addition));
    fields.Podrasdelenie->setText(FromCp1251(state.Subdivision));
    SetComboItems(*fields.RUC, ListItems(state.ManagerList), true);
    SetComboItems(*fields.DOP, ListItems(state.AdmitterList), true);
    SetComboItems(*fields.PRO, ListItems(state.ProducerList), false);
    SetComboItems(*fields.NAB, ListItems(state.ObserverList), false);
    SetComboItems(*fields.GIV, ListItems(state.IssuerList), false);
}

void Clear(const PermitFields &fields) {
    // Only the five role combos return to their first item; the group combos keep their text.
    for (QComboBox *role : {fields.RUC, fields.DOP, fields.NAB, fields.PRO, fields.GIV})
        role->setCurrentIndex(0);
    fields.Assignment->clear();
    fields.Memo1->clear();
    // Brigade columns 1 to 3 are emptied, measures columns 1 and 2.
    EmptyCells(*fields.Brg_Table, 3, data::kBrigadeRows);
    EmptyCells(*fields.Obj_Table, 2, data::kMeasuresRows);
}

}  // namespace permit_fields
