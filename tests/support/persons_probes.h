#pragma once

// What the main window keeps about the selected person, read the way the
// user meets it: through the role popup and the "^" button.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "core/text/cp1251.h"
#include "form_widgets.h"
#include "gui/main_window/main_window.h"
#include "message_answers.h"

// The person the role commands act on, as "Руководитель" of the role popup
// puts him into the permit: {name, group, description}, the name and group
// as RUC and GRR show them, the description as "#R" would print it. Any
// question on the way is answered Yes; RUC, GRR and "#R" stay changed.
inline QStringList ActedOn(TForm1 &form) {
    MessageAnswers yes(QMessageBox::Yes);
    Widgets(form).mRuk->trigger();
    return {Widgets(form).RUC->currentText(), Widgets(form).GRR->currentText(),
            QString::fromStdString(text::Cp1251ToUtf8(form.PermitEntries().ManagerText))};
}

// Whether "^" sends the name in the person editor (a usable one) into PRO:
// it does not while the editor shows a folder. PRO and GRP stay changed.
inline bool EditorSendsItsName(TForm1 &form) {
    const QString unchanged = QStringLiteral("(unchanged)");
    Widgets(form).PRO->setEditText(unchanged);
    Widgets(form).Button4->click();
    return Widgets(form).PRO->currentText() != unchanged;
}
