// The roles of the permit: the role popup on a person of the persons tree,
// the look-up after a role combo's list closes, the reset of the role lists
// and "Назначить" on a saved brigade.
#include <QComboBox>

#include "core/model/person_record.h"
#include "core/model/role_list.h"
#include "core/model/tree.h"
#include "gui/dialogs/question.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/combo_items.h"
#include "gui/qt/qt_text.h"

namespace {

// The combo's item list as the role list update reads it.
std::vector<std::string> ItemsOf(const QComboBox &combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i)
        items.push_back(ToCp1251(combo.itemText(i)));
    return items;
}

// Puts the items into the combo; the text it shows stays as it was.
void ShowItemsKeepingText(QComboBox &combo, const std::vector<std::string> &items) {
    QStringList texts;
    for (const std::string &item : items)
        texts << FromCp1251(item);
    SetComboItems(combo, texts, false);
}

}  // namespace

// How the questions name a role a person holds already; nobody is asked
// about the issuer.
QString PersonsArea::AssignedAs(Role role) {
    // Indexed by Role's value, so the order must match Manager, Admitter, Producer, Observer,
    // Issuer. The issuer gets an empty name.
    const QString names[] = {QStringLiteral("руководителем"), QStringLiteral("допускающим"),
                             QStringLiteral("производителем"), QStringLiteral("наблюдающим"),
                             QString()};
    return names[static_cast<int>(role)];
}

// In the order of Role.
PersonsArea::RoleControls PersonsArea::RoleControlsOf(Role role) const {
    // Each row pairs a role's name combo with its group combo; any new Role needs a row here in
    // the same place.
    const RoleControls controls[] = {{permit_.RUC, permit_.GRR},
                                     {permit_.DOP, permit_.GRO},
                                     {permit_.PRO, permit_.GRP},
                                     {permit_.NAB, permit_.GRN},
                                     {permit_.GIV, permit_.GRG}};
    return controls[static_cast<int>(role)];
}

bool PersonsArea::AskToGoOn(const QString &question) {
    return AskYesOrCancel(&window_, QStringLiteral("Предупреждение!"), question);
}

bool PersonsArea::AskAboutRoles(std::initializer_list<Role> roles, const std::string &name) {
    // The roles are checked in the order given, against the exact CP1251 text each combo shows;
    // the first Cancel stops and the rest go unasked.
    for (Role role : roles) {
        if (ToCp1251(RoleControlsOf(role).Combo->currentText()) == name &&
            !AskToGoOn(QStringLiteral("Этот человек уже назначен\n%1. Продолжить?")
                           .arg(AssignedAs(role)))) {
            return false;
        }
    }
    return true;
}

void PersonsArea::RoleCommand(Role role) {
    QComboBox &combo = *RoleControlsOf(role).Combo;
    std::vector<std::string> items = ItemsOf(combo);
    // The combo's list is updated with the name before any question, so it stays updated even when
    // a later question is cancelled.
    data::UpdateRoleList(items, selectedName_);
    ShowItemsKeepingText(combo, items);

    // With an empty onYes the scan only asks questions. A 0 result (Cancel) stops the command, and
    // any free row it returns is not used here.
    if (ScanBrigadeFor(selectedName_,
                       QStringLiteral("Такая фамилия уже есть\nв членах бригады. Продолжить?"),
                       {}) == 0) {
        return;
    }
    // For observer or admitter, the questions cover all four other roles, its own included. For
    // manager, producer or issuer, they cover only admitter and observer. For example, a current
    // manager made producer gets no question.
    const bool asked =
        role == Role::Observer || role == Role::Admitter
            ? AskAboutRoles({Role::Manager, Role::Producer, Role::Admitter, Role::Observer},
                            selectedName_)
            : AskAboutRoles({Role::Admitter, Role::Observer}, selectedName_);
    if (!asked)
        return;
    combo.setEditText(FromCp1251(selectedName_));
    RoleControlsOf(role).Group->setEditText(FromCp1251(selectedGroup_));
    if (role == Role::Manager)
        managerText_ = selectedText_;
}

void PersonsArea::AddSelectedToBrigade() {
    // The "#S" text is taken before the scan, so it changes even when a question is then
    // cancelled.
    if (permit_.Brg_Table->Cells(1, 1).isEmpty())
        firstMemberText_ = selectedText_;
    // Rows that already hold the name are rewritten with name and group on each Yes. After the
    // role questions the free row gets the person too.
    const int row =
        ScanBrigadeFor(selectedName_, QStringLiteral("Такая фамилия уже есть. Продолжить?"),
                       [this](int match) { SetMemberCells(match, selectedName_, selectedGroup_); });
    if (row == 0)
        return;
    if (!AskAboutRoles({Role::Manager, Role::Producer, Role::Admitter, Role::Observer},
                       selectedName_)) {
        return;
    }
    SetMemberCells(row, selectedName_, selectedGroup_);
    // Column 3 of the new member's row is emptied.
    permit_.Brg_Table->SetCells(3, row, QString());
}

void PersonsArea::SelectPerson(const std::string &name, const std::string &group,
                               const std::string &text) {
    selectedName_ = name;
    selectedGroup_ = group;
    selectedText_ = text;
}

void PersonsArea::RoleLookUp(Role role) {
    const std::string shown = ToCp1251(RoleControlsOf(role).Combo->currentText());
    // The look-up matches the combo's shown text; with no hit, nothing changes.
    const data::Node *hit = data::FindPersonByName(tree_, shown);
    if (hit == nullptr)
        return;
    // Name and group change on any hit, even when the placeholder check below then skips the role
    // command. The description changes only for the manager.
    selectedName_ = hit->Person().Name;
    selectedGroup_ = hit->Person().Group;
    if (role == Role::Manager)
        selectedText_ = data::PersonDescription(hit->Person());
    // The static strings are converted once, on the first look-up.
    static const std::string kNoManager = ToCp1251(QStringLiteral("Не назначается"));
    static const std::string kStaff = ToCp1251(QStringLiteral("Оперативному персоналу"));
    // An empty text, "Не назначается" for the manager and "Оперативному персоналу" for the
    // admitter end here without the role command.
    if (shown.empty() || (role == Role::Manager && shown == kNoManager) ||
        (role == Role::Admitter && shown == kStaff)) {
        return;
    }
    RoleCommand(role);
}

void PersonsArea::ResetRoleList(Role role) {
    // The first entry of the list that stays.
    const QString entries[] = {QStringLiteral("Не назначается"),
                               QStringLiteral("Оперативному персоналу"), QString(), QString(),
                               QString()};
    QComboBox &combo = *RoleControlsOf(role).Combo;
    combo.clear();
    combo.clearEditText();
    // Producer, observer and issuer get a single empty item, so their combo shows an empty text.
    combo.addItem(entries[static_cast<int>(role)]);
    combo.setCurrentIndex(0);
}

void PersonsArea::KeepLoadedBrigade() {
    // With the flag cleared, the next person load does not restore anything, and the next brigade
    // load takes a new backup of the fields as they now stand.
    backupTaken_ = false;
}
