// The commands of persons tree editing and selection, the roles and the brigade table.
#include "editor/main_window.h"

void TForm1::ConnectPersonsAndRoles() {}
