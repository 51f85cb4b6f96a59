/*
 * Builds the objects area: installs a MeasuresCellDelegate as Obj_Table's item delegate, then
 * Connect wires the widgets; Table and ClearName give the other methods the measures grid and
 * clear the name box.
 */
#include "gui/main_window/objects/objects_area.h"
#include "core/model/tree.h"

#include <QLineEdit>

#include "gui/grids/measures_cell_editor.h"
#include "gui/grids/string_grid.h"

ObjectsArea::ObjectsArea(QWidget &window, const ObjectsWidgets &widgets, const PermitFields &permit,
                         TreeViewBinding &view, data::Tree &tree)
    : window_(window),
      w_(widgets),
      permit_(permit),
      view_(view),
      tree_(tree),
      editor_(new MeasuresCellDelegate(permit.Obj_Table)) {
    permit.Obj_Table->setItemDelegate(editor_);
    Connect();
}

StringGrid &ObjectsArea::Table() const {
    return *permit_.Obj_Table;
}

void ObjectsArea::ClearName() {
    w_.Box->clear();
}
