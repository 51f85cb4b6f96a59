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
#include <functional>

#include "core/model/tree.h"
#include "gui/grids/measures_cell_editor.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/objects/objects_area.h"
#include "gui/qt/event_hook.h"
#include "gui/qt/guarded_connect.h"
#include "gui/trees/tree_view_binding.h"

// Each entry of this helper names only a sender, its signal and an ObjectsArea member.
// std::bind_front fixes this as the object the member runs on, and ConnectCommand gets window_ as
// well.
void ObjectsArea::Connect() {
    const auto command = [this](auto *sender, auto signal, auto handler) {
        ConnectCommand(window_, sender, signal, std::bind_front(handler, this));
    };
    command(w_.SpeedButton5, &QToolButton::clicked, &ObjectsArea::AddFolder);
    command(w_.SpeedButton6, &QToolButton::clicked, &ObjectsArea::AddObject);
    command(w_.SpeedButton7, &QToolButton::clicked, &ObjectsArea::DeleteFocusedNode);
    command(w_.SpeedButton2, &QToolButton::clicked, &ObjectsArea::SaveIntoFocusedNode);

    // Both tree hooks return false, so the tree still receives its mouse and key events and moves
    // its focus and selection as usual.
    EventHook::Install(*w_.VT1->viewport(), [this](QEvent &event) {
        if (event.type() == QEvent::MouseButtonPress)
            TreePressed();
        else if (event.type() == QEvent::MouseButtonRelease)
            TreeReleased(static_cast<QMouseEvent &>(event));
        return false;
    });
    // Key releases of the tree itself, not of its in-place editor; a held
    // key is released once.
    EventHook::Install(*w_.VT1, [this](QEvent &event) {
        if (event.type() == QEvent::KeyRelease && w_.VT1->hasFocus()) {
            if (!static_cast<QKeyEvent &>(event).isAutoRepeat())
                ShowFocusedObject();
        }
        return false;
    });

    command(w_.Button12, &QPushButton::clicked, &ObjectsArea::NotNeeded);
    command(w_.Temp, &QPushButton::clicked, &ObjectsArea::ShowTempArea);
    command(w_.AddBox, &QPushButton::clicked, &ObjectsArea::InsertRowHere);
    command(w_.AddNode, &QPushButton::clicked, &ObjectsArea::CopySelectedCells);
    command(w_.DelNode, &QPushButton::clicked, &ObjectsArea::DeleteRowHere);
    command(w_.FindBox, &QPushButton::clicked, &ObjectsArea::PasteTable);
    command(w_.AddFold, &QPushButton::clicked, &ObjectsArea::TakeIntoTempArea);
    command(w_.DelNodeVT1, &QPushButton::clicked, &ObjectsArea::ClearTempArea);

    // The measures grid: its popup menu, modes and mouse.
    StringGrid *table = permit_.Obj_Table;
    // One popup serves the grid itself and the cell editor's MenuRequested, so a right click shows
    // Table_pMenu at the pointer whether or not an editor is open. Connecting with &window_ as the
    // context ends both connections when the window goes.
    const auto popup = [this] { w_.Table_pMenu->popup(QCursor::pos()); };
    // Qt emits customContextMenuRequested only under Qt::CustomContextMenu.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table, &QWidget::customContextMenuRequested, &window_, popup);
    QObject::connect(editor_, &MeasuresCellDelegate::MenuRequested, &window_, popup);
    // Qt gives zero-based indices, and -1 when there is no current cell. Those cases are skipped,
    // and the rest become one-based: Qt row 0, column 1 calls CellSelected(1, 2).
    ConnectCommand(window_, table, &QTableWidget::currentCellChanged, [this](int row, int col) {
        if (row >= 0 && col >= 0)
            CellSelected(row + 1, col + 1);
    });
    // The FocusIn hook below opens the cell editor only in this mode.
    grids::SetMode(*table, grids::GridMode::Edit);
    // Without tracking, Qt sends MouseMove only while a button is held, and TableMoved would miss
    // plain hovering.
    table->setMouseTracking(true);
    EventHook::Install(*table->viewport(), [this](QEvent &event) {
        switch (event.type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // The handlers' results are returned as they stand, so TablePressed and TableMoved
                // decide whether the table still sees the event.
                return TablePressed(static_cast<QMouseEvent &>(event));
            case QEvent::MouseMove:
                return TableMoved(static_cast<QMouseEvent &>(event));
            default:
                return false;
        }
    });
    // The table opens the current cell's editor as it takes the focus.
    EventHook::Install(*table, [table](QEvent &event) {
        if (event.type() == QEvent::FocusIn && grids::ModeOf(*table) == grids::GridMode::Edit) {
            grids::CellEditor(*table);
        }
        return false;
    });
    // The wheel does not scroll the table.
    for (QWidget *part :
         {static_cast<QWidget *>(table), table->viewport(),
          static_cast<QWidget *>(table->verticalScrollBar()), table->verticalHeader()->viewport(),
          table->horizontalHeader()->viewport()}) {
        // Wheel events go to whichever part is under the pointer, so each of the five parts gets a
        // hook. Accepting the event keeps it from passing on to the parent, and returning true
        // keeps the part from scrolling.
        EventHook::Install(*part, [](QEvent &event) {
            if (event.type() != QEvent::Wheel)
                return false;
            static_cast<QWheelEvent &>(event).accept();
            return true;
        });
    }
}
