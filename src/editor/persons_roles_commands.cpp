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

#include "editor/event_hook.h"
#include "editor/main_window.h"
#include "editor/string_grid.h"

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

// Connects the persons tree, its role menu, the five role combo boxes, the insert menu items and
// the brigade table to their handlers. A Qt connection made twice calls its slot twice, so this
// must run only once.
void TForm1::ConnectPersonsAndRoles() {
    connect(NameEL, &QLineEdit::textChanged, this, &TForm1::NameELChange);
    connect(NameEL1, &QLineEdit::textChanged, this, &TForm1::NameEL1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(Multi, &QToolButton::clicked, this, &TForm1::MultiClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(CeepChange, &QToolButton::clicked, this, &TForm1::CeepChangeClick);
    connect(HHint, &QPushButton::clicked, this, &TForm1::HHintClick);

    // The mouse on the tree: handled before the view, which has moved the
    // focus on the press already.
    EventHook::Install(*VT->viewport(), [this](QEvent &event) {
        if (event.type() == QEvent::MouseButtonPress) {
            // A press passes on only the button. The position is taken on release, where VTMouseUp
            // may open the role popup.
            VTMouseDown(static_cast<QMouseEvent &>(event).button());
        } else if (event.type() == QEvent::MouseButtonRelease) {
            const auto &mouse = static_cast<QMouseEvent &>(event);
            VTMouseUp(mouse.button(), mouse.position().toPoint());
        }
        return false;
    });
    EventHook::Install(*VT, [this](QEvent &event) {
        // Auto-repeat releases are skipped, so a key held down calls VTKeyUp once, on its real
        // release.
        if (event.type() == QEvent::KeyRelease && !static_cast<QKeyEvent &>(event).isAutoRepeat())
            VTKeyUp();
        return false;
    });
    // The role popup opens from the mouse-up handler only.
    VT->setContextMenuPolicy(Qt::PreventContextMenu);

    connect(mBrg, &QAction::triggered, this, &TForm1::mBrgClick);
    connect(mRuk, &QAction::triggered, this, &TForm1::mRukClick);
    connect(mPr, &QAction::triggered, this, &TForm1::mPrClick);
    connect(mGN, &QAction::triggered, this, &TForm1::mGNClick);
    connect(mNab, &QAction::triggered, this, &TForm1::mNabClick);
    connect(mDop, &QAction::triggered, this, &TForm1::mDopClick);
    WatchCloseUp(*RUC, &TForm1::RUCCloseUp);
    WatchCloseUp(*DOP, &TForm1::DOPCloseUp);
    WatchCloseUp(*PRO, &TForm1::PROCloseUp);
    WatchCloseUp(*NAB, &TForm1::NABCloseUp);
    WatchCloseUp(*GIV, &TForm1::GIVCloseUp);
    // Array index 0 to 4 maps to MenuItem41Click to MenuItem45Click in that order, so reordering
    // the array changes which handler each item runs.
    connect(MenuItem41_45[0], &QAction::triggered, this, &TForm1::MenuItem41Click);
    connect(MenuItem41_45[1], &QAction::triggered, this, &TForm1::MenuItem42Click);
    connect(MenuItem41_45[2], &QAction::triggered, this, &TForm1::MenuItem43Click);
    connect(MenuItem41_45[3], &QAction::triggered, this, &TForm1::MenuItem44Click);
    connect(MenuItem41_45[4], &QAction::triggered, this, &TForm1::MenuItem45Click);
    connect(MenuItem46, &QAction::triggered, this, &TForm1::MenuItem46Click);

    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    // The pictures do not follow the button numbers: Image2 runs Button4Click, Image3 runs
    // Button3Click, and Image4 runs Button2Click.
    OnMouseUp(*Image2, *this, &TForm1::Button4Click);
    OnMouseUp(*Image3, *this, &TForm1::Button3Click);
    OnMouseUp(*Image4, *this, &TForm1::Button2Click);
    connect(Brg_Table, &StringGrid::currentCellChanged, this, [this](int row, int column) {
        // The grid gives 0-based row and column, while Brg_TableSelectCell takes the column first
        // and both 1-based. So cell (0, 0) arrives as (1, 1), and negative indices are dropped.
        if (row >= 0 && column >= 0)
            Brg_TableSelectCell(column + 1, row + 1);
    });
}
