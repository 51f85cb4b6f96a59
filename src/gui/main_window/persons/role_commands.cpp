// The roles of the permit: the role popup on a person of the persons tree,
// the look-up after a role combo's list closes, the reset of the role lists
// and "Назначить" on a saved brigade.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

#include "core/model/person_record.h"
#include "core/model/role_list.h"
#include "gui/dialogs/question.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/combo_items.h"
#include "gui/qt/event_hook.h"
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
QString TForm1::AssignedAs(Role role) {
    const QString names[] = {QStringLiteral("руководителем"), QStringLiteral("допускающим"),
                             QStringLiteral("производителем"), QStringLiteral("наблюдающим"),
                             QString()};
    return names[static_cast<int>(role)];
}

// In the order of Role.
TForm1::RoleControls TForm1::RoleControlsOf(Role role) const {
    const RoleControls controls[] = {{RUC, GRR}, {DOP, GRO}, {PRO, GRP}, {NAB, GRN}, {GIV, GRG}};
    return controls[static_cast<int>(role)];
}

bool TForm1::AskToGoOn(const QString &question) {
    return AskYesOrCancel(this, QStringLiteral("Предупреждение!"), question);
}

bool TForm1::AskAboutRoles(std::initializer_list<Role> roles, const std::string &name) {
    for (Role role : roles) {
        if (ToCp1251(RoleControlsOf(role).Combo->currentText()) == name &&
            !AskToGoOn(QStringLiteral("Этот человек уже назначен\n%1. Продолжить?")
                           .arg(AssignedAs(role)))) {
            return false;
        }
    }
    return true;
}

void TForm1::RoleCommand(Role role) {
    QComboBox &combo = *RoleControlsOf(role).Combo;
    std::vector<std::string> items = ItemsOf(combo);
    editor::UpdateRoleList(items, SelectedPersonName);
    ShowItemsKeepingText(combo, items);

    if (ScanBrigadeFor(SelectedPersonName,
                       QStringLiteral("Такая фамилия уже есть\nв членах бригады. Продолжить?"),
                       {}) == 0) {
        return;
    }
    const bool asked =
        role == Role::Observer || role == Role::Admitter
            ? AskAboutRoles({Role::Manager, Role::Producer, Role::Admitter, Role::Observer},
                            SelectedPersonName)
            : AskAboutRoles({Role::Admitter, Role::Observer}, SelectedPersonName);
    if (!asked)
        return;
    combo.setEditText(FromCp1251(SelectedPersonName));
    RoleControlsOf(role).Group->setEditText(FromCp1251(SelectedPersonGroup));
    if (role == Role::Manager)
        ManagerText = SelectedPersonText;
}

void TForm1::mRukClick() {
    RoleCommand(Role::Manager);
}
void TForm1::mPrClick() {
    RoleCommand(Role::Producer);
}
void TForm1::mGNClick() {
    RoleCommand(Role::Issuer);
}
void TForm1::mNabClick() {
    RoleCommand(Role::Observer);
}
void TForm1::mDopClick() {
    RoleCommand(Role::Admitter);
}

void TForm1::mBrgClick() {
    if (Brg_Table->Cells(1, 1).isEmpty())
        FirstMemberText = SelectedPersonText;
    const int row = ScanBrigadeFor(
        SelectedPersonName, QStringLiteral("Такая фамилия уже есть. Продолжить?"),
        [this](int match) { SetMemberCells(match, SelectedPersonName, SelectedPersonGroup); });
    if (row == 0)
        return;
    if (!AskAboutRoles({Role::Manager, Role::Producer, Role::Admitter, Role::Observer},
                       SelectedPersonName)) {
        return;
    }
    SetMemberCells(row, SelectedPersonName, SelectedPersonGroup);
    Brg_Table->SetCells(3, row, QString());
}

// The list of a role combo has closed (the popup view hides after the
// chosen item is shown): once the combo shows the choice, the look-up runs.
void TForm1::WatchCloseUp(QComboBox &combo, void (TForm1::*closeUp)()) {
    EventHook::Install(*combo.view()->window(), [this, closeUp](QEvent &event) {
        if (event.type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, closeUp, Qt::QueuedConnection);
        return false;
    });
}

void TForm1::RoleLookUp(Role role) {
    const std::string shown = ToCp1251(RoleControlsOf(role).Combo->currentText());
    const data::Node *hit = data::FindPersonByName(Databases().VT, shown);
    if (hit == nullptr)
        return;
    SelectedPersonName = hit->Person().Name;
    SelectedPersonGroup = hit->Person().Group;
    if (role == Role::Manager)
        SelectedPersonText = data::PersonDescription(hit->Person());
    static const std::string kNoManager = ToCp1251(QStringLiteral("Не назначается"));
    static const std::string kStaff = ToCp1251(QStringLiteral("Оперативному персоналу"));
    if (shown.empty() || (role == Role::Manager && shown == kNoManager) ||
        (role == Role::Admitter && shown == kStaff)) {
        return;
    }
    RoleCommand(role);
}

void TForm1::RUCCloseUp() {
    RoleLookUp(Role::Manager);
}
void TForm1::DOPCloseUp() {
    RoleLookUp(Role::Admitter);
}
void TForm1::PROCloseUp() {
    RoleLookUp(Role::Producer);
}
void TForm1::NABCloseUp() {
    RoleLookUp(Role::Observer);
}
void TForm1::GIVCloseUp() {
    RoleLookUp(Role::Issuer);
}

void TForm1::ResetRoleList(QComboBox &combo, const QString &entry) {
    combo.clear();
    combo.clearEditText();
    combo.addItem(entry);
    combo.setCurrentIndex(0);
}

void TForm1::MenuItem41Click() {
    ResetRoleList(*RUC, QStringLiteral("Не назначается"));
}
void TForm1::MenuItem42Click() {
    ResetRoleList(*DOP, QStringLiteral("Оперативному персоналу"));
}
void TForm1::MenuItem43Click() {
    ResetRoleList(*PRO, QString());
}
void TForm1::MenuItem44Click() {
    ResetRoleList(*NAB, QString());
}
void TForm1::MenuItem45Click() {
    ResetRoleList(*GIV, QString());
}

void TForm1::MenuItem46Click() {
    BrigadeBackupTaken = false;
    BrigadeAssigned = true;
}

data::BrigadeRoles TForm1::RoleTexts() const {
    return {ToCp1251(RUC->currentText()), ToCp1251(GRR->currentText()),
            ToCp1251(DOP->currentText()), ToCp1251(GRO->currentText()),
            ToCp1251(PRO->currentText()), ToCp1251(GRP->currentText()),
            ToCp1251(NAB->currentText()), ToCp1251(GRN->currentText())};
}

void TForm1::ShowRoleTexts(const data::BrigadeRoles &roles) {
    RUC->setEditText(FromCp1251(roles.RUC));
    GRR->setEditText(FromCp1251(roles.GRR));
    DOP->setEditText(FromCp1251(roles.DOP));
    GRO->setEditText(FromCp1251(roles.GRO));
    PRO->setEditText(FromCp1251(roles.PRO));
    GRP->setEditText(FromCp1251(roles.GRP));
    NAB->setEditText(FromCp1251(roles.NAB));
    GRN->setEditText(FromCp1251(roles.GRN));
}
