#pragma once

#include <QTest>
#include <bit>

#include "gui/qt/message_box.h"
#include "message_log.h"

// Answers the program's message boxes in their place while it lives (no
// box is shown) and keeps what each one asked: its caption, text and
// default button. Given several answers, it gives them in turn and then
// keeps giving the last. A message (a box with one button) takes its one
// button whatever the answer; an answer that a question does not offer
// fails the test.
class MessageAnswers : public MessageLog {
  public:
    explicit MessageAnswers(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : MessageAnswers(QList<QMessageBox::StandardButton>{answer}) {}
    explicit MessageAnswers(QList<QMessageBox::StandardButton> answers)
        : MessageLog(std::move(answers)) {
        SetMessageAsker([this](QWidget *, const MessageBoxContent &box) { return Answer(box); });
    }
    ~MessageAnswers() { SetMessageAsker({}); }
    MessageAnswers(const MessageAnswers &) = delete;
    MessageAnswers &operator=(const MessageAnswers &) = delete;

  private:
    QMessageBox::StandardButton Answer(const MessageBoxContent &box) {
        const QMessageBox::StandardButton answer = Note(box.caption, box.text, box.defaultButton);
        const auto offered = static_cast<unsigned>(box.buttons.toInt());
        if (std::has_single_bit(offered))
            return static_cast<QMessageBox::StandardButton>(offered);
        if (!box.buttons.testFlag(answer)) {
            QTest::qFail(qPrintable(QStringLiteral("the answer 0x%1 is not offered by \"%2\"")
                                        .arg(static_cast<int>(answer), 0, 16)
                                        .arg(box.text)),
                         __FILE__, __LINE__);
        }
        return answer;
    }
};
