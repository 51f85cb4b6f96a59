// The commands of persons tree editing and selection, the roles and the brigade table.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/event_hook.h"

namespace {

// Runs a command when the mouse button goes up over a picture button,
// whichever button it was.
void OnMouseUp(QLabel &image, TForm1 &form, void (TForm1::*command)()) {
    EventHook::Install(image, [&form, command](QEvent &event) {
        if (event.type() == QEvent::MouseButtonRelease)
            (form.*command)();
        return false;
    });
}

// The list of a role combo has closed (the popup view hides after the
// chosen item is shown): once the combo shows the choice, the look-up runs.
void WatchCloseUp(QComboBox &combo, TForm1 &form, void (TForm1::*closeUp)()) {
    EventHook::Install(*combo.view()->window(), [&form, closeUp](QEvent &event) {
        if (event.type() == QEvent::Hide)
            QMetaObject::invokeMethod(&form, closeUp, Qt::QueuedConnection);
        return false;
    });
}

}  // namespace

void TForm1::ConnectPersonsAndRoles() {
    ConnectCommand(NameEL, &QLineEdit::textChanged, &TForm1::NameELChange);
    ConnectCommand(NameEL1, &QLineEdit::textChanged, &TForm1::NameEL1Change);
    ConnectCommand(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
    ConnectCommand(SpeedButton3, &QToolButton::clicked, &TForm1::SpeedButton3Click);
    ConnectCommand(Multi, &QToolButton::clicked, &TForm1::MultiClick);
    ConnectCommand(SpeedButton4, &QToolButton::clicked, &TForm1::SpeedButton4Click);
    ConnectCommand(CeepChange, &QToolButton::clicked, &TForm1::CeepChangeClick);
    ConnectCommand(HHint, &QPushButton::clicked, &TForm1::HHintClick);

    // The mouse on the tree: handled before the view, which has moved the
    // focus on the press already.
    EventHook::Install(*VT->viewport(), [this](QEvent &event) {
        if (event.type() == QEvent::MouseButtonPress) {
            VTMouseDown(static_cast<QMouseEvent &>(event).button());
        } else if (event.type() == QEvent::MouseButtonRelease) {
            const auto &mouse = static_cast<QMouseEvent &>(event);
            VTMouseUp(mouse.button(), mouse.position().toPoint());
        }
        return false;
    });
    EventHook::Install(*VT, [this](QEvent &event) {
        if (event.type() == QEvent::KeyRelease && !static_cast<QKeyEvent &>(event).isAutoRepeat())
            VTKeyUp();
        return false;
    });
    // The role popup opens from the mouse-up handler only.
    VT->setContextMenuPolicy(Qt::PreventContextMenu);

    WatchCloseUp(*RUC, *this, &TForm1::RUCCloseUp);
    WatchCloseUp(*DOP, *this, &TForm1::DOPCloseUp);
    WatchCloseUp(*PRO, *this, &TForm1::PROCloseUp);
    WatchCloseUp(*NAB, *this, &TForm1::NABCloseUp);
    WatchCloseUp(*GIV, *this, &TForm1::GIVCloseUp);

    ConnectCommand(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    ConnectCommand(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    ConnectCommand(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    OnMouseUp(*Image2, *this, &TForm1::Button4Click);
    OnMouseUp(*Image3, *this, &TForm1::Button3Click);
    OnMouseUp(*Image4, *this, &TForm1::Button2Click);
    ConnectCommand(Brg_Table, &StringGrid::currentCellChanged, [this](int row, int column) {
        if (row >= 0 && column >= 0)
            Brg_TableSelectCell(column + 1, row + 1);
    });
}

using Role = PersonsArea::Role;

void TForm1::NameELChange() {
    persons_->NameEdited();
}
void TForm1::NameEL1Change() {
    persons_->SecondNameEdited();
}
void TForm1::SpeedButton1Click() {
    persons_->AddFolder();
}
void TForm1::SpeedButton3Click() {
    persons_->AddPerson();
}
void TForm1::MultiClick() {
    persons_->AddBrigade();
}
void TForm1::SpeedButton4Click() {
    persons_->DeleteFocused();
}
void TForm1::CeepChangeClick() {
    persons_->SaveEditorIntoFocused();
}
void TForm1::HHintClick() {
    persons_->AddFolderKeepingSelection();
}
void TForm1::VTMouseDown(Qt::MouseButton button) {
    persons_->TreeMouseDown(button);
}
void TForm1::VTMouseUp(Qt::MouseButton button, const QPoint &position) {
    persons_->TreeMouseUp(button, position);
}
void TForm1::VTKeyUp() {
    persons_->TreeKeyUp();
}

void TForm1::mBrgClick() {
    persons_->AddSelectedToBrigade();
}
void TForm1::mRukClick() {
    persons_->RoleCommand(Role::Manager);
}
void TForm1::mPrClick() {
    persons_->RoleCommand(Role::Producer);
}
void TForm1::mGNClick() {
    persons_->RoleCommand(Role::Issuer);
}
void TForm1::mNabClick() {
    persons_->RoleCommand(Role::Observer);
}
void TForm1::mDopClick() {
    persons_->RoleCommand(Role::Admitter);
}
void TForm1::RUCCloseUp() {
    persons_->RoleLookUp(Role::Manager);
}
void TForm1::DOPCloseUp() {
    persons_->RoleLookUp(Role::Admitter);
}
void TForm1::PROCloseUp() {
    persons_->RoleLookUp(Role::Producer);
}
void TForm1::NABCloseUp() {
    persons_->RoleLookUp(Role::Observer);
}
void TForm1::GIVCloseUp() {
    persons_->RoleLookUp(Role::Issuer);
}
void TForm1::MenuItem41Click() {
    persons_->ResetRoleList(Role::Manager);
}
void TForm1::MenuItem42Click() {
    persons_->ResetRoleList(Role::Admitter);
}
void TForm1::MenuItem43Click() {
    persons_->ResetRoleList(Role::Producer);
}
void TForm1::MenuItem44Click() {
    persons_->ResetRoleList(Role::Observer);
}
void TForm1::MenuItem45Click() {
    persons_->ResetRoleList(Role::Issuer);
}
void TForm1::MenuItem46Click() {
    persons_->KeepLoadedBrigade();
}

void TForm1::Button3Click() {
    persons_->AddEditorToBrigade();
}
void TForm1::Button4Click() {
    persons_->SendEditorAsProducer();
}
void TForm1::Button2Click() {
    persons_->RemoveSelectedMember();
}
void TForm1::Brg_TableSelectCell(int /*col*/, int row) {
    persons_->SelectBrigadeRow(row);
}
