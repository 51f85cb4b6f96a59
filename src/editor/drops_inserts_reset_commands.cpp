// The commands of drops on the trees, typical inserts and the reset of the permit.
#include "editor/main_window.h"

void TForm1::ConnectDropsInsertsAndReset() {}
