#pragma once

#include <Qt>
#include <array>
#include <functional>

class InsertEditor;
class QAction;
class TForm1;

// Typical inserts, placeholders and the reset of the permit in the main
// window: the commands; the widgets are the form's.
class InsertsArea {
  public:
    explicit InsertsArea(TForm1 &form) : form_(form) {}

    // The commands; TForm1's slots of the same names forward to them.
    void Memo1KeyDown(char letter);
    bool AssignmentMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void Button6MouseUp();
    bool Memo1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void Button5MouseUp();
    void wrkClick(int item);
    void ourClick(int item);
    // Loads the phrases of a typical-insert menu into its editor, shows it
    // and takes the edited phrases back; nothing without an editor.
    void EditInserts(InsertEditor *editor, const std::array<QAction *, 7> &items);
    void DeleteFoldClick();
    // "Сброс": after a Yes, setDefaultDates puts the default dates in and
    // the permit is emptied.
    void Reset(const std::function<void()> &setDefaultDates);

  private:
    TForm1 &form_;
};
