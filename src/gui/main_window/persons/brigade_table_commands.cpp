// The brigade table: the buttons that add
// the person editor's person to it or send him as производитель, removal of
// a member and the remembered cell.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/model/brigade_rows.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/permit_fields/permit_adapter.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/qt_text.h"

void PersonsArea::SetMemberCells(int row, const std::string &name, const std::string &group) {
    // Writes only the name and the group; column 3, the info, is left as it is.
    permit_.Brg_Table->SetCells(1, row, FromCp1251(name));
    permit_.Brg_Table->SetCells(2, row, FromCp1251(group));
}

int PersonsArea::ScanBrigadeFor(const std::string &name, const QString &question,
                                const std::function<void(int row)> &onYes) {
    // The callback asks the question. On yes it runs onYes with the row and returns true; on no it
    // returns false and changes nothing. Whatever row ScanBrigade returns is handed back.
    return data::ScanBrigade(permit_fields::ReadBrigade(*permit_.Brg_Table), name, [&](int row) {
        if (!AskToGoOn(question))
            return false;
        if (onYes)
            onYes(row);
        return true;
    });
}

void PersonsArea::AddEditorToBrigade() {
    if (!EditorNameUsable())
        return;
    const std::string name = EditorName();
    const std::string group = EditorGroup();
    const int row = ScanBrigadeFor(name, QStringLiteral("Такая фамилия уже есть. Продолжить?"),
                                   [&](int match) { SetMemberCells(match, name, group); });
    // A row of 0 means there is no row to fill.
    if (row == 0)
        return;
    // Only here does the info column change. A confirmed duplicate has already had its name and
    // group written by onYes.
    permit_.Brg_Table->SetCells(3, row, FromCp1251(EditorInfo()));
    SetMemberCells(row, name, group);
}

void PersonsArea::SendEditorAsProducer() {
    if (!EditorNameUsable())
        return;
    // ProducerText joins the name and the info into PRO's text. GRP takes GR's current text as it
    // is, with no Cp1251 conversion.
    permit_.PRO->setEditText(FromCp1251(data::ProducerText(EditorName(), EditorInfo())));
    permit_.GRP->setEditText(w_.GR->currentText());
}

void PersonsArea::RemoveSelectedMember() {
    // The whole table is read, the member at brgTableRow_ is removed in the data, and every row is
    // written back.
    data::BrigadeTable members = permit_fields::ReadBrigade(*permit_.Brg_Table);
    data::RemoveMember(members, brgTableRow_);
    permit_fields::ShowBrigade(*permit_.Brg_Table, members);
}

void PersonsArea::SelectBrigadeRow(int row) {
    // Only remembered here; RemoveSelectedMember uses the row later.
    brgTableRow_ = row;
}
