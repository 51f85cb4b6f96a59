#include "gui/dialogs/question.h"

QMessageBox::StandardButton AskWarning(QWidget *parent, const QString &caption, const QString &text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) {
    return QMessageBox::warning(parent, caption, text, buttons, defaultButton);
}

bool AskYesOrCancel(QWidget *parent, const QString &caption, const QString &text) {
    return AskWarning(parent, caption, text, QMessageBox::Yes | QMessageBox::Cancel,
                      QMessageBox::Cancel) == QMessageBox::Yes;
}
