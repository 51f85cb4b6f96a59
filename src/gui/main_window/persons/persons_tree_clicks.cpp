// Clicks and keys on the persons tree: the person editor shows the focused
// node, a saved brigade is loaded into the permit fields, and the fields
// from before are kept aside until a click on anything else.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTreeView>

#include "core/model/person_record.h"
#include "core/model/tree.h"
#include "gui/main_window/permit_fields/permit_adapter.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/combo_items.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"

void PersonsArea::TreeMouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton)
        treeClicked_ = true;
}

void PersonsArea::TreeMouseUp(Qt::MouseButton button, const QPoint &position) {
    // The check boxes that pick additional lines for the brigade are cleared on every release,
    // even one over empty space.
    for (QCheckBox *box : w_.CB)
        box->setChecked(false);
    const data::Node *hot = view_.Model().NodeOf(w_.VT->indexAt(position));
    // A release over no row stops here and leaves the editor as it was.
    if (hot == nullptr)
        return;
    const bool right = button == Qt::RightButton;
    const QPoint screen = w_.VT->viewport()->mapToGlobal(position);
    const data::TPersonNodeData &record = hot->Person();
    const bool person = data::IsPersonEntry(record);
    const auto selectPerson = [this, &record] {
        selectedName_ = record.Name;
        selectedGroup_ = record.Group;
        selectedText_ = data::PersonDescription(record);
    };
    // Any button makes the person under the mouse the one the role commands act on; the right
    // button also opens the role popup.
    if (person) {
        if (right)
            w_.SelectF->popup(screen);
        selectPerson();
    }
    const data::Node *focused = view_.FocusedNode();
    // The brigade popup needs the node under the mouse to be the focused one and to have no folder
    // name.
    if (record.FolderName.empty() && record.Kind == data::nkBrigade && hot == focused && right)
        w_.Insert_BRG->popup(screen);
    if (focused != nullptr) {
        SetListText(*w_.GR, QStringLiteral("нет"));
        for (QLineEdit *line : w_.CBE)
            line->clear();
        // A left click allows both loads. A right click after a non-right press allows the folder
        // load but not the brigade load. A right click with no non-right press since the last
        // brigade load allows neither.
        LoadFocusedPersonNode(treeClicked_, treeClicked_ && !right);
    }
    // The role popup acts on the person under the mouse, also when the load
    // has put back the description kept aside with the brigade fields.
    if (person && right)
        selectPerson();
}

void PersonsArea::TreeKeyUp() {
    // A key release allows both loads, whatever the mouse did before.
    LoadFocusedPersonNode(true, true);
}

void PersonsArea::LoadFocusedPersonNode(bool folderAllowed, bool brigadeAllowed) {
    const data::Node *node = view_.FocusedNode();
    if (node == nullptr)
        return;
    // The record is copied, so the switch works on its own copy.
    const data::TPersonNodeData record = node->Person();
    switch (data::ClassifyPersonLoad(record, folderAllowed, brigadeAllowed)) {
        case data::PersonLoad::Folder:
            w_.NameEL->setText(FromCp1251(record.FolderName));
            // Only the folder and person cases change folderSelected_; a brigade load or Nothing
            // leaves it as it was.
            folderSelected_ = true;
            break;
        case data::PersonLoad::Brigade:
            LoadSavedBrigade(record);
            break;
        case data::PersonLoad::Person: {
            // Showing a person puts back the permit fields that the last brigade load kept aside,
            // if there are any.
            RestoreBrigadeBackup();
            folderSelected_ = false;
            w_.NameEL->setText(FromCp1251(record.Name));
            SetListText(*w_.GR, FromCp1251(record.Group));
            const data::RecordText *lines[] = {&record.Info1, &record.Info2, &record.Info3,
                                               &record.Info4, &record.Info5};
            // CBE and the lines array both hold five entries, so Info1 to Info5 fill the lines in
            // order.
            for (std::size_t k = 0; k < w_.CBE.size(); ++k)
                w_.CBE[k]->setText(FromCp1251(*lines[k]));
            break;
        }
        case data::PersonLoad::Nothing:
            break;
    }
}

void PersonsArea::LoadSavedBrigade(const data::TPersonNodeData &record) {
    // Clearing the flag means a further load needs a new non-right press on the tree.
    treeClicked_ = false;
    // Only the first of several brigade loads in a row takes the backup, so it keeps the fields
    // from before any of them. RestoreBrigadeBackup or KeepLoadedBrigade ends that run.
    if (!backupTaken_) {
        backup_ = {permit_fields::ReadRoles(permit_), selectedText_,
                   permit_fields::ReadBrigade(*permit_.Brg_Table)};
        backupTaken_ = true;
    }
    const data::BrigadeFields fields = data::LoadBrigade(record);
    selectedText_ = fields.PersonText;
    // The brigade's person text becomes both the selected person's description and the "#R" text.
    managerText_ = fields.PersonText;
    w_.NameEL->setText(FromCp1251(fields.Name));
    permit_fields::ShowRoles(permit_, fields.Roles);
    permit_fields::ShowBrigade(*permit_.Brg_Table, fields.Members);
}

void PersonsArea::RestoreBrigadeBackup() {
    // With no backup, nothing is touched, so one person load after another leaves the permit
    // fields alone.
    if (!backupTaken_)
        return;
    permit_fields::ShowRoles(permit_, backup_.Roles);
    selectedText_ = backup_.PersonText;
    permit_fields::ShowBrigade(*permit_.Brg_Table, backup_.Members);
    backupTaken_ = false;
}
