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
#include "gui/main_window/inserts/inserts_area.h"
#include "gui/main_window/main_window.h"

void InsertsArea::Memo1KeyDown(char letter) {
    QTextCursor cursor = form_.Memo1->textCursor();
    cursor.insertText(QStringLiteral("#") + QLatin1Char(letter));
    form_.Memo1->setTextCursor(cursor);
}

namespace {

bool OpensTypicalInserts(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    return button == Qt::MiddleButton ||
           (button == Qt::RightButton && keys.testFlag(Qt::ShiftModifier));
}

}  // namespace

bool InsertsArea::AssignmentMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    if (!OpensTypicalInserts(button, keys))
        return false;
    form_.Assignment->setContextMenuPolicy(Qt::CustomContextMenu);
    form_.Work->popup(QCursor::pos());
    return true;  // a middle click pastes nothing
}

void InsertsArea::Button6MouseUp() {
    form_.Work->popup(QCursor::pos());
}

bool InsertsArea::Memo1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    if (!OpensTypicalInserts(button, keys))
        return false;
    form_.OUrytm->popup(QCursor::pos());
    return true;
}

void InsertsArea::Button5MouseUp() {
    form_.OUrytm->popup(QCursor::pos());
}

void InsertsArea::wrkClick(int item) {
    const int start = form_.Assignment->hasSelectedText() ? form_.Assignment->selectionStart()
                                                          : form_.Assignment->cursorPosition();
    form_.Assignment->setCursorPosition(start);
    form_.Assignment->insert(form_.wrk[static_cast<std::size_t>(item - 1)]->text());
}

void InsertsArea::ourClick(int item) {
    const QString phrase = form_.our[static_cast<std::size_t>(item - 1)]->text();
    QTextCursor cursor = form_.Memo1->textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.insertText(phrase);
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(phrase.size()), QTextCursor::KeepAnchor);
    form_.Memo1->setTextCursor(cursor);
    form_.Memo1->setFocus();
}

// There is no cancel: whatever closes the editor, its phrases apply, an
// empty one as the free place "???".
void InsertsArea::EditInserts(InsertEditor *editor, const std::array<QAction *, 7> &items) {
    if (editor == nullptr)
        return;
    for (int k = 1; k <= 7; ++k)
        editor->SetPhrase(k, items[static_cast<std::size_t>(k - 1)]->text());
    editor->exec();
    form_.VT->viewport()->update();
    form_.VT1->viewport()->update();
    for (int k = 1; k <= 7; ++k) {
        if (editor->Phrase(k).isEmpty())
            editor->SetPhrase(k, QStringLiteral("???"));
        items[static_cast<std::size_t>(k - 1)]->setText(editor->Phrase(k));
    }
}

void InsertsArea::DeleteFoldClick() {
    if (AskYesOrCancel(&form_, QStringLiteral("Корвел"),
                       QStringLiteral("Очистить \"Отдельные указания\"?"))) {
        form_.Memo1->clear();
    }
}
