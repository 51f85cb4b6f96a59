/*
 * Sets up a working folder and a shown main window with an empty persons tree. A test can then add
 * folders, persons and brigades, click their rows in the VT view and read the brigade table. Texts
 * are given as QString and stored as Windows-1251 through W, and read back with Q. folder_ is
 * declared before form_, so the working folder exists before the window is made and outlives it.
 */
#pragma once

// The main window with a small persons tree, for the tests of the persons
// tree and role commands.

#include <QComboBox>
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

inline std::string W(const QString &text) {
    return text::Utf8ToCp1251(text.toStdString());
}

inline QString Q(const std::string &cp1251) {
    return QString::fromStdString(text::Cp1251ToUtf8(cp1251));
}

class PersonsFixture {
  public:
    PersonsFixture() : folder_(WorkingFolder::WithBase), form_(std::make_unique<TForm1>()) {
        // Cleared before showing, so the view starts with only the nodes the test adds.
        Tree().Clear();
        form_->show();
    }

    TForm1 &Form() { return *form_; }
    data::Tree &Tree() { return form_->Databases().VT; }

    // Only FolderName is set; the node keeps whatever kind Add gives it.
    data::Node &AddFolder(const QString &name, data::Node *parent = nullptr) {
        data::Node &node = Tree().Add(parent);
        node.Person().FolderName = W(name);
        Tree().RecordChanged(node);
        return node;
    }

    data::Node &AddPerson(const QString &name, const QString &group, const QString &info1 = {},
                          data::Node *parent = nullptr) {
        data::Node &node = Tree().Add(parent);
        node.Person().Name = W(name);
        node.Person().Group = W(group);
        node.Person().Info1 = W(info1);
        node.Person().Kind = data::nkPerson;
        Tree().RecordChanged(node);
        return node;
    }

    // A saved brigade: roles as "person##group" pairs, members as stored.
    data::Node &AddBrigade(const QString &name, const QString &description,
                           const QStringList &roles, const QString &members) {
        // Always a top-level node, because Add is called without a parent.
        data::Node &node = Tree().Add();
        data::TPersonNodeData &r = node.Person();
        r.Name = W(name);
        // The description is stored behind a "###" mark.
        r.Info1 = W(QStringLiteral("###") + description);
        // roles.value gives an empty text past the end of the list, so fewer than four roles leave
        // the later Info fields empty, and a fifth role is ignored.
        r.Info2 = W(roles.value(0));
        r.Info3 = W(roles.value(1));
        r.Info4 = W(roles.value(2));
        r.Info5 = W(roles.value(3));
        r.Group = W(members);
        r.Kind = data::nkBrigade;
        Tree().RecordChanged(node);
        return node;
    }

    QPoint CentreOf(const data::Node &node) {
        TreeModel &model = form_->PersonsView().Model();
        // Scrolled first, so the rectangle lies in the viewport and a click there hits the node.
        Widgets(*form_).VT->scrollTo(model.IndexOf(&node));
        return Widgets(*form_).VT->visualRect(model.IndexOf(&node)).center();
    }

    void Click(const data::Node &node, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Widgets(*form_).VT->viewport(), button, {}, CentreOf(node));
    }

    data::Node *Focused() { return form_->PersonsView().FocusedNode(); }
    void Focus(data::Node *node) { form_->PersonsView().SetFocusedNode(node); }

    QString Cell(int col, int row) { return Widgets(*form_).Brg_Table->Cells(col, row); }
    void SetMember(int row, const QString &name, const QString &group = {},
                   const QString &info = {}) {
        Widgets(*form_).Brg_Table->SetCells(1, row, name);
        Widgets(*form_).Brg_Table->SetCells(2, row, group);
        Widgets(*form_).Brg_Table->SetCells(3, row, info);
    }
    // Rows 1 to data::kBrigadeRows, each "name|group|info", empty rows left out at the end.
    QStringList Members() {
        QStringList rows;
        for (int r = 1; r <= data::kBrigadeRows; ++r)
            rows << Cell(1, r) + "|" + Cell(2, r) + "|" + Cell(3, r);
        // Only trailing all-empty rows go: rows "A|III|", "||", "B|II|", "||" give "A|III|", "||",
        // "B|II|".
        while (!rows.isEmpty() && rows.last() == "||")
            rows.removeLast();
        return rows;
    }

    // Item texts in combo order, for comparing a popup's list.
    static QStringList Items(const QComboBox &combo) {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }

  private:
    WorkingFolder folder_;
    std::unique_ptr<TForm1> form_;
};
