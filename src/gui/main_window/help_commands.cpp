// The "Справка" menu: the help file, the program's web pages, the about box.
#include "gui/dialogs/about_dialog.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/web_links.h"
#include "platform/shell_open.h"

void TForm1::MenuItem20Click() {
    platform::ShellOpenFile("help.chm", winId());
}

void TForm1::MenuItem19Click() {
    platform::ShellOpenAddress(QString::fromLatin1(web::kFirstHomePage), winId());
}

void TForm1::MenuItem49Click() {
    platform::ShellOpenAddress(QString::fromLatin1(web::kSecondHomePage), winId());
}

void TForm1::EMailClick() {
    platform::ShellOpenAddress(QString::fromLatin1(web::kFeedbackPage), winId());
}

void TForm1::MenuItem22Click() {
    if (dialogs_.Ab != nullptr)
        dialogs_.Ab->exec();
}
