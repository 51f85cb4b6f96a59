// The temporary area: a scratch measures table with its own "Отдельные
// указания", shown in place of the object's in a pale blue.
#include <QAction>
#include <QPlainTextEdit>

#include "gui/dialogs/question.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/memo_text.h"
#include "gui/trees/tree_view_binding.h"

namespace {

bool AskYes(QWidget *parent, const QString &question) {
    return AskYesOrCancel(parent, QStringLiteral("Корвел"), question);
}

}  // namespace

bool TForm1::TempAreaShown() const {
    return measures::BaseColour(*Memo1) != measures::WindowColour();
}

void TForm1::ShowTempAreaColour() {
    measures::SetBaseColour(*Memo1, measures::kTempAreaColour);
    measures::SetBaseColour(*Obj_Table, measures::kTempAreaColour);
}

void TForm1::HandBackTempArea() {
    if (!TempAreaShown())
        return;
    TempArea = measures::GridRows(*Obj_Table);
    TempAreaMemo = MemoText(*Memo1);
    measures::SetBaseColour(*Memo1, measures::WindowColour());
    measures::SetBaseColour(*Obj_Table, measures::WindowColour());
}

void TForm1::TempClick() {
    GiveUpUndo();
    ShowTempAreaColour();
    measures::SetGridRows(*Obj_Table, TempArea);
    SetMemoText(*Memo1, TempAreaMemo);
}

void TForm1::MenuItem25Click() {
    if (measures::AllEmpty(TempArea))
        return;
    if (!AskYes(this, QStringLiteral("Вы действительно хотите\n\rочистить временную область?")))
        return;
    TempArea = measures::EmptyRows();
    measures::SetGridRows(*Obj_Table, TempArea);
    TempAreaMemo.clear();
    Memo1->clear();
    ShowTempAreaColour();
}

void TForm1::DelNodeVT1Click() {
    MenuItem25Click();
}

void TForm1::AddFoldClick() {
    const data::Node *node = ObjectsView().FocusedNode();
    if (node == nullptr || node->Object().Kind != data::nkObject ||
        measures::BaseColour(*Memo1) == measures::kTempAreaColour) {
        return;
    }
    if (!measures::AllEmpty(TempArea) &&
        !AskYes(this, QStringLiteral("Временная область не пуста.\n\rВы действительно хотите "
                                     "заменить её содержимое?"))) {
        return;
    }
    TempArea = measures::GridRows(*Obj_Table);
    TempAreaMemo = MemoText(*Memo1);
    ShowTempAreaColour();
}
