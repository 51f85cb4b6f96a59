// The commands of typical inserts, placeholders and the reset of the permit.
// (Drops on the trees belong to the tree views: see TreeViewDrops.)
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include "core/format/dates.h"
#include "gui/dialogs/insert_editor.h"
#include "gui/main_window/inserts/inserts_area.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/mouse_up_hook.h"

void TForm1::ConnectDropsInsertsAndReset() {
    // Ctrl with R, D, N, P or S, whatever else of Shift and Alt is held.
    // Shortcuts, unlike the key codes of a key event, find the letter under
    // any keyboard layout.
    for (const char letter : {'R', 'D', 'N', 'P', 'S'}) {
        const Qt::Key key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
        for (const Qt::KeyboardModifiers extra :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::AltModifier), Qt::ShiftModifier | Qt::AltModifier}) {
            auto *shortcut =
                new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier | extra, key)),
                              Memo1, nullptr, nullptr, Qt::WidgetShortcut);
            ConnectCommand(shortcut, &QShortcut::activated,
                           [this, letter] { Memo1KeyDown(letter); });
        }
    }

    using Target = MouseUpHook::Target;
    new MouseUpHook(
        *Assignment,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers k) { return AssignmentMouseUp(b, k); },
        Target::Field);
    new MouseUpHook(
        *Memo1->viewport(),
        [this](Qt::MouseButton b, Qt::KeyboardModifiers k) { return Memo1MouseUp(b, k); },
        Target::Field);
    new MouseUpHook(
        *Button6,
        [this](Qt::MouseButton, Qt::KeyboardModifiers) {
            Button6MouseUp();
            return false;
        },
        Target::Button);
    new MouseUpHook(
        *Button5,
        [this](Qt::MouseButton, Qt::KeyboardModifiers) {
            Button5MouseUp();
            return false;
        },
        Target::Button);

    // Once opened from "Поручается", the menu of its typical inserts is also
    // the field's context menu.
    ConnectCommand(Assignment, &QWidget::customContextMenuRequested,
                   [this](const QPoint &at) { Work->popup(Assignment->mapToGlobal(at)); });

    ConnectCommand(DeleteFold, &QPushButton::clicked, &TForm1::DeleteFoldClick);

    ConnectCommand(Button10, &QPushButton::clicked, &TForm1::MenuItem40Click);
}

void TForm1::Memo1KeyDown(char letter) {
    inserts_->Memo1KeyDown(letter);
}
bool TForm1::AssignmentMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    return inserts_->AssignmentMouseUp(button, keys);
}
void TForm1::Button6MouseUp() {
    inserts_->Button6MouseUp();
}
bool TForm1::Memo1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    return inserts_->Memo1MouseUp(button, keys);
}
void TForm1::Button5MouseUp() {
    inserts_->Button5MouseUp();
}
void TForm1::wrkClick(int item) {
    inserts_->wrkClick(item);
}
void TForm1::ourClick(int item) {
    inserts_->ourClick(item);
}
void TForm1::wrkEditClick() {
    inserts_->EditInserts(dialogs_.Form4, wrk);
}
void TForm1::wrkEdit1Click() {
    inserts_->EditInserts(dialogs_.Form3, our);
}
void TForm1::DeleteFoldClick() {
    inserts_->DeleteFoldClick();
}
void TForm1::MenuItem40Click() {
    inserts_->Reset([this] { SetDefaultDates(data::dates::kDaysDefault); });
}
