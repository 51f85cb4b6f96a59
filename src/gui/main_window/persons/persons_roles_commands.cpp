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

    ConnectCommand(mBrg, &QAction::triggered, &TForm1::mBrgClick);
    ConnectCommand(mRuk, &QAction::triggered, &TForm1::mRukClick);
    ConnectCommand(mPr, &QAction::triggered, &TForm1::mPrClick);
    ConnectCommand(mGN, &QAction::triggered, &TForm1::mGNClick);
    ConnectCommand(mNab, &QAction::triggered, &TForm1::mNabClick);
    ConnectCommand(mDop, &QAction::triggered, &TForm1::mDopClick);
    WatchCloseUp(*RUC, &TForm1::RUCCloseUp);
    WatchCloseUp(*DOP, &TForm1::DOPCloseUp);
    WatchCloseUp(*PRO, &TForm1::PROCloseUp);
    WatchCloseUp(*NAB, &TForm1::NABCloseUp);
    WatchCloseUp(*GIV, &TForm1::GIVCloseUp);
    ConnectCommand(MenuItem41_45[0], &QAction::triggered, &TForm1::MenuItem41Click);
    ConnectCommand(MenuItem41_45[1], &QAction::triggered, &TForm1::MenuItem42Click);
    ConnectCommand(MenuItem41_45[2], &QAction::triggered, &TForm1::MenuItem43Click);
    ConnectCommand(MenuItem41_45[3], &QAction::triggered, &TForm1::MenuItem44Click);
    ConnectCommand(MenuItem41_45[4], &QAction::triggered, &TForm1::MenuItem45Click);
    ConnectCommand(MenuItem46, &QAction::triggered, &TForm1::MenuItem46Click);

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
