// The commands of typical inserts, placeholders and the reset of the permit.
// (Drops on the trees belong to the tree views: see TreeViewDrops.)
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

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

    for (int k = 1; k <= 7; ++k) {
        ConnectCommand(wrk[k - 1], &QAction::triggered, [this, k] { wrkClick(k); });
        ConnectCommand(our[k - 1], &QAction::triggered, [this, k] { ourClick(k); });
    }
    // Once opened from "Поручается", the menu of its typical inserts is also
    // the field's context menu.
    ConnectCommand(Assignment, &QWidget::customContextMenuRequested,
                   [this](const QPoint &at) { Work->popup(Assignment->mapToGlobal(at)); });

    ConnectCommand(wrkEdit, &QAction::triggered, &TForm1::wrkEditClick);
    ConnectCommand(wrkEdit1, &QAction::triggered, &TForm1::wrkEdit1Click);
    ConnectCommand(DeleteFold, &QPushButton::clicked, &TForm1::DeleteFoldClick);

    ConnectCommand(MenuItem40, &QAction::triggered, &TForm1::MenuItem40Click);
    ConnectCommand(Button10, &QPushButton::clicked, &TForm1::MenuItem40Click);
}
