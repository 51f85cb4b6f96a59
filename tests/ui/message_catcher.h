#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every message box that comes up with the given button (or its
// first one) and remembers its caption and text.
class MessageCatcher : public QObject {
  public:
    QStringList texts;
    QStringList captions;
    explicit MessageCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : answer_(answer) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                captions << box->windowTitle();
                QAbstractButton *button = box->button(answer_);
                if (button == nullptr)
                    button = box->buttons().first();
                button->click();
            }
        });
        timer_.start();
    }

  private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
};
