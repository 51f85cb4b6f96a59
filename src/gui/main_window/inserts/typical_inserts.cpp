// "Поручается" and "Отдельные указания": the typical-insert menus, their
// editors, the placeholder keys and the clearing of the special instructions.
#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeView>

#include "core/model/records.h"
#include "gui/dialogs/insert_editor.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/inserts/inserts_area.h"
#include "gui/qt/qt_text.h"

// Ctrl with the letter replaces any selection with "#" and the letter (Ctrl+R gives "#R"). The
// cursor is handed back so that the field's caret sits just after the placeholder.
void InsertsArea::Memo1KeyDown(char letter) {
    QTextCursor cursor = permit_.Memo1->textCursor();
    cursor.insertText(QStringLiteral("#") + QLatin1Char(letter));
    permit_.Memo1->setTextCursor(cursor);
}

namespace {

// Only the middle button, or the right button with Shift held, opens a menu; other modifiers are
// ignored, and a plain right click returns false.
bool OpensTypicalInserts(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    return button == Qt::MiddleButton ||
           (button == Qt::RightButton && keys.testFlag(Qt::ShiftModifier));
}

}  // namespace

bool InsertsArea::AssignmentMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    if (!OpensTypicalInserts(button, keys))
        return false;
    // From here on the field's right clicks raise customContextMenuRequested, which Connect routes
    // to the same Work menu.
    permit_.Assignment->setContextMenuPolicy(Qt::CustomContextMenu);
    w_.Work->popup(QCursor::pos());
    return true;  // a middle click pastes nothing
}

void InsertsArea::Button6MouseUp() {
    w_.Work->popup(QCursor::pos());
}

bool InsertsArea::Memo1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    if (!OpensTypicalInserts(button, keys))
        return false;
    w_.OUrytm->popup(QCursor::pos());
    return true;
}

void InsertsArea::Button5MouseUp() {
    w_.OUrytm->popup(QCursor::pos());
}

// The phrase goes in at the selection's start, or at the caret when nothing is selected.
// setCursorPosition drops the selection, so the selected text is kept after the phrase: with "abc"
// and "b" selected, phrase "X" gives "aXbc". item runs from 1 to 7, for wrk[0] to wrk[6].
void InsertsArea::wrkClick(int item) {
    const int start = permit_.Assignment->hasSelectedText() ? permit_.Assignment->selectionStart()
                                                            : permit_.Assignment->cursorPosition();
    permit_.Assignment->setCursorPosition(start);
    permit_.Assignment->insert(w_.wrk[static_cast<std::size_t>(item - 1)]->text());
}

void InsertsArea::ourClick(int item) {
    const QString phrase = w_.our[static_cast<std::size_t>(item - 1)]->text();
    QTextCursor cursor = permit_.Memo1->textCursor();
    // The cursor collapses to the selection's start, so any selected text stays after the phrase.
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.insertText(phrase);
    // The new phrase ends up selected: a 5-character phrase put in at 10 selects 10 to 15.
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(phrase.size()), QTextCursor::KeepAnchor);
    permit_.Memo1->setTextCursor(cursor);
    permit_.Memo1->setFocus();
}

// There is no cancel: whatever closes the editor, its phrases apply, an
// empty one as the free place "???".
void InsertsArea::EditInserts(InsertEditor *editor, const std::array<QAction *, 7> &items) {
    if (editor == nullptr)
        return;
    // The editor numbers its phrases from 1 to 7, and the menu items from 0 to 6.
    for (int k = 1; k <= 7; ++k)
        editor->SetPhrase(k, items[static_cast<std::size_t>(k - 1)]->text());
    editor->exec();
    neighbours_.RepaintTrees();
    for (int k = 1; k <= 7; ++k) {
        if (editor->Phrase(k).isEmpty())
            editor->SetPhrase(k, QStringLiteral("???"));
        items[static_cast<std::size_t>(k - 1)]->setText(editor->Phrase(k));
    }
}

void InsertsArea::DeleteFoldClick() {
    if (AskYesOrCancel(&window_, QStringLiteral("Корвел"),
                       QStringLiteral("Очистить \"Отдельные указания\"?"))) {
        permit_.Memo1->clear();
    }
}

void InsertsArea::EditWorkInserts() {
    EditInserts(neighbours_.WorkEditor(), w_.wrk);
}

void InsertsArea::EditInstructionInserts() {
    EditInserts(neighbours_.InstructionEditor(), w_.our);
}

// Both menus have seven items, so one loop stores both, each phrase in Windows-1251.
// RestorePhrases reads the same slots back.
void InsertsArea::StorePhrases(data::TStateRecord &state) const {
    for (std::size_t k = 0; k < w_.wrk.size(); ++k) {
        state.WorkInserts[k] = ToCp1251(w_.wrk[k]->text());
        state.InstructionInserts[k] = ToCp1251(w_.our[k]->text());
    }
}

void InsertsArea::RestorePhrases(const data::TStateRecord &state) {
    for (std::size_t k = 0; k < w_.wrk.size(); ++k) {
        w_.wrk[k]->setText(FromCp1251(state.WorkInserts[k]));
        w_.our[k]->setText(FromCp1251(state.InstructionInserts[k]));
    }
}
