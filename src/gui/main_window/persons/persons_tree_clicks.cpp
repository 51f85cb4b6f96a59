// Clicks and keys on the persons tree: the person editor shows the focused
// node, a saved brigade is loaded into the permit fields, and the fields
// from before are kept aside until a click on anything else.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTreeView>

#include "core/model/person_record.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/combo_items.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"

void TForm1::VTMouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton)
        PersonTreeClicked = true;
}

void TForm1::VTMouseUp(Qt::MouseButton button, const QPoint &position) {
    for (QCheckBox *box : CB)
        box->setChecked(false);
    const data::Node *hot = vtModel_->NodeOf(VT->indexAt(position));
    if (hot == nullptr)
        return;
    const bool right = button == Qt::RightButton;
    const QPoint screen = VT->viewport()->mapToGlobal(position);
    const data::TPersonNodeData &record = hot->Person();
    const bool person = data::IsPersonEntry(record);
    const auto selectPerson = [this, &record] {
        SelectedPersonName = record.Name;
        SelectedPersonGroup = record.Group;
        SelectedPersonText = data::PersonDescription(record);
    };
    if (person) {
        if (right)
            SelectF->popup(screen);
        selectPerson();
    }
    const data::Node *focused = vtBinding_->FocusedNode();
    if (record.FolderName.empty() && record.Kind == data::nkBrigade && hot == focused && right)
        Insert_BRG->popup(screen);
    if (focused != nullptr) {
        SetListText(*GR, QStringLiteral("нет"));
        for (QLineEdit *line : CBE)
            line->clear();
        LoadFocusedPersonNode(PersonTreeClicked, PersonTreeClicked && !right);
    }
    // The role popup acts on the person under the mouse, also when the load
    // has put back the description kept aside with the brigade fields.
    if (person && right)
        selectPerson();
}

void TForm1::VTKeyUp() {
    LoadFocusedPersonNode(true, true);
}

void TForm1::LoadFocusedPersonNode(bool folderAllowed, bool brigadeAllowed) {
    const data::Node *node = vtBinding_->FocusedNode();
    if (node == nullptr)
        return;
    const data::TPersonNodeData record = node->Person();
    switch (data::ClassifyPersonLoad(record, folderAllowed, brigadeAllowed)) {
        case data::PersonLoad::Folder:
            NameEL->setText(FromCp1251(record.FolderName));
            PersonFolderSelected = true;
            break;
        case data::PersonLoad::Brigade:
            LoadSavedBrigade(record);
            break;
        case data::PersonLoad::Person: {
            RestoreBrigadeBackup();
            PersonFolderSelected = false;
            NameEL->setText(FromCp1251(record.Name));
            SetListText(*GR, FromCp1251(record.Group));
            const data::RecordText *lines[] = {&record.Info1, &record.Info2, &record.Info3,
                                               &record.Info4, &record.Info5};
            for (std::size_t k = 0; k < CBE.size(); ++k)
                CBE[k]->setText(FromCp1251(*lines[k]));
            break;
        }
        case data::PersonLoad::Nothing:
            break;
    }
}

void TForm1::LoadSavedBrigade(const data::TPersonNodeData &record) {
    PersonTreeClicked = false;
    if (!BrigadeBackupTaken) {
        BrigadeBackup = {RoleTexts(), SelectedPersonText, BrigadeMembers()};
        BrigadeBackupTaken = true;
    }
    const data::BrigadeFields fields = data::LoadBrigade(record);
    SelectedPersonText = fields.PersonText;
    ManagerText = fields.PersonText;
    NameEL->setText(FromCp1251(fields.Name));
    ShowRoleTexts(fields.Roles);
    ShowBrigadeMembers(fields.Members);
}

void TForm1::RestoreBrigadeBackup() {
    if (!BrigadeBackupTaken)
        return;
    ShowRoleTexts(BrigadeBackup.Roles);
    SelectedPersonText = BrigadeBackup.PersonText;
    ShowBrigadeMembers(BrigadeBackup.Members);
    BrigadeBackupTaken = false;
}
