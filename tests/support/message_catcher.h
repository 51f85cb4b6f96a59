#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>

#include "message_log.h"

// Answers every real message box that comes up (it polls for the active
// modal box) with the given button (or its first one) and remembers its
// caption, text and default button (NoButton when it has none). Given
// several answers, it gives them in turn and then keeps giving the last.
// For the tests of what the real box does; the others answer the program's
// boxes through MessageAnswers, without showing them.
class MessageCatcher : public QObject, public MessageLog {
  public:
    explicit MessageCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : MessageCatcher(QList<QMessageBox::StandardButton>{answer}) {}
    explicit MessageCatcher(QList<QMessageBox::StandardButton> answers)
        : MessageLog(std::move(answers)) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                const QMessageBox::StandardButton answer =
                    Note(box->windowTitle(), box->text(),
                         box->defaultButton() != nullptr ? box->standardButton(box->defaultButton())
                                                         : QMessageBox::NoButton);
                QAbstractButton *button = box->button(answer);
                if (button == nullptr)
                    button = box->buttons().first();
                button->click();
            }
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};
