// The commands of typical inserts, placeholders and the reset of the permit.
// (Drops on the trees belong to the tree views: see TreeViewDrops.)
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <utility>

#include "gui/dialogs/insert_editor.h"
#include "gui/main_window/inserts/inserts_area.h"
#include "gui/qt/guarded_connect.h"
#include "gui/qt/mouse_up_hook.h"

InsertsArea::InsertsArea(QWidget &window, const InsertsWidgets &widgets, const PermitFields &permit,
                         InsertsNeighbours neighbours)
    : window_(window), w_(widgets), permit_(permit), neighbours_(std::move(neighbours)) {
    Connect();
}

void InsertsArea::Connect() {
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
                              permit_.Memo1, nullptr, nullptr, Qt::WidgetShortcut);
            ConnectCommand(window_, shortcut, &QShortcut::activated,
                           [this, letter] { Memo1KeyDown(letter); });
        }
    }

    using Target = MouseUpHook::Target;
    new MouseUpHook(
        *permit_.Assignment,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers k) { return AssignmentMouseUp(b, k); },
        Target::Field);
    new MouseUpHook(
        *permit_.Memo1->viewport(),
        [this](Qt::MouseButton b, Qt::KeyboardModifiers k) { return Memo1MouseUp(b, k); },
        Target::Field);
    new MouseUpHook(
        *w_.Button6,
        [this](Qt::MouseButton, Qt::KeyboardModifiers) {
            Button6MouseUp();
            return false;
        },
        Target::Button);
    new MouseUpHook(
        *w_.Button5,
        [this](Qt::MouseButton, Qt::KeyboardModifiers) {
            Button5MouseUp();
            return false;
        },
        Target::Button);

    // Once opened from "Поручается", the menu of its typical inserts is also
    // the field's context menu.
    ConnectCommand(
        window_, permit_.Assignment, &QWidget::customContextMenuRequested,
        [this](const QPoint &at) { w_.Work->popup(permit_.Assignment->mapToGlobal(at)); });

    ConnectCommand(window_, w_.DeleteFold, &QPushButton::clicked, [this] { DeleteFoldClick(); });

    ConnectCommand(window_, w_.Button10, &QPushButton::clicked, [this] { Reset(); });
}
