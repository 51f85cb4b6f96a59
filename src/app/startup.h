#pragma once

class QApplication;

// Puts "&Да", "&Нет" and "Отмена" on the standard dialog buttons.
void InstallButtonCaptions(QApplication &application);

// Creates the program's windows in their order and runs the message loop.
int MainProgram(int argc, char **argv);
