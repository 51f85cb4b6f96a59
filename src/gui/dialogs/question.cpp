/*
 * Thin wrappers that pass a warning or information box to AskMessage, with the buttons and the
 * default button fixed in each function.
 */
#include "gui/dialogs/question.h"

QMessageBox::StandardButton AskWarning(QWidget *parent, const QString &caption, const QString &text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) {
    return AskMessage(parent, {QMessageBox::Warning, caption, text, buttons, defaultButton});
}

bool AskYesOrCancel(QWidget *parent, const QString &caption, const QString &text) {
    // Only a Yes answer returns true. Any other answer, Enter included, returns false.
    return AskWarning(parent, caption, text, QMessageBox::Yes | QMessageBox::Cancel,
                      QMessageBox::Cancel) == QMessageBox::Yes;
}

void ShowWarning(QWidget *parent, const QString &caption, const QString &text) {
    AskMessage(parent, {QMessageBox::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

void ShowInformation(QWidget *parent, const QString &caption, const QString &text) {
    AskMessage(parent, {QMessageBox::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}
