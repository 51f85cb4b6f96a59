#pragma once

#include <string>

#include "core/model/measures_rows.h"
#include "gui/main_window/permit_fields/permit_fields.h"

class MeasuresCellDelegate;
class QAction;
class QCheckBox;
class QMenu;
class QMouseEvent;
class QPushButton;
class QToolButton;
class QTreeView;
class QWidget;
class TreeViewBinding;
namespace data {
class Node;
class Tree;
struct TObjectNodeData;
}  // namespace data

// The widgets of the objects area: the objects tree with its buttons, the
// buttons of the measures table (hidden ones too) and their menus.
struct ObjectsWidgets {
    QTreeView *VT1 = nullptr;
    QLineEdit *Box = nullptr;  // the name of an object or a folder
    QToolButton *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;  // add a folder, an object
    QToolButton *SpeedButton7 = nullptr, *SpeedButton2 = nullptr;  // delete, save
    QCheckBox *cbPRS = nullptr;  // the object path goes into "Поручается"
    QPushButton *Button12 = nullptr, *Temp = nullptr;  // "Не требуется", "В.О."
    QPushButton *AddBox = nullptr, *AddNode = nullptr, *DelNode = nullptr, *FindBox = nullptr;
    QPushButton *AddFold = nullptr, *DelNodeVT1 = nullptr;
    QMenu *FoldState = nullptr;    // on a folder of the tree
    QMenu *Table_pMenu = nullptr;  // on the measures table
    QAction *Undo = nullptr;       // its "Отменить"
};

// The objects tree and the measures table of the main window: the widgets,
// the table's undo, its remembered cell, the temporary area and the folder
// that the path-visibility menu was opened for.
class ObjectsArea {
  public:
    // Installs the measures table's cell editor and connects the area's
    // widgets to its commands, told over window.
    ObjectsArea(QWidget &window, const ObjectsWidgets &widgets, const PermitFields &permit,
                TreeViewBinding &view, data::Tree &tree);
    ObjectsArea(const ObjectsArea &) = delete;
    ObjectsArea &operator=(const ObjectsArea &) = delete;

    // ---- what the other areas use ----
    // The object path last put into "Поручается".
    const std::string &LastObjectPath() const { return lastObjectPath_; }
    // Loads the focused node of VT1 into the permit, as a click on it does:
    // the temporary area is handed back first when it is shown, the object
    // path goes into "Поручается" when cbPRS is ticked, then the node is loaded.
    void ShowFocusedObject();
    // The reset empties the name of an object or a folder.
    void ClearName();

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
    void Connect();
    StringGrid &Table() const;  // Obj_Table
    void TakeUndoSnapshot();
    void GiveUpUndo();
    void DoClipbrdPaste();
    void CopyCells(bool cut);
    void InsertTableRows(int top, int count);
    void DeleteTableRows(int top, int count);
    // The MeasuresText of the rows of Obj_Table.
    std::string MeasuresFromTable() const;
    void AddObjectNode(const data::TObjectNodeData &record);
    void PutObjectPath(const data::Node *node);
    void LoadObjectNode(const data::Node *node);
    bool TempAreaShown() const;
    void ShowTempAreaColour();
    void HandBackTempArea();

    QWidget &window_;
    const ObjectsWidgets w_;
    const PermitFields permit_;
    TreeViewBinding &view_;
    data::Tree &tree_;
    MeasuresCellDelegate *editor_;  // owned by Obj_Table
    // The cell last selected in Obj_Table; 0 until one has been.
    int row_ = 0;
    int col_ = 0;
    // The rows of Obj_Table before the last edit, while "Отменить" may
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
