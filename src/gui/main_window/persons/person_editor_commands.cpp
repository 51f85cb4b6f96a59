// The person editor under the persons tree and the buttons that add, save
// and delete the tree's nodes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/model/brigade_rows.h"
#include "core/model/person_record.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_view_binding.h"

void TForm1::NameELChange() {
    if (NameEL1->text() != NameEL->text())
        NameEL1->setText(NameEL->text());
}

void TForm1::NameEL1Change() {
    if (NameEL->text() != NameEL1->text())
        NameEL->setText(NameEL1->text());
}

std::string TForm1::EditorName() const {
    return ToCp1251(NameEL->text());
}

std::string TForm1::EditorGroup() const {
    return ToCp1251(GR->currentText());
}

std::string TForm1::EditorInfo() const {
    std::array<bool, 5> ticked{};
    std::array<std::string, 5> lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ticked[k] = CB[k]->isChecked();
        lines[k] = ToCp1251(CBE[k]->text());
    }
    return editor::TickedInfo(ticked, lines);
}

bool TForm1::EditorNameUsable() const {
    return !PersonFolderSelected && editor::UsableEditorName(EditorName());
}

void TForm1::AddPersonsNode(const std::function<void(data::TPersonNodeData &)> &fill,
                            bool focusTheNewNode) {
    data::Tree &tree = Databases().VT;
    data::Node *focused = vtBinding_->FocusedNode();
    data::Node &node = tree.Add(focused);
    fill(node.Person());
    tree.RecordChanged(node);
    if (!focusTheNewNode)
        return;
    if (focused != nullptr)
        focused->SetSelected(false);
    node.SetSelected(true);
    tree.StatesChanged();
    vtBinding_->SetFocusedNode(&node);
}

void TForm1::StoreBrigadeInto(data::TPersonNodeData &record) {
    data::BrigadeFields fields;
    fields.PersonText = SelectedPersonText;
    fields.Name = EditorName();
    fields.Roles = RoleTexts();
    fields.Members = BrigadeMembers();
    data::StoreBrigade(record, fields);
}

namespace {

// The record of a new folder named name.
std::function<void(data::TPersonNodeData &)> NewFolder(std::string name) {
    return [name = std::move(name)](data::TPersonNodeData &r) {
        r.FolderName = name;
        r.Kind = data::nkFolder;
    };
}

}  // namespace

void TForm1::SpeedButton1Click() {
    AddPersonsNode(NewFolder(EditorName()), true);
}

void TForm1::HHintClick() {
    AddPersonsNode(NewFolder(EditorName()), false);
}

void TForm1::SpeedButton3Click() {
    if (!editor::UsableEditorName(EditorName()))
        return;
    AddPersonsNode(
        [this](data::TPersonNodeData &r) {
            r.Name = EditorName();
            r.Group = data::PersonGroup(EditorGroup());
            r.Kind = data::nkPerson;
            data::RecordText *lines[] = {&r.Info1, &r.Info2, &r.Info3, &r.Info4, &r.Info5};
            for (std::size_t k = 0; k < CBE.size(); ++k)
                *lines[k] = ToCp1251(CBE[k]->text());
        },
        true);
}

void TForm1::MultiClick() {
    AddPersonsNode([this](data::TPersonNodeData &r) { StoreBrigadeInto(r); }, true);
}

void TForm1::CeepChangeClick() {
    data::Node *node = vtBinding_->FocusedNode();
    if (node == nullptr)
        return;
    data::TPersonNodeData &r = node->Person();
    if (r.Kind == data::nkBrigade) {
        StoreBrigadeInto(r);
    } else if (r.Kind == data::nkFolder || r.Kind == data::nkFolderOpen) {
        r.FolderName = EditorName();
    } else {
        static const std::string kUntouchedLine = ToCp1251(QStringLiteral("Доп. сведения"));
        r.Name = EditorName();
        r.Group = data::PersonGroup(EditorGroup());
        data::RecordText *lines[] = {&r.Info1, &r.Info2, &r.Info3, &r.Info4, &r.Info5};
        for (std::size_t k = 0; k < CBE.size(); ++k) {
            if (*lines[k] != kUntouchedLine)
                *lines[k] = ToCp1251(CBE[k]->text());
        }
    }
    Databases().VT.RecordChanged(*node);
}

void TForm1::SpeedButton4Click() {
    data::Node *node = vtBinding_->FocusedNode();
    if (node == nullptr)
        return;
    const data::TPersonNodeData &r = node->Person();
    QString question = QStringLiteral("Вы действительно хотите\n\r");
    if (r.Kind == data::nkFolder || r.Kind == data::nkFolderOpen) {
        question += QStringLiteral("удалить папку \n\r\"%1\"?").arg(FromCp1251(r.FolderName));
    } else if (r.Kind == data::nkBrigade) {
        question += QStringLiteral("удалить список бригады \n\r%1?").arg(FromCp1251(r.Name));
    } else {
        question += QStringLiteral("удалить персонажа \n\r%1?").arg(FromCp1251(r.Name));
    }
    if (AskYesOrCancel(this, QStringLiteral("Warning"), question)) {
        Databases().VT.Delete(*node);
    }
}
