#pragma once

#include <string>

#include "core/model/measures_rows.h"

class MeasuresCellDelegate;
class QMouseEvent;
class StringGrid;
class TForm1;
namespace data {
class Node;
struct TObjectNodeData;
}  // namespace data

// The objects tree and the measures table of the main window: the table's
// undo, its remembered cell, the temporary area and the folder that the
// path-visibility menu was opened for. The widgets are the window's.
class ObjectsArea {
  public:
    // Installs the measures table's cell editor.
    explicit ObjectsArea(TForm1 &form);
    ObjectsArea(const ObjectsArea &) = delete;
    ObjectsArea &operator=(const ObjectsArea &) = delete;

    // ---- what the other areas use ----
    MeasuresCellDelegate &CellEditor() const { return *editor_; }
    // The object path last put into "Поручается".
    const std::string &LastObjectPath() const { return lastObjectPath_; }
    // Loads the focused node of VT1 into the permit, as a click on it does:
    // the temporary area is handed back first when it is shown, the object
    // path goes into "Поручается" when cbPRS is ticked, then the node is loaded.
    void ShowFocusedObject();

    // ---- the objects tree ----
    void AddFolder();
    void AddObject();
    void DeleteFocusedNode();
    void SaveIntoFocusedNode();
    // "Отображается" and "Не отображается" for the folder the menu was opened for.
    void ShowInPath(bool shown);
    void TreePressed();
    void TreeReleased(const QMouseEvent &event);

    // ---- the measures table ----
    void Undo();
    void Copy();
    void Cut();
    void Paste();
    void Clear();  // the block, or the remembered cell
    void SelectAll();
    void InsertRows();
    void DeleteRows();
    void NotNeeded();
    // The hidden buttons: at the remembered row, without undo.
    void InsertRowHere();
    void DeleteRowHere();
    void CopySelectedCells();
    void PasteTable();  // from column 1 of the remembered row
    void CellSelected(int row, int col);
    // Return whether the event was handled.
    bool TablePressed(const QMouseEvent &event);
    bool TableMoved(const QMouseEvent &event);

    // ---- the temporary area ----
    void ShowTempArea();
    void ClearTempArea();
    // Puts the shown object's table into the temporary area.
    void TakeIntoTempArea();

  private:
    StringGrid &Table() const;  // Obj_Table
    void TakeUndoSnapshot();
    void GiveUpUndo();
    void DoClipbrdPaste();
    void CopyCells(bool cut);
    void InsertTableRows(int top, int count);
    void DeleteTableRows(int top, int count);
    // The MeasuresText of rows 1 to 74 of Obj_Table.
    std::string MeasuresFromTable() const;
    void AddObjectNode(const data::TObjectNodeData &record);
    void PutObjectPath(const data::Node *node);
    void LoadObjectNode(const data::Node *node);
    bool TempAreaShown() const;
    void ShowTempAreaColour();
    void HandBackTempArea();

    TForm1 &form_;
    MeasuresCellDelegate *editor_;  // owned by Obj_Table
    // The cell last selected in Obj_Table; 0 until one has been.
    int row_ = 0;
    int col_ = 0;
    // Rows 1 to 74 of Obj_Table before the last edit, while "Отменить" may
    // put them back.
    data::MeasuresRows undoSnapshot_ = data::EmptyRows();
    bool undoAvailable_ = false;
    // The temporary area: a table and "Отдельные указания" of its own, shown
    // in place of the object's in the colour $FFEECD.
    data::MeasuresRows tempArea_ = data::EmptyRows();
    std::string tempAreaMemo_;
    // The folder that FoldState was opened for.
    data::Node *foldStateNode_ = nullptr;
    std::string lastObjectPath_;
};
