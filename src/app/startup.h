#pragma once

class QApplication;
namespace io {
class FolderLock;
}

// Puts "&Да", "&Нет" and "Отмена" on the standard dialog buttons.
void InstallButtonCaptions(QApplication &application);

// Qt's own Russian translation (file dialogs, the fields' context menus and
// whatever else Qt draws), from Qt's translations folder, with the button
// captions above, and the texts Qt's translation lacks, taking precedence
// over it; and Russian as the default locale.
void InstallTranslations(QApplication &application);
// Locks the working folder (the current directory) for this copy of the
// program. When another copy holds it, asks whether to go on all the same
// ("Нет", the default, stops); returns whether the program goes on. asked,
// when given, tells whether the question was asked.
bool MayOpenWorkingFolder(io::FolderLock &lock, bool *asked = nullptr);

// Creates the program's windows in their order and runs the message loop.
int MainProgram(int argc, char **argv);
