#pragma once

// The temporary area of the main window as the user meets it: "В.О." shows it
// in its own colour, a key released on the objects tree hands it back.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "core/model/measures_rows.h"
#include "form_widgets.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/memo_text.h"

// Whether the measures table and "Отдельные указания" show the temporary area.
inline bool TempAreaShown(const TForm1 &form) {
    return grids::BaseColour(*Widgets(form).Memo1) == grids::kTempAreaColour &&
           grids::BaseColour(*Widgets(form).Obj_Table) == grids::kTempAreaColour;
}

// Hands the shown temporary area back, as a key released on the objects tree
// does; the focused object (none: an empty table) is shown instead.
inline void HandBackTempArea(TForm1 &form) {
    QTreeView *tree = Widgets(form).VT1;
    QApplication::setActiveWindow(&const_cast<TForm1 &>(form));
    tree->setFocus();
    if (!tree->hasFocus())
        qFatal("The objects tree takes no focus");
    QTest::keyRelease(tree, Qt::Key_Shift);
}

// Types one row and a memo into the temporary area and hands it back.
inline void FillTempArea(TForm1 &form, int row, const QString &installation,
                         const QString &measures, const QString &memo) {
    Widgets(form).Temp->click();
    Widgets(form).Obj_Table->SetCells(1, row, installation);
    Widgets(form).Obj_Table->SetCells(2, row, measures);
    Widgets(form).Memo1->setPlainText(memo);
    HandBackTempArea(form);
}

// The temporary area as "В.О." shows it (which gives up the table's undo).
struct ShownTempArea {
    data::MeasuresRows rows;
    std::string memo;  // Windows-1251, CR LF
};
inline ShownTempArea ShowTempArea(TForm1 &form) {
    Widgets(form).Temp->click();
    return {grids::GridRows(*Widgets(form).Obj_Table), MemoText(*Widgets(form).Memo1)};
}
