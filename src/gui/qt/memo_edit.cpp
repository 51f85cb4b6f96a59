#include "gui/qt/memo_edit.h"

#include <QGuiApplication>
#include <QMouseEvent>

bool MemoEdit::ButtonGoneUp(const QMouseEvent &event) {
    return (event.buttons() & Qt::LeftButton) &&
           !(QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void MemoEdit::mouseMoveEvent(QMouseEvent *event) {
    if (ButtonGoneUp(*event)) {
        EndPress(*event);  // a move of the auto-scroll timer after a drag
        return;
    }
    QPlainTextEdit::mouseMoveEvent(event);
    if (ButtonGoneUp(*event))
        EndPress(*event);  // a drag ran inside the move and took the release
}

void MemoEdit::EndPress(const QMouseEvent &event) {
    const QPointF caret = cursorRect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, caret, viewport()->mapToGlobal(caret),
                        Qt::LeftButton, Qt::NoButton, event.modifiers());
    QPlainTextEdit::mouseReleaseEvent(&release);
}
