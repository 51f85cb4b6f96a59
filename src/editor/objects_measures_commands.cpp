// The commands of objects tree editing and selection and the measures table.
#include "editor/main_window.h"

void TForm1::ConnectObjectsAndMeasures() {}
