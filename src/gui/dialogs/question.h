#pragma once

// The program's questions: modal warnings whose default button (the one
// that Enter answers) is named by the caller. Left unnamed, the desktop
// theme would choose it, and one question would answer Enter differently
// from one desktop to the next.

#include <QMessageBox>

QMessageBox::StandardButton AskWarning(QWidget *parent, const QString &caption, const QString &text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton);

// Yes and Cancel, Enter answering Cancel: the answer that changes nothing.
// True on Yes.
bool AskYesOrCancel(QWidget *parent, const QString &caption, const QString &text);
