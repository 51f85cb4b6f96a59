#pragma once

#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>
#include <utility>

// What the message boxes asked, in order, and the answers to give them:
// in turn, the last one then kept for the rest.
class MessageLog {
  public:
    QStringList texts;
    QStringList captions;
    QList<QMessageBox::StandardButton> defaults;

  protected:
    explicit MessageLog(QList<QMessageBox::StandardButton> answers)
        : answers_(std::move(answers)) {}

    // Notes a box and returns the answer it is to get.
    QMessageBox::StandardButton Note(const QString &caption, const QString &text,
                                     QMessageBox::StandardButton defaultButton) {
        const QMessageBox::StandardButton answer =
            answers_.at(std::min<qsizetype>(texts.size(), answers_.size() - 1));
        texts << text;
        captions << caption;
        defaults << defaultButton;
        return answer;
    }

  private:
    QList<QMessageBox::StandardButton> answers_;
};
