// The objects tree: adding, saving and deleting nodes, the folders' path
// visibility, and loading the clicked node into the permit.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTreeView>

#include "core/model/object_path.h"
#include "core/model/tree.h"
#include "gui/dialogs/question.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/objects/objects_area.h"
#include "gui/qt/memo_text.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"

// Builds the measures text from the grid's current rows. AddObject and SaveIntoFocusedNode store
// it, so while the temporary area is shown, its rows are what gets stored.
std::string ObjectsArea::MeasuresFromTable() const {
    return data::MeasuresFromTable(grids::GridRows(Table()));
}

// The new node goes last under the focused node (or the top level) and takes
// the focus and the selection from it.
void ObjectsArea::AddObjectNode(const data::TObjectNodeData &record) {
    data::Node *focused = view_.FocusedNode();
    // With no focused node, focused is null, and the node is added at the top level.
    data::Node &node = tree_.Add(focused);
    node.Object() = record;
    // RecordChanged comes only after the record is filled, so the tree reports the finished
    // record.
    tree_.RecordChanged(node);
    if (focused != nullptr)
        focused->SetSelected(false);
    node.SetSelected(true);
    // One StatesChanged covers both selection changes before the focus moves.
    tree_.StatesChanged();
    view_.SetFocusedNode(&node);
}

void ObjectsArea::AddFolder() {
    data::TObjectNodeData folder;
    // Records keep Cp1251 text; LoadObjectNode converts it back with FromCp1251.
    folder.FolderName = ToCp1251(w_.Box->text());
    folder.Kind = data::nkFolder;
    AddObjectNode(folder);
}

void ObjectsArea::AddObject() {
    data::TObjectNodeData object;
    object.Name = ToCp1251(w_.Box->text());
    object.Kind = data::nkObject;
    // The new object takes whatever the table and Memo1 show when the button is pressed.
    object.Measures = MeasuresFromTable();
    object.Instructions = MemoText(*permit_.Memo1);
    AddObjectNode(object);
}

void ObjectsArea::SaveIntoFocusedNode() {
    data::Node *node = view_.FocusedNode();
    if (node == nullptr)
        return;
    data::TObjectNodeData &record = node->Object();
    // An object takes the name, the measures and the instructions, and its FolderName is emptied.
    // A folder kind changes only FolderName. Any other kind keeps its record but is still reported
    // as changed.
    if (record.Kind == data::nkObject) {
        record.Name = ToCp1251(w_.Box->text());
        record.Measures = MeasuresFromTable();
        record.Instructions = MemoText(*permit_.Memo1);
        record.FolderName.clear();
    } else if (data::IsObjectFolderKind(record.Kind)) {
        record.FolderName = ToCp1251(w_.Box->text());
    }
    tree_.RecordChanged(*node);
}

void ObjectsArea::DeleteFocusedNode() {
    data::Node *node = view_.FocusedNode();
    if (node == nullptr)
        return;
    const data::TObjectNodeData &record = node->Object();
    const bool object = record.Kind == data::nkObject;
    // Every kind other than nkObject is asked about as a folder and shows its FolderName.
    const QString question =
        (object ? QStringLiteral("Вы действительно хотите\n\rудалить элемент \n\r")
                : QStringLiteral("Вы действительно хотите\n\rудалить папку \n\r")) +
        '"' + FromCp1251(object ? record.Name : record.FolderName) + QStringLiteral("\"?");
    // A refusal leaves the tree untouched.
    if (!AskYesOrCancel(&window_, QStringLiteral("Warning"), question)) {
        return;
    }
    tree_.Delete(*node);
}

namespace {

// "Отображается" turns a folder left out of the object path into one shown
// in it, "Не отображается" the other way round; other kinds stay.
void SetPathShown(data::Tree &tree, data::Node *node, bool shown) {
    // foldStateNode_ is kept from the right click that opened the menu, so the node is checked to
    // still be in the tree before its kind changes.
    if (node == nullptr || !tree.Contains(node))
        return;
    std::int32_t &kind = node->Object().Kind;
    const std::int32_t before = kind;
    // Both folder kinds move by the same distance, nkPathFolder minus nkFolder. Hiding subtracts
    // exactly what showing added, so showing and then hiding gives back the starting kind.
    if (shown && (kind == data::nkFolder || kind == data::nkFolderOpen))
        kind += data::nkPathFolder - data::nkFolder;
    else if (!shown && (kind == data::nkPathFolder || kind == data::nkPathFolderOpen))
        kind -= data::nkPathFolder - data::nkFolder;
    // Choosing the state a folder already has changes nothing and reports nothing.
    if (kind != before)
        tree.RecordChanged(*node);
}

}  // namespace

void ObjectsArea::ShowInPath(bool shown) {
    SetPathShown(tree_, foldStateNode_, shown);
}

void ObjectsArea::TreePressed() {
    GiveUpUndo();
    // The grid is cleaned on the press, before the release loads the newly focused node into it.
    grids::GridClean(Table());
}

void ObjectsArea::TreeReleased(const QMouseEvent &event) {
    if (event.button() == Qt::RightButton) {
        // The node under the pointer is used, not the focused one, and the menu opens only for
        // folder kinds. The node is remembered so that ShowInPath can act on it after the menu
        // closes.
        data::Node *hot = view_.Model().NodeOf(w_.VT1->indexAt(event.position().toPoint()));
        if (hot != nullptr && data::IsObjectFolderKind(hot->Object().Kind)) {
            foldStateNode_ = hot;
            w_.FoldState->popup(event.globalPosition().toPoint());
        }
    }
    // Every release, of any button, reloads the focused node.
    ShowFocusedObject();
}

void ObjectsArea::ShowFocusedObject() {
    // The temporary area is saved and its colour is dropped first; otherwise LoadObjectNode would
    // overwrite the temporary rows and memo.
    HandBackTempArea();
    const data::Node *node = view_.FocusedNode();
    PutObjectPath(node);
    LoadObjectNode(node);
}

void ObjectsArea::PutObjectPath(const data::Node *node) {
    // With cbPRS unchecked, Assignment and lastObjectPath_ keep their values.
    if (!w_.cbPRS->isChecked())
        return;
    const std::string path = data::BuildObjectPath(node);
    permit_.Assignment->setText(FromCp1251(path));
    permit_.Assignment->deselect();
    // The text is left unselected, with the cursor at its end.
    permit_.Assignment->end(false);
    lastObjectPath_ = path;
}

void ObjectsArea::LoadObjectNode(const data::Node *node) {
    // Starting from empty rows and instructions empties the table and Memo1 for a null node, a
    // folder or any other kind. Box changes only for a folder or an object, so for a null node it
    // keeps its text.
    data::MeasuresRows rows = data::EmptyRows();
    std::string instructions;
    if (node != nullptr) {
        const data::TObjectNodeData &record = node->Object();
        if (data::IsObjectFolderKind(record.Kind)) {
            w_.Box->setText(FromCp1251(record.FolderName));
        } else if (record.Kind == data::nkObject) {
            w_.Box->setText(FromCp1251(record.Name));
            data::ShowMeasuresText(record.Measures, rows);
            instructions = record.Instructions;
        }
    }
    grids::SetGridRows(Table(), rows);
    SetMemoText(*permit_.Memo1, instructions);
}
