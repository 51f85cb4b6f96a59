#pragma once

// Every message box the program shows goes through AskMessage, so that
// tests can answer the boxes themselves and see what each one asked.

#include <QMessageBox>
#include <QString>
#include <functional>

// What a message box shows.
struct MessageBoxContent {
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // The button that Enter answers.
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};

// Answers a message box: the button the user chose.
using MessageAsker =
    std::function<QMessageBox::StandardButton(QWidget *parent, const MessageBoxContent &)>;

// Shows the box modally over parent (or asks the asker set in its place)
// and returns the button that answered it.
QMessageBox::StandardButton AskMessage(QWidget *parent, const MessageBoxContent &content);

// Puts ask in place of the real box; an empty one brings the real box back.
void SetMessageAsker(MessageAsker ask);
