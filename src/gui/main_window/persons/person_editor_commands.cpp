// The person editor under the persons tree and the buttons that add, save
// and delete the tree's nodes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/model/brigade_rows.h"
#include "core/model/person_record.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_view_binding.h"

void PersonsArea::NameEdited() {
    if (form_.NameEL1->text() != form_.NameEL->text())
        form_.NameEL1->setText(form_.NameEL->text());
}

void PersonsArea::SecondNameEdited() {
    if (form_.NameEL->text() != form_.NameEL1->text())
        form_.NameEL->setText(form_.NameEL1->text());
}

std::string PersonsArea::EditorName() const {
    return ToCp1251(form_.NameEL->text());
}

std::string PersonsArea::EditorGroup() const {
    return ToCp1251(form_.GR->currentText());
}

std::string PersonsArea::EditorInfo() const {
    std::array<bool, 5> ticked{};
    std::array<std::string, 5> lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ticked[k] = form_.CB[k]->isChecked();
        lines[k] = ToCp1251(form_.CBE[k]->text());
    }
    return data::TickedInfo(ticked, lines);
}

bool PersonsArea::EditorNameUsable() const {
    return !folderSelected_ && data::UsableEditorName(EditorName());
}

void PersonsArea::AddPersonsNode(const std::function<void(data::TPersonNodeData &)> &fill,
                                 bool focusTheNewNode) {
    data::Tree &tree = form_.Databases().VT;
    data::Node *focused = form_.PersonsView().FocusedNode();
    data::Node &node = tree.Add(focused);
    fill(node.Person());
    tree.RecordChanged(node);
    if (!focusTheNewNode)
        return;
    if (focused != nullptr)
        focused->SetSelected(false);
    node.SetSelected(true);
    tree.StatesChanged();
    form_.PersonsView().SetFocusedNode(&node);
}

void PersonsArea::StoreBrigadeInto(data::TPersonNodeData &record) {
    data::BrigadeFields fields;
    fields.PersonText = selectedText_;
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

void PersonsArea::AddFolder() {
    AddPersonsNode(NewFolder(EditorName()), true);
}

void PersonsArea::AddFolderKeepingSelection() {
    AddPersonsNode(NewFolder(EditorName()), false);
}

void PersonsArea::AddPerson() {
    if (!data::UsableEditorName(EditorName()))
        return;
    AddPersonsNode(
        [this](data::TPersonNodeData &r) {
            r.Name = EditorName();
            r.Group = data::PersonGroup(EditorGroup());
            r.Kind = data::nkPerson;
            data::RecordText *lines[] = {&r.Info1, &r.Info2, &r.Info3, &r.Info4, &r.Info5};
            for (std::size_t k = 0; k < form_.CBE.size(); ++k)
                *lines[k] = ToCp1251(form_.CBE[k]->text());
        },
        true);
}

void PersonsArea::AddBrigade() {
    AddPersonsNode([this](data::TPersonNodeData &r) { StoreBrigadeInto(r); }, true);
}

void PersonsArea::SaveEditorIntoFocused() {
    data::Node *node = form_.PersonsView().FocusedNode();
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
        for (std::size_t k = 0; k < form_.CBE.size(); ++k) {
            if (*lines[k] != kUntouchedLine)
                *lines[k] = ToCp1251(form_.CBE[k]->text());
        }
    }
    form_.Databases().VT.RecordChanged(*node);
}

void PersonsArea::DeleteFocused() {
    data::Node *node = form_.PersonsView().FocusedNode();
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
    if (AskYesOrCancel(&form_, QStringLiteral("Warning"), question)) {
        form_.Databases().VT.Delete(*node);
    }
}
