#pragma once

#include <QIcon>

// The program's own small pictures, drawn rather than loaded.
namespace icons {

// The tree icon of a node kind (the image list "Pict": 0 folder, 1 open
// folder, 4 person, 7 object, 8 folder shown in the object path, 9 its open
// form, 10 saved brigade; the other indices are blank).
QIcon Pict(int index);

// Pictures of the buttons under the trees.
QIcon AddFolder();
QIcon AddPerson();
QIcon AddBrigade();
QIcon AddObject();
QIcon DeleteSelected();
QIcon SaveChanges();

}  // namespace icons
