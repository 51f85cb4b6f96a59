/*
 * Sends every message box through one static asker. When a test has set one, it answers in place
 * of the box; otherwise a modal QMessageBox is shown.
 */
#include "gui/qt/message_box.h"

#include <utility>

namespace {

// The program shows warnings and information only.
QMessageBox::StandardButton ShowMessageBox(QWidget *parent, const MessageBoxContent &content) {
    // Any icon other than Information, Critical and Question included, shows as a warning.
    if (content.icon == QMessageBox::Information)
        return QMessageBox::information(parent, content.caption, content.text, content.buttons,
                                        content.defaultButton);
    return QMessageBox::warning(parent, content.caption, content.text, content.buttons,
                                content.defaultButton);
}

MessageAsker &Asker() {
    static MessageAsker ask;
    return ask;
}

}  // namespace

QMessageBox::StandardButton AskMessage(QWidget *parent, const MessageBoxContent &content) {
    if (const MessageAsker &ask = Asker())
        return ask(parent, content);
    return ShowMessageBox(parent, content);
}

void SetMessageAsker(MessageAsker ask) {
    Asker() = std::move(ask);
}
