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
#include <functional>
#include <utility>

#include "core/model/tree.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/event_hook.h"

#include "gui/qt/guarded_connect.h"

namespace {

// Runs a command when the mouse button goes up over a picture button,
// whichever button it was.
void OnMouseUp(QLabel &image, const std::function<void()> &command) {
    EventHook::Install(image, [command](QEvent &event) {
        if (event.type() == QEvent::MouseButtonRelease)
            command();
        return false;
    });
}

// The list of a role combo has closed (the popup view hides after the
// chosen item is shown): once the combo shows the choice, the look-up runs
// as a command of window.
void WatchCloseUp(QComboBox &combo, QWidget &window, const std::function<void()> &closeUp) {
    EventHook::Install(*combo.view()->window(), [&window, &combo, closeUp](QEvent &event) {
        if (event.type() == QEvent::Hide) {
            QMetaObject::invokeMethod(
                &window, [&window, &combo, closeUp] { RunCommandOf(&window, &combo, closeUp); },
                Qt::QueuedConnection);
        }
        return false;
    });
}

}  // namespace

using Role = PersonsArea::Role;

PersonsArea::PersonsArea(QWidget &window, const PersonsWidgets &widgets, const PermitFields &permit,
                         TreeViewBinding &view, data::Tree &tree)
    : window_(window), w_(widgets), permit_(permit), view_(view), tree_(tree) {
    Connect();
}

void PersonsArea::Connect() {
    const auto command = [this](auto *sender, auto signal, auto handler) {
        ConnectCommand(window_, sender, signal, std::bind_front(handler, this));
    };
    command(w_.NameEL, &QLineEdit::textChanged, &PersonsArea::NameEdited);
    command(w_.NameEL1, &QLineEdit::textChanged, &PersonsArea::SecondNameEdited);
    command(w_.SpeedButton1, &QToolButton::clicked, &PersonsArea::AddFolder);
    command(w_.SpeedButton3, &QToolButton::clicked, &PersonsArea::AddPerson);
    command(w_.Multi, &QToolButton::clicked, &PersonsArea::AddBrigade);
    command(w_.SpeedButton4, &QToolButton::clicked, &PersonsArea::DeleteFocused);
    command(w_.CeepChange, &QToolButton::clicked, &PersonsArea::SaveEditorIntoFocused);
    command(w_.HHint, &QPushButton::clicked, &PersonsArea::AddFolderKeepingSelection);

    // The mouse on the tree: handled before the view, which has moved the
    // focus on the press already.
    EventHook::Install(*w_.VT->viewport(), [this](QEvent &event) {
        if (event.type() == QEvent::MouseButtonPress) {
            TreeMouseDown(static_cast<QMouseEvent &>(event).button());
        } else if (event.type() == QEvent::MouseButtonRelease) {
            const auto &mouse = static_cast<QMouseEvent &>(event);
            TreeMouseUp(mouse.button(), mouse.position().toPoint());
        }
        return false;
    });
    EventHook::Install(*w_.VT, [this](QEvent &event) {
        if (event.type() == QEvent::KeyRelease && !static_cast<QKeyEvent &>(event).isAutoRepeat())
            TreeKeyUp();
        return false;
    });
    // The role popup opens from the mouse-up handler only.
    w_.VT->setContextMenuPolicy(Qt::PreventContextMenu);

    for (const auto &[combo, role] :
         {std::pair{permit_.RUC, Role::Manager}, std::pair{permit_.DOP, Role::Admitter},
          std::pair{permit_.PRO, Role::Producer}, std::pair{permit_.NAB, Role::Observer},
          std::pair{permit_.GIV, Role::Issuer}}) {
        WatchCloseUp(*combo, window_, [this, role = role] { RoleLookUp(role); });
    }

    command(w_.Button3, &QPushButton::clicked, &PersonsArea::AddEditorToBrigade);
    command(w_.Button4, &QPushButton::clicked, &PersonsArea::SendEditorAsProducer);
    command(w_.Button2, &QPushButton::clicked, &PersonsArea::RemoveSelectedMember);
    OnMouseUp(*w_.Image2, [this] { SendEditorAsProducer(); });
    OnMouseUp(*w_.Image3, [this] { AddEditorToBrigade(); });
    OnMouseUp(*w_.Image4, [this] { RemoveSelectedMember(); });
    ConnectCommand(window_, permit_.Brg_Table, &StringGrid::currentCellChanged,
                   [this](int row, int column) {
                       if (row >= 0 && column >= 0)
                           SelectBrigadeRow(row + 1);
                   });
}
