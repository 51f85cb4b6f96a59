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
#include "gui/dialogs/question.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/memo_text.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"

std::string TForm1::MeasuresFromTable() const {
    return data::MeasuresFromTable(measures::GridRows(*Obj_Table));
}

// The new node goes last under the focused node (or the top level) and takes
// the focus and the selection from it.
void TForm1::AddObjectNode(const data::TObjectNodeData &record) {
    data::Tree &tree = db_.VT1;
    data::Node *focused = ObjectsView().FocusedNode();
    data::Node &node = tree.Add(focused);
    node.Object() = record;
    tree.RecordChanged(node);
    if (focused != nullptr)
        focused->SetSelected(false);
    node.SetSelected(true);
    tree.StatesChanged();
    ObjectsView().SetFocusedNode(&node);
}

void TForm1::SpeedButton5Click() {
    data::TObjectNodeData folder;
    folder.FolderName = ToCp1251(Box->text());
    folder.Kind = data::nkFolder;
    AddObjectNode(folder);
}

void TForm1::SpeedButton6Click() {
    data::TObjectNodeData object;
    object.Name = ToCp1251(Box->text());
    object.Kind = data::nkObject;
    object.Measures = MeasuresFromTable();
    object.Instructions = MemoText(*Memo1);
    AddObjectNode(object);
}

void TForm1::SpeedButton2Click() {
    data::Node *node = ObjectsView().FocusedNode();
    if (node == nullptr)
        return;
    data::TObjectNodeData &record = node->Object();
    if (record.Kind == data::nkObject) {
        record.Name = ToCp1251(Box->text());
        record.Measures = MeasuresFromTable();
        record.Instructions = MemoText(*Memo1);
        record.FolderName.clear();
    } else if (data::IsObjectFolderKind(record.Kind)) {
        record.FolderName = ToCp1251(Box->text());
    }
    db_.VT1.RecordChanged(*node);
}

void TForm1::SpeedButton7Click() {
    data::Node *node = ObjectsView().FocusedNode();
    if (node == nullptr)
        return;
    const data::TObjectNodeData &record = node->Object();
    const bool object = record.Kind == data::nkObject;
    const QString question =
        (object ? QStringLiteral("Вы действительно хотите\n\rудалить элемент \n\r")
                : QStringLiteral("Вы действительно хотите\n\rудалить папку \n\r")) +
        '"' + FromCp1251(object ? record.Name : record.FolderName) + QStringLiteral("\"?");
    if (!AskYesOrCancel(this, QStringLiteral("Warning"), question)) {
        return;
    }
    db_.VT1.Delete(*node);
}

namespace {

// "Отображается" turns a folder left out of the object path into one shown
// in it, "Не отображается" the other way round; other kinds stay.
void SetPathShown(data::Tree &tree, data::Node *node, bool shown) {
    if (node == nullptr || !tree.Contains(node))
        return;
    std::int32_t &kind = node->Object().Kind;
    const std::int32_t before = kind;
    if (shown && (kind == data::nkFolder || kind == data::nkFolderOpen))
        kind += data::nkPathFolder - data::nkFolder;
    else if (!shown && (kind == data::nkPathFolder || kind == data::nkPathFolderOpen))
        kind -= data::nkPathFolder - data::nkFolder;
    if (kind != before)
        tree.RecordChanged(*node);
}

}  // namespace

void TForm1::VisClick() {
    SetPathShown(db_.VT1, FoldStateNode, true);
}

void TForm1::NVisClick() {
    SetPathShown(db_.VT1, FoldStateNode, false);
}

void TForm1::VT1MouseDown(QMouseEvent *) {
    GiveUpUndo();
    measures::GridClean(*Obj_Table);
}

void TForm1::VT1MouseUp(QMouseEvent *event) {
    if (event->button() == Qt::RightButton) {
        data::Node *hot = vt1Model_->NodeOf(VT1->indexAt(event->position().toPoint()));
        if (hot != nullptr && data::IsObjectFolderKind(hot->Object().Kind)) {
            FoldStateNode = hot;
            FoldState->popup(event->globalPosition().toPoint());
        }
    }
    ShowFocusedObject();
}

void TForm1::VT1KeyUp(QKeyEvent *) {
    ShowFocusedObject();
}

void TForm1::ShowFocusedObject() {
    HandBackTempArea();
    const data::Node *node = ObjectsView().FocusedNode();
    PutObjectPath(node);
    LoadObjectNode(node);
}

void TForm1::PutObjectPath(const data::Node *node) {
    if (!cbPRS->isChecked())
        return;
    const std::string path = data::BuildObjectPath(node);
    Assignment->setText(FromCp1251(path));
    Assignment->deselect();
    Assignment->end(false);
    LastObjectPath = path;
}

void TForm1::LoadObjectNode(const data::Node *node) {
    measures::Rows rows = measures::EmptyRows();
    std::string instructions;
    if (node != nullptr) {
        const data::TObjectNodeData &record = node->Object();
        if (data::IsObjectFolderKind(record.Kind)) {
            Box->setText(FromCp1251(record.FolderName));
        } else if (record.Kind == data::nkObject) {
            Box->setText(FromCp1251(record.Name));
            data::ShowMeasuresText(record.Measures, rows);
            instructions = record.Instructions;
        }
    }
    measures::SetGridRows(*Obj_Table, rows);
    SetMemoText(*Memo1, instructions);
}
