// "Поручается" and "Отдельные указания": the typical-insert menus, their
// editors, the placeholder keys and the clearing of the special instructions.
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeView>

#include "gui/dialogs/insert_editor.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/main_window.h"

void TForm1::Memo1KeyDown(char letter) {
    QTextCursor cursor = Memo1->textCursor();
    cursor.insertText(QStringLiteral("#") + QLatin1Char(letter));
    Memo1->setTextCursor(cursor);
}

namespace {

bool OpensTypicalInserts(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    return button == Qt::MiddleButton ||
           (button == Qt::RightButton && keys.testFlag(Qt::ShiftModifier));
}

}  // namespace

bool TForm1::AssignmentMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    if (!OpensTypicalInserts(button, keys))
        return false;
    Assignment->setContextMenuPolicy(Qt::CustomContextMenu);
    Work->popup(QCursor::pos());
    return true;  // a middle click pastes nothing
}

void TForm1::Button6MouseUp() {
    Work->popup(QCursor::pos());
}

bool TForm1::Memo1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    if (!OpensTypicalInserts(button, keys))
        return false;
    OUrytm->popup(QCursor::pos());
    return true;
}

void TForm1::Button5MouseUp() {
    OUrytm->popup(QCursor::pos());
}

void TForm1::wrkClick(int item) {
    const int start =
        Assignment->hasSelectedText() ? Assignment->selectionStart() : Assignment->cursorPosition();
    Assignment->setCursorPosition(start);
    Assignment->insert(wrk[static_cast<std::size_t>(item - 1)]->text());
}

void TForm1::ourClick(int item) {
    const QString phrase = our[static_cast<std::size_t>(item - 1)]->text();
    QTextCursor cursor = Memo1->textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.insertText(phrase);
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(phrase.size()), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->setFocus();
}

// There is no cancel: whatever closes the editor, its phrases apply, an
// empty one as the free place "???".
void TForm1::EditInserts(InsertEditor &editor, const std::array<QAction *, 7> &items) {
    for (int k = 1; k <= 7; ++k)
        editor.SetPhrase(k, items[static_cast<std::size_t>(k - 1)]->text());
    editor.exec();
    VT->viewport()->update();
    VT1->viewport()->update();
    for (int k = 1; k <= 7; ++k) {
        if (editor.Phrase(k).isEmpty())
            editor.SetPhrase(k, QStringLiteral("???"));
        items[static_cast<std::size_t>(k - 1)]->setText(editor.Phrase(k));
    }
}

void TForm1::wrkEditClick() {
    if (dialogs_.Form4 != nullptr)
        EditInserts(*dialogs_.Form4, wrk);
}

void TForm1::wrkEdit1Click() {
    if (dialogs_.Form3 != nullptr)
        EditInserts(*dialogs_.Form3, our);
}

void TForm1::DeleteFoldClick() {
    if (AskYesOrCancel(this, QStringLiteral("Корвел"),
                       QStringLiteral("Очистить \"Отдельные указания\"?"))) {
        Memo1->clear();
    }
}
