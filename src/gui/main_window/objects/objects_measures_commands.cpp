// The commands of objects tree editing and selection and the measures table.
#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include "gui/grids/measures_cell_editor.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/objects/objects_area.h"
#include "gui/qt/event_hook.h"

void TForm1::ConnectObjectsAndMeasures() {
    ConnectCommand(SpeedButton5, &QToolButton::clicked, &TForm1::SpeedButton5Click);
    ConnectCommand(SpeedButton6, &QToolButton::clicked, &TForm1::SpeedButton6Click);
    ConnectCommand(SpeedButton7, &QToolButton::clicked, &TForm1::SpeedButton7Click);
    ConnectCommand(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);

    EventHook::Install(*VT1->viewport(), [this](QEvent &event) {
        if (event.type() == QEvent::MouseButtonPress)
            VT1MouseDown(static_cast<QMouseEvent *>(&event));
        else if (event.type() == QEvent::MouseButtonRelease)
            VT1MouseUp(static_cast<QMouseEvent *>(&event));
        return false;
    });
    // Key releases of the tree itself, not of its in-place editor; a held
    // key is released once.
    EventHook::Install(*VT1, [this](QEvent &event) {
        if (event.type() == QEvent::KeyRelease && VT1->hasFocus()) {
            auto *key = static_cast<QKeyEvent *>(&event);
            if (!key->isAutoRepeat())
                VT1KeyUp(key);
        }
        return false;
    });

    ConnectCommand(Button12, &QPushButton::clicked, &TForm1::Button12Click);
    ConnectCommand(Temp, &QPushButton::clicked, &TForm1::TempClick);
    ConnectCommand(AddBox, &QPushButton::clicked, &TForm1::AddBoxClick);
    ConnectCommand(AddNode, &QPushButton::clicked, &TForm1::AddNodeClick);
    ConnectCommand(DelNode, &QPushButton::clicked, &TForm1::DelNodeClick);
    ConnectCommand(FindBox, &QPushButton::clicked, &TForm1::FindBoxClick);
    ConnectCommand(AddFold, &QPushButton::clicked, &TForm1::AddFoldClick);
    ConnectCommand(DelNodeVT1, &QPushButton::clicked, &TForm1::DelNodeVT1Click);

    // The measures grid: its popup menu, modes and mouse.
    const auto popup = [this] { Table_pMenu->popup(QCursor::pos()); };
    Obj_Table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Obj_Table, &QWidget::customContextMenuRequested, this, popup);
    connect(&objects_->CellEditor(), &MeasuresCellDelegate::MenuRequested, this, popup);
    ConnectCommand(Obj_Table, &QTableWidget::currentCellChanged, [this](int row, int col) {
        if (row >= 0 && col >= 0)
            Obj_TableSelectCell(row + 1, col + 1);
    });
    grids::SetMode(*Obj_Table, grids::GridMode::Edit);
    Obj_Table->setMouseTracking(true);
    EventHook::Install(*Obj_Table->viewport(), [this](QEvent &event) {
        switch (event.type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return Obj_TableMouseDown(static_cast<QMouseEvent *>(&event));
            case QEvent::MouseMove:
                return Obj_TableMouseMove(static_cast<QMouseEvent *>(&event));
            default:
                return false;
        }
    });
    // The table opens the current cell's editor as it takes the focus.
    EventHook::Install(*Obj_Table, [this](QEvent &event) {
        if (event.type() == QEvent::FocusIn && grids::ModeOf(*Obj_Table) == grids::GridMode::Edit) {
            grids::CellEditor(*Obj_Table);
        }
        return false;
    });
    for (QWidget *part :
         {static_cast<QWidget *>(Obj_Table), Obj_Table->viewport(),
          static_cast<QWidget *>(Obj_Table->verticalScrollBar()),
          Obj_Table->verticalHeader()->viewport(), Obj_Table->horizontalHeader()->viewport()}) {
        EventHook::Install(*part, [this](QEvent &event) {
            if (event.type() != QEvent::Wheel)
                return false;
            auto *wheel = static_cast<QWheelEvent *>(&event);
            wheel->accept();
            return wheel->angleDelta().y() < 0 ? Obj_TableMouseWheelDown()
                                               : Obj_TableMouseWheelUp();
        });
    }
}
