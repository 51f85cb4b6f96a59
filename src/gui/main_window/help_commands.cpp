// The "Справка" menu: the help file, the program's web pages, the about box.
#include "gui/dialogs/about_dialog.h"
#include "gui/main_window/main_window.h"
#include "platform/shell_open.h"

void TForm1::ShowHelp() {
    platform::ShellOpenFile("help.chm", winId());
}

void TForm1::ShowHomePage(const char *address) {
    platform::ShellOpenAddress(QString::fromLatin1(address), winId());
}

void TForm1::ShowAbout() {
    if (dialogs_.Ab != nullptr)
        dialogs_.Ab->exec();
}
