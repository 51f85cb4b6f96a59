#pragma once

// The program's questions and messages: modal boxes whose default button
// (the one that Enter answers) is named by the caller. Left unnamed, the
// desktop theme would choose it, and one question would answer Enter
// differently from one desktop to the next. All of them go through
// AskMessage (gui/qt/message_box.h), where tests answer them.

#include "gui/qt/message_box.h"

QMessageBox::StandardButton AskWarning(QWidget *parent, const QString &caption, const QString &text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton);

// Yes and Cancel, Enter answering Cancel: the answer that changes nothing.
// True on Yes.
bool AskYesOrCancel(QWidget *parent, const QString &caption, const QString &text);

// A message with one button, OK.
void ShowWarning(QWidget *parent, const QString &caption, const QString &text);
void ShowInformation(QWidget *parent, const QString &caption, const QString &text);
