// The person editor under the persons tree, a search hit shown in it, and the buttons that add,
// save and delete the tree's nodes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/model/brigade_rows.h"
#include "core/model/person_record.h"
#include "core/model/tree.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/permit_fields/permit_adapter.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/combo_items.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_view_binding.h"

void PersonsArea::NameEdited() {
    // Copying only when the texts differ makes a matching copy a no-op, so the two edit handlers
    // cannot keep copying into each other.
    if (w_.NameEL1->text() != w_.NameEL->text())
        w_.NameEL1->setText(w_.NameEL->text());
}

void PersonsArea::SecondNameEdited() {
    if (w_.NameEL->text() != w_.NameEL1->text())
        w_.NameEL->setText(w_.NameEL1->text());
}

std::string PersonsArea::EditorName() const {
    return ToCp1251(w_.NameEL->text());
}

std::string PersonsArea::EditorGroup() const {
    return ToCp1251(w_.GR->currentText());
}

std::string PersonsArea::EditorInfo() const {
    // The five ticks and line texts come from CB and CBE, and TickedInfo combines them into the
    // brigade's info text.
    std::array<bool, 5> ticked{};
    std::array<std::string, 5> lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ticked[k] = w_.CB[k]->isChecked();
        lines[k] = ToCp1251(w_.CBE[k]->text());
    }
    return data::TickedInfo(ticked, lines);
}

bool PersonsArea::EditorNameUsable() const {
    // Always false while a folder is selected in the editor.
    return !folderSelected_ && data::UsableEditorName(EditorName());
}

void PersonsArea::AddPersonsNode(const std::function<void(data::TPersonNodeData &)> &fill,
                                 bool focusTheNewNode) {
    data::Node *focused = view_.FocusedNode();
    data::Node &node = tree_.Add(focused);
    // fill writes the record before RecordChanged reports it. With focusTheNewNode false, the
    // selection and the focus stay on the old node.
    fill(node.Person());
    tree_.RecordChanged(node);
    if (!focusTheNewNode)
        return;
    if (focused != nullptr)
        focused->SetSelected(false);
    node.SetSelected(true);
    tree_.StatesChanged();
    view_.SetFocusedNode(&node);
}

void PersonsArea::StoreBrigadeInto(data::TPersonNodeData &record) {
    data::BrigadeFields fields;
    fields.PersonText = selectedText_;
    fields.Name = EditorName();
    // ReadRoles skips the issuer, so a stored brigade does not include it.
    fields.Roles = permit_fields::ReadRoles(permit_);
    fields.Members = permit_fields::ReadBrigade(*permit_.Brg_Table);
    data::StoreBrigade(record, fields);
}

namespace {

// The record of a new folder named name.
std::function<void(data::TPersonNodeData &)> NewFolder(std::string name) {
    // The name is moved into the lambda so that it owns its text until AddPersonsNode calls it.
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
    // Only the name is checked, not folderSelected_, so a person can be added while a folder is
    // selected.
    if (!data::UsableEditorName(EditorName()))
        return;
    AddPersonsNode(
        [this](data::TPersonNodeData &r) {
            r.Name = EditorName();
            r.Group = data::PersonGroup(EditorGroup());
            r.Kind = data::nkPerson;
            data::RecordText *lines[] = {&r.Info1, &r.Info2, &r.Info3, &r.Info4, &r.Info5};
            for (std::size_t k = 0; k < w_.CBE.size(); ++k)
                *lines[k] = ToCp1251(w_.CBE[k]->text());
        },
        true);
}

void PersonsArea::AddBrigade() {
    AddPersonsNode([this](data::TPersonNodeData &r) { StoreBrigadeInto(r); }, true);
}

void PersonsArea::SaveEditorIntoFocused() {
    data::Node *node = view_.FocusedNode();
    if (node == nullptr)
        return;
    data::TPersonNodeData &r = node->Person();
    // A brigade is stored again from the permit as a whole, and a folder is only renamed. Any
    // other kind is saved as a person.
    if (r.Kind == data::nkBrigade) {
        StoreBrigadeInto(r);
    } else if (r.Kind == data::nkFolder || r.Kind == data::nkFolderOpen) {
        r.FolderName = EditorName();
    } else {
        // Computed once, on the first save of a person.
        static const std::string kUntouchedLine = ToCp1251(QStringLiteral("Доп. сведения"));
        r.Name = EditorName();
        r.Group = data::PersonGroup(EditorGroup());
        data::RecordText *lines[] = {&r.Info1, &r.Info2, &r.Info3, &r.Info4, &r.Info5};
        for (std::size_t k = 0; k < w_.CBE.size(); ++k) {
            // An Info line whose stored text equals kUntouchedLine keeps it; every other line
            // takes its editor text.
            if (*lines[k] != kUntouchedLine)
                *lines[k] = ToCp1251(w_.CBE[k]->text());
        }
    }
    tree_.RecordChanged(*node);
}

void PersonsArea::DeleteFocused() {
    data::Node *node = view_.FocusedNode();
    if (node == nullptr)
        return;
    const data::TPersonNodeData &r = node->Person();
    // The question names a folder, a brigade list or, for any other kind, a person.
    QString question = QStringLiteral("Вы действительно хотите\n\r");
    if (r.Kind == data::nkFolder || r.Kind == data::nkFolderOpen) {
        question += QStringLiteral("удалить папку \n\r\"%1\"?").arg(FromCp1251(r.FolderName));
    } else if (r.Kind == data::nkBrigade) {
        question += QStringLiteral("удалить список бригады \n\r%1?").arg(FromCp1251(r.Name));
    } else {
        question += QStringLiteral("удалить персонажа \n\r%1?").arg(FromCp1251(r.Name));
    }
    if (AskYesOrCancel(&window_, QStringLiteral("Warning"), question)) {
        tree_.Delete(*node);
    }
}

void PersonsArea::ClearEditor() {
    // The two name fields mirror each other: both end with the prompt.
    const QString prompt = QStringLiteral("Фамилия И.О.");
    w_.NameEL->clear();
    w_.NameEL1->setText(prompt);
    w_.NameEL->setText(prompt);
    w_.GR->setCurrentIndex(1);
    for (QCheckBox *box : w_.CB)
        box->setChecked(false);
    for (QLineEdit *line : w_.CBE)
        line->clear();
}

void PersonsArea::ShowFoundPerson(const data::Node &hit) {
    for (QCheckBox *box : w_.CB)
        box->setChecked(false);
    const data::TPersonNodeData &person = hit.Person();
    // SelectPerson receives Info1, a space and the name, before any editor field changes.
    SelectPerson(person.Name, person.Group, person.Info1 + " " + person.Name);
    // The group shows "нет" and the Info lines are emptied first, so a folder hit leaves them that
    // way.
    SetListText(*w_.GR, QStringLiteral("нет"));
    for (QLineEdit *line : w_.CBE)
        line->clear();
    // Any record with a non-empty FolderName is shown as a folder, whatever its kind. It returns
    // before the group and the Info lines are filled.
    if (!person.FolderName.empty()) {
        w_.NameEL->setText(FromCp1251(person.FolderName));
        SetFolderSelected(true);
        return;
    }
    SetFolderSelected(false);
    w_.NameEL->setText(FromCp1251(person.Name));
    SetListText(*w_.GR, FromCp1251(person.Group));
    const data::RecordText *info[] = {&person.Info1, &person.Info2, &person.Info3, &person.Info4,
                                      &person.Info5};
    for (std::size_t k = 0; k < 5; ++k)
        w_.CBE[k]->setText(FromCp1251(*info[k]));
}
