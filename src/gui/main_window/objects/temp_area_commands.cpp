// The temporary area: a scratch measures table with its own "Отдельные
// указания", shown in place of the object's in a pale blue.
#include <QAction>
#include <QPlainTextEdit>

#include "core/model/tree.h"
#include "gui/dialogs/question.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/objects/objects_area.h"
#include "gui/qt/memo_text.h"
#include "gui/trees/tree_view_binding.h"

namespace {

// The yes-or-cancel question for the temporary area, titled "Корвел".
bool AskYes(QWidget *parent, const QString &question) {
    return AskYesOrCancel(parent, QStringLiteral("Корвел"), question);
}

}  // namespace

bool ObjectsArea::TempAreaShown() const {
    // No flag is kept. The area counts as shown exactly while Memo1's base colour differs from the
    // window colour, which ShowTempAreaColour sets and HandBackTempArea resets.
    return grids::BaseColour(*permit_.Memo1) != grids::WindowColour();
}

void ObjectsArea::ShowTempAreaColour() {
    grids::SetBaseColour(*permit_.Memo1, grids::kTempAreaColour);
    grids::SetBaseColour(Table(), grids::kTempAreaColour);
}

void ObjectsArea::HandBackTempArea() {
    if (!TempAreaShown())
        return;
    // The rows and memo are saved before the colour is reset, so edits made in the temporary area
    // last until the next ShowTempArea.
    tempArea_ = grids::GridRows(Table());
    tempAreaMemo_ = MemoText(*permit_.Memo1);
    grids::SetBaseColour(*permit_.Memo1, grids::WindowColour());
    grids::SetBaseColour(Table(), grids::WindowColour());
}

void ObjectsArea::ShowTempArea() {
    GiveUpUndo();
    ShowTempAreaColour();
    grids::SetGridRows(Table(), tempArea_);
    SetMemoText(*permit_.Memo1, tempAreaMemo_);
}

void ObjectsArea::ClearTempArea() {
    // An empty temporary table returns at once, with no question.
    if (data::AllEmpty(tempArea_))
        return;
    if (!AskYes(&window_, QStringLiteral("Вы действительно хотите\n\rочистить временную область?")))
        return;
    tempArea_ = data::EmptyRows();
    grids::SetGridRows(Table(), tempArea_);
    tempAreaMemo_.clear();
    permit_.Memo1->clear();
    // After clearing, the area is shown in its colour even if it was not shown before.
    ShowTempAreaColour();
}

void ObjectsArea::TakeIntoTempArea() {
    const data::Node *node = view_.FocusedNode();
    // Only an object node can be taken, and only while the temporary area is not already shown.
    if (node == nullptr || node->Object().Kind != data::nkObject ||
        grids::BaseColour(*permit_.Memo1) == grids::kTempAreaColour) {
        return;
    }
    if (!data::AllEmpty(tempArea_) &&
        !AskYes(&window_, QStringLiteral("Временная область не пуста.\n\rВы действительно хотите "
                                         "заменить её содержимое?"))) {
        return;
    }
    // The object's table and memo become the temporary area. The widgets keep showing them, now in
    // the temporary colour.
    tempArea_ = grids::GridRows(Table());
    tempAreaMemo_ = MemoText(*permit_.Memo1);
    ShowTempAreaColour();
}
