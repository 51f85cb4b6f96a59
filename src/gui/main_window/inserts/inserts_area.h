#pragma once

#include <Qt>
#include <array>
#include <functional>

#include "gui/main_window/permit_fields/permit_fields.h"

class InsertEditor;
class QAction;
class QMenu;
class QPushButton;
class QWidget;
namespace data {
struct TStateRecord;
}

// The widgets of the inserts area: the buttons of the typical inserts, of
// the clearing of "Отдельные указания" and of the reset, and the two menus of
// typical inserts.
struct InsertsWidgets {
    QPushButton *Button6 = nullptr;  // "Типовые вставки" of "Поручается"
    QPushButton *Button5 = nullptr;  // "Типовые вставки" of "Отдельные указания"
    QPushButton *DeleteFold = nullptr;  // "Очистить"
    QPushButton *Button10 = nullptr;    // "Сброс"
    QMenu *Work = nullptr, *OUrytm = nullptr;
    std::array<QAction *, 7> wrk{}, our{};  // the phrases of each menu
};

// What the inserts area asks of the rest of the window.
struct InsertsNeighbours {
    // The editors of the phrases of "Поручается" and of "Отдельные
    // указания"; nullptr while there is none.
    std::function<InsertEditor *()> WorkEditor, InstructionEditor;
    // After an editor was shown: the trees are drawn anew.
    std::function<void()> RepaintTrees;
    // The reset's parts outside the permit's fields: the default dates go
    // in; the trees, the person editor and the object's name are emptied.
    std::function<void()> SetDefaultDates, ClearTreesAndEditors;
};

// Typical inserts, placeholders and the reset of the permit in the main
// window: the widgets and the commands.
class InsertsArea {
  public:
    // Connects the area's widgets to its commands, told over window.
    InsertsArea(QWidget &window, const InsertsWidgets &widgets, const PermitFields &permit,
                InsertsNeighbours neighbours);
    InsertsArea(const InsertsArea &) = delete;
    InsertsArea &operator=(const InsertsArea &) = delete;

    // The phrases of both menus into the state record, and back.
    void StorePhrases(data::TStateRecord &state) const;
    void RestorePhrases(const data::TStateRecord &state);

    // The commands.
    // Ctrl with R, D, N, P or S in "Отдельные указания": the placeholder "#R"
    // and so on replaces the selection.
    void Memo1KeyDown(char letter);
    // A mouse button released over the field or button: middle, or right
    // with Shift, over the fields (true when that opened a menu), any over
    // the buttons, open the typical inserts.
    bool AssignmentMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void Button6MouseUp();
    bool Memo1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void Button5MouseUp();
    void wrkClick(int item);  // wrk1 .. wrk7: the phrase into "Поручается"
    void ourClick(int item);  // our1 .. our7: the phrase into "Отдельные указания"
    void EditWorkInserts();
    void EditInstructionInserts();
    void DeleteFoldClick();  // "Очистить"
    // "Сброс": after a Yes, the default dates go in and the permit is emptied.
    void Reset();

  private:
    void Connect();
    // Loads the phrases of a typical-insert menu into its editor, shows it
    // and takes the edited phrases back; nothing without an editor.
    void EditInserts(InsertEditor *editor, const std::array<QAction *, 7> &items);

    QWidget &window_;
    const InsertsWidgets w_;
    const PermitFields permit_;
    const InsertsNeighbours neighbours_;
};
