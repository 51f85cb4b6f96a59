#include "gui/main_window/objects/objects_area.h"

#include "gui/grids/measures_cell_editor.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"

ObjectsArea::ObjectsArea(TForm1 &form)
    : form_(form), editor_(new MeasuresCellDelegate(form.Obj_Table)) {
    form.Obj_Table->setItemDelegate(editor_);
}

StringGrid &ObjectsArea::Table() const {
    return *form_.Obj_Table;
}
