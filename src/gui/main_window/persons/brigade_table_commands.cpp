// The brigade table: reading and showing its members, the buttons that add
// the person editor's person to it or send him as производитель, removal of
// a member and the remembered cell.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/model/brigade_rows.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/qt_text.h"

data::BrigadeTable PersonsArea::BrigadeMembers() const {
    data::BrigadeTable members;
    for (int r = 1; r <= data::kBrigadeRows; ++r) {
        members[r] = {ToCp1251(form_.Brg_Table->Cells(1, r)),
                      ToCp1251(form_.Brg_Table->Cells(2, r)),
                      ToCp1251(form_.Brg_Table->Cells(3, r))};
    }
    return members;
}

void PersonsArea::ShowBrigadeMembers(const data::BrigadeTable &members) {
    for (int r = 1; r <= data::kBrigadeRows; ++r) {
        form_.Brg_Table->SetCells(1, r, FromCp1251(members[r].Name));
        form_.Brg_Table->SetCells(2, r, FromCp1251(members[r].Group));
        form_.Brg_Table->SetCells(3, r, FromCp1251(members[r].Info));
    }
}

void PersonsArea::SetMemberCells(int row, const std::string &name, const std::string &group) {
    form_.Brg_Table->SetCells(1, row, FromCp1251(name));
    form_.Brg_Table->SetCells(2, row, FromCp1251(group));
}

int PersonsArea::ScanBrigadeFor(const std::string &name, const QString &question,
                                const std::function<void(int row)> &onYes) {
    return data::ScanBrigade(BrigadeMembers(), name, [&](int row) {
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
    if (row == 0)
        return;
    form_.Brg_Table->SetCells(3, row, FromCp1251(EditorInfo()));
    SetMemberCells(row, name, group);
}

void PersonsArea::SendEditorAsProducer() {
    if (!EditorNameUsable())
        return;
    form_.PRO->setEditText(FromCp1251(data::ProducerText(EditorName(), EditorInfo())));
    form_.GRP->setEditText(form_.GR->currentText());
}

void PersonsArea::RemoveSelectedMember() {
    data::BrigadeTable members = BrigadeMembers();
    data::RemoveMember(members, brgTableRow_);
    ShowBrigadeMembers(members);
}

void PersonsArea::SelectBrigadeRow(int row) {
    brgTableRow_ = row;
}
