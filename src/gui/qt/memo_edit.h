#pragma once

#include <QPlainTextEdit>

// "Отдельные указания": a plain-text memo whose text drags drop once.
// Qt's memo keeps counting its left button as held when a drag that it
// started took the button's release; its auto-scroll timer (running when
// the pointer had left the memo before the drag began) then starts a second
// drag from a synthesized move, and every later click anywhere drops the
// text again. Here the press ends with the drag.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    // Whether the event says the left button is held while it is up.
    static bool ButtonGoneUp(const QMouseEvent &event);
    // Ends the press as a release would, the caret left where it is.
    void EndPress(const QMouseEvent &event);
};
