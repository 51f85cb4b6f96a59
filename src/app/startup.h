#pragma once

class QApplication;

// Puts "&Да", "&Нет" and "Отмена" on the standard dialog buttons.
void InstallButtonCaptions(QApplication &application);

// Qt's own Russian translation (file dialogs, the fields' context menus and
// whatever else Qt draws), from Qt's translations folder, with the button
// captions above taking precedence over it.
void InstallTranslations(QApplication &application);

// Creates the program's windows in their order and runs the message loop.
int MainProgram(int argc, char **argv);
