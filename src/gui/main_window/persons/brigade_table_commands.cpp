// The brigade table: reading and showing its members, the buttons that add
// the person editor's person to it or send him as производитель, removal of
// a member and the remembered cell.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/model/brigade_rows.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/qt_text.h"

data::BrigadeTable TForm1::BrigadeMembers() const {
    data::BrigadeTable members;
    for (int r = 1; r <= data::kBrigadeRows; ++r) {
        members[r] = {ToCp1251(Brg_Table->Cells(1, r)), ToCp1251(Brg_Table->Cells(2, r)),
                      ToCp1251(Brg_Table->Cells(3, r))};
    }
    return members;
}

void TForm1::ShowBrigadeMembers(const data::BrigadeTable &members) {
    for (int r = 1; r <= data::kBrigadeRows; ++r) {
        Brg_Table->SetCells(1, r, FromCp1251(members[r].Name));
        Brg_Table->SetCells(2, r, FromCp1251(members[r].Group));
        Brg_Table->SetCells(3, r, FromCp1251(members[r].Info));
    }
}

void TForm1::SetMemberCells(int row, const std::string &name, const std::string &group) {
    Brg_Table->SetCells(1, row, FromCp1251(name));
    Brg_Table->SetCells(2, row, FromCp1251(group));
}

int TForm1::ScanBrigadeFor(const std::string &name, const QString &question,
                           const std::function<void(int row)> &onYes) {
    return editor::ScanBrigade(BrigadeMembers(), name, [&](int row) {
        if (!AskToGoOn(question))
            return false;
        if (onYes)
            onYes(row);
        return true;
    });
}

void TForm1::Button3Click() {
    if (!EditorNameUsable())
        return;
    const std::string name = EditorName();
    const std::string group = EditorGroup();
    const int row = ScanBrigadeFor(name, QStringLiteral("Такая фамилия уже есть. Продолжить?"),
                                   [&](int match) { SetMemberCells(match, name, group); });
    if (row == 0)
        return;
    Brg_Table->SetCells(3, row, FromCp1251(EditorInfo()));
    SetMemberCells(row, name, group);
}

void TForm1::Button4Click() {
    if (!EditorNameUsable())
        return;
    PRO->setEditText(FromCp1251(editor::ProducerText(EditorName(), EditorInfo())));
    GRP->setEditText(GR->currentText());
}

void TForm1::Button2Click() {
    data::BrigadeTable members = BrigadeMembers();
    editor::RemoveMember(members, BrgTableRow);
    ShowBrigadeMembers(members);
}

void TForm1::Brg_TableSelectCell(int col, int row) {
    BrgTableRow = row;
    BrgTableCol = col;
}
