#pragma once

// A shown main window with an objects tree of the test's own, and the
// measures table read and written as texts.

#include <QTreeView>
#include <QtTest>
#include <memory>

#include "core/model/table_rows.h"
#include "core/model/tree.h"
#include "core/text/cp1251.h"
#include "form_widgets.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"
#include "working_folder.h"

inline std::string W(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

class ObjectsWindow {
  public:
    ObjectsWindow() : folder_(WorkingFolder::WithBase), form_(std::make_unique<TForm1>()) {
        form_->Databases().VT1.Clear();
        form_->show();
        form_->activateWindow();
    }
    // Hidden before it goes, as the program's window is closed before it is
    // destroyed: under Wine, destroying a shown window while a cell editor of
    // the measures table has the focus crashes in Qt's focus handling.
    ~ObjectsWindow() { form_->hide(); }
    ObjectsWindow(const ObjectsWindow &) = delete;
    ObjectsWindow &operator=(const ObjectsWindow &) = delete;

    bool Exposed() { return QTest::qWaitForWindowActive(form_.get()); }

    TForm1 &Form() { return *form_; }
    data::Tree &Tree() { return form_->Databases().VT1; }

    data::Node &Add(data::Node *parent, const char *name, std::int32_t kind,
                    const std::string &measures = {}, const char *instructions = "") {
        data::Node &node = Tree().Add(parent);
        data::TObjectNodeData &record = node.Object();
        (kind == data::nkObject ? record.Name : record.FolderName) = W(name);
        record.Kind = kind;
        record.Measures = measures;
        record.Instructions = W(instructions);
        Tree().RecordChanged(node);
        Widgets(*form_).VT1->expandAll();
        return node;
    }

    // A point on the node's text (its column is wider than the tree).
    QPoint Point(const data::Node &node) {
        const QRect rect =
            Widgets(*form_).VT1->visualRect(form_->ObjectsView().Model().IndexOf(&node));
        return {rect.left() + 30, rect.center().y()};
    }
    void Click(const data::Node &node, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Widgets(*form_).VT1->viewport(), button, {}, Point(node));
    }

    // Cell texts of column 1 and 2 of a row, joined by "|".
    QString Row(int row) const {
        return Widgets(*form_).Obj_Table->Cells(1, row) + "|" +
               Widgets(*form_).Obj_Table->Cells(2, row);
    }
    void SetRow(int row, const QString &first, const QString &second) {
        Widgets(*form_).Obj_Table->SetCells(1, row, first);
        Widgets(*form_).Obj_Table->SetCells(2, row, second);
    }
    // Rows 1 to data::kMeasuresRows hold "A<r>" and "B<r>".
    void FillNumbered() {
        for (int r = 1; r <= data::kMeasuresRows; ++r)
            SetRow(r, QStringLiteral("A%1").arg(r), QStringLiteral("B%1").arg(r));
    }
    // Clicks a cell of the measures table (grid numbering).
    void ClickCell(int col, int row, Qt::KeyboardModifiers modifiers = {}) {
        StringGrid *grid = Widgets(*form_).Obj_Table;
        const QModelIndex index = grid->model()->index(row - 1, col - 1);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualRect(index).center());
    }

  private:
    WorkingFolder folder_;
    std::unique_ptr<TForm1> form_;
};
