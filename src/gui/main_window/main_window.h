#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/format/database.h"
#include "core/format/dates.h"
#include "core/generator/permit_entries.h"
#include "core/model/top_level_window.h"
#include "core/model/tree_search.h"
#include "gui/dialogs/settings_session.h"
#include "gui/main_window/search_area.h"
#include "gui/qt/command_guard.h"

class QAction;
class QKeyEvent;
class QMouseEvent;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeView;
class StringGrid;
class TreeModel;
class TreeViewBinding;
class TAb;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class InsertEditor;
class ObjectsArea;
class FilesArea;
class GenerationArea;
class InsertsArea;
class PersonsArea;
namespace generator {
struct RunInput;
}
namespace data {
class StartUpReads;
}

// "Корвел": the main window, laid out like the permit's first page, with the
// persons and objects trees on the right.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // reads: the databases being read since the program started (none: the
    // window reads them itself where it needs them).
    explicit TForm1(QWidget *parent = nullptr, data::StartUpReads *reads = nullptr);
    ~TForm1() override;

    // The dialogs are created after the main window.
    struct Dialogs {
        TForm2 *Form2 = nullptr;
        TForm3 *Form3 = nullptr;
        TForm4 *Form4 = nullptr;
        TAb *Ab = nullptr;
        TForm5 *Form5 = nullptr;
    };
    void SetDialogs(const Dialogs &dialogs) { dialogs_ = dialogs; }

    SettingsSession &Session() { return settings_; }

    data::Databases &Databases();
    TreeViewBinding &PersonsView() { return *vtBinding_; }
    TreeViewBinding &ObjectsView() { return *vt1Binding_; }

    // The file dialogs' question: the chosen name, empty when cancelled.
    enum class FileQuestion { Open, Save };
    using AskFile = std::function<QString(FileQuestion, const QString &filter)>;
    // Tests answer the file dialogs themselves.
    void SetFileAsker(AskFile ask);

    // The desktop's top-level windows for the open-document check; tests
    // hand in their own list.
    using ListWindows = std::function<std::vector<data::TopLevelWindow>()>;
    void SetWindowLister(ListWindows list);

    // The permit entries as the generator reads them.
    generator::PermitEntries PermitEntries() const;
    // All that "Заполнить наряд" would hand the generator now, with the
    // entries and the live settings.
    generator::RunInput GeneratorInput();

    // The clock of the default dates; tests set a fixed one.
    void SetClock(data::dates::Clock clock) { clock_ = std::move(clock); }

    // Permit fields.
    QLineEdit *Organisation, *Podrasdelenie, *Dopoln;
    QLabel *Cap, *Cap1, *Cap2, *Label6, *Label7;
    QComboBox *RUC, *DOP, *PRO, *NAB, *GIV;  // role combos
    QComboBox *GRR, *GRO, *GRP, *GRN, *GRG;  // their group combos
    StringGrid *Brg_Table, *Obj_Table;
    QLineEdit *Assignment;
    QPlainTextEdit *Memo1;
    QLineEdit *DataN, *TimeN, *DataE, *TimeE, *DataG, *TimeG;
    QPushButton *Button15, *Button7, *Button8, *Button9;  // durations 1, 5, 10, 15
    QPushButton *Button6, *Button5, *DeleteFold;          // typical inserts, clear
    QPushButton *Button12, *Temp, *Button10;  // "Не требуется", "В.О.", "Сброс"
    QPushButton *SpeedButton8;                // "З А П О Л Н И Т Ь ..."

    // Person editor and the brigade buttons.
    QLineEdit *NameEL, *NameEL1;
    QComboBox *GR;
    std::array<QLineEdit *, 5> CBE{};
    std::array<QCheckBox *, 5> CB{};
    QPushButton *Button3, *Button2, *Button4;  // "<<", ">>", "^"

    // Trees and the buttons under them.
    QTreeView *VT, *VT1;
    QToolButton *SpeedButton1, *SpeedButton3, *Multi, *SpeedButton4, *CeepChange;
    QLineEdit *Box;
    QToolButton *SpeedButton5, *SpeedButton6, *SpeedButton7, *SpeedButton2;
    QCheckBox *cbPRS;

    // Controls the window keeps hidden.
    QPushButton *Button1, *Settings, *HHint, *SaveVT, *LoadVT, *SaveBox, *LoadBox;
    QPushButton *AddBox, *AddNode, *DelNode, *FindBox, *AddFold, *DelNodeVT1;
    QLabel *Image2, *Image3, *Image4;

    // Menus.
    QMenu *MenuItem1, *MenuItem24, *MenuItem39, *MenuItem2, *MenuItem3, *MenuItem4;
    QAction *MenuItem47, *MenuItem17, *MenuItem16, *MenuItem5, *Import, *MenuItem7;
    QAction *MenuItem8, *MenuItem9, *MenuItem6, *MenuItem23;
    QAction *MenuItem13, *MenuItem14, *MenuItem25, *MenuItem40;
    std::array<QAction *, 5> MenuItem41_45{};  // "Очистить ВС" for RUC, DOP, PRO, NAB, GIV
    QAction *MenuItem10, *MenuItem11, *MenuItem12;
    QAction *MenuItem20, *MenuItem19, *MenuItem49, *EMail, *MenuItem22;

    // Popup menus.
    QMenu *SelectF, *Insert_BRG, *FoldState, *Table_pMenu, *Work, *OUrytm;
    QAction *mBrg, *mRuk, *mPr, *mGN, *mNab, *mDop, *MenuItem46, *Vis, *NVis;
    QAction *Undo, *MenuItem28, *MenuItem27, *MenuItem29, *MenuItem30, *MenuItem32;
    QAction *MenuItem34, *MenuItem35;
    std::array<QAction *, 7> wrk{}, our{};
    QAction *wrkEdit, *wrkEdit1;

    QTimer *Timer1;

  public slots:
    void Button1Click();     // "Заполнить наряд"
    void MenuItem47Click();  // "Сохранить всё"
    void MenuItem17Click();  // "Сохранить выделенных отв.лиц"
    void MenuItem16Click();  // "Сохранить выделенные объекты"
    void MenuItem5Click();   // "Присоединить"
    void MenuItem13Click();  // reload the persons
    void MenuItem14Click();  // reload the objects
    void ImportClick();
    void MenuItem7Click();  // HTML export
    void SaveVTClick();
    void SaveBoxClick();
    void MenuItem12Click();
    void SettingsClick();  // the hidden "Настройки" button
    void Button15Click();  // durations "1", "5", "10", "15"
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void MenuItem20Click();  // "Оперативная справка"
    void MenuItem19Click();  // first home page
    void MenuItem49Click();  // second home page
    void EMailClick();       // "Написать письмо"
    void MenuItem22Click();  // "О программе Корвел"
    void Timer1Timer();      // repaints both trees every 50 ticks

    void MenuItem6Click();
    void MenuItem23Click();
    void MenuItem10Click();  // "Найти отв. лицо"
    void MenuItem11Click();  // "Найти объект"
    // Runs a search that the search dialog asked for.
    void FormActivate();

    // ---- Persons tree editing, roles and brigade: handlers -----------------
    void NameELChange();
    void NameEL1Change();
    void SpeedButton1Click();  // add a folder
    void SpeedButton3Click();  // add a person
    void MultiClick();         // add a saved brigade
    void SpeedButton4Click();  // delete the focused node
    void CeepChangeClick();    // save the person editor into the focused node
    void HHintClick();         // add a folder, the selection unchanged
    void VTMouseDown(Qt::MouseButton button);
    // position: where the button went up, in the viewport of VT.
    void VTMouseUp(Qt::MouseButton button, const QPoint &position);
    void VTKeyUp();

    void mBrgClick();  // SelectF: "Член бригады"
    void mRukClick();  // "Руководитель"
    void mPrClick();   // "Производитель"
    void mGNClick();   // "Выдающий наряд"
    void mNabClick();  // "Наблюдающий"
    void mDopClick();  // "Допускающий"
    void RUCCloseUp();
    void DOPCloseUp();
    void PROCloseUp();
    void NABCloseUp();
    void GIVCloseUp();
    void MenuItem41Click();  // "Очистить ВС": RUC, DOP, PRO, NAB, GIV
    void MenuItem42Click();
    void MenuItem43Click();
    void MenuItem44Click();
    void MenuItem45Click();
    void MenuItem46Click();  // "Назначить"

    void Button3Click();  // "<<"
    void Button4Click();  // "^"
    void Button2Click();  // ">>"
    void Brg_TableSelectCell(int col, int row);
    // ---- end of persons tree editing, roles and brigade: handlers ----------

    // ---- Objects tree editing and the measures table: handlers -------------
    void SpeedButton5Click();  // add a folder
    void SpeedButton6Click();  // add an object
    void SpeedButton7Click();  // delete the focused node
    void SpeedButton2Click();  // save into the focused node
    void VisClick();           // "Отображается"
    void NVisClick();          // "Не отображается"
    void VT1MouseDown(QMouseEvent *event);
    void VT1MouseUp(QMouseEvent *event);
    void VT1KeyUp(QKeyEvent *event);

    void UndoClick();        // "Отменить"
    void MenuItem28Click();  // "Копировать"
    void MenuItem27Click();  // "Вырезать"
    void MenuItem29Click();  // "Вставить"
    void MenuItem30Click();  // "Удалить"
    void MenuItem32Click();  // "Выделить всё"
    void MenuItem34Click();  // "Вставить строки"
    void MenuItem35Click();  // "Удалить строки"
    void Button12Click();    // "Не требуется"
    void AddBoxClick();
    void AddNodeClick();
    void DelNodeClick();
    void FindBoxClick();
    void Obj_TableSelectCell(int row, int col);
    // Return whether the event was handled.
    bool Obj_TableMouseDown(QMouseEvent *event);
    bool Obj_TableMouseMove(QMouseEvent *event);
    bool Obj_TableMouseWheelDown();
    bool Obj_TableMouseWheelUp();

    void TempClick();        // "В.О.": show the temporary area
    void MenuItem25Click();  // "Очистить временную область"
    void DelNodeVT1Click();
    void AddFoldClick();  // put the shown table into the temporary area
    // ---- end of objects tree editing and the measures table: handlers ------

    // ---- Drops, typical inserts and reset: handlers ------------------------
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
    void wrkEditClick();      // edit the phrases of "Поручается"
    void wrkEdit1Click();     // edit the phrases of "Отдельные указания"
    void DeleteFoldClick();   // "Очистить"
    void MenuItem40Click();   // "Сброс"
    // ---- end of drops, typical inserts and reset: handlers -----------------

  protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    // Connects signal of sender to handler (a member function or a functor)
    // as a command of this window: what it throws is caught and told.
    template <class Sender, class Signal, class Handler>
    void ConnectCommand(Sender *sender, Signal signal, Handler handler) {
        connect(sender, signal, this, Guarded(this, sender, handler));
    }

    // Each group of commands connects its own signals.
    void ConnectPersonsAndRoles();
    void ConnectObjectsAndMeasures();
    void ConnectDropsInsertsAndReset();
    void ShowSearchDialog(const QString &tree);
    void ShowPersonHit(const data::Node &hit);

    void CreateControls();
    void CreateMenus();
    void FormCreate(data::StartUpReads *reads);
    void FormResize();
    // Returns false when the window is to stay open.
    bool FormClose();
    void SetDefaultDates(int days);

    // The areas of the window, each with its commands and state. Persons:
    // the selected person and the texts "#R" and "#S" kept for the generator.
    std::unique_ptr<PersonsArea> persons_;
    std::unique_ptr<InsertsArea> inserts_;
    // The databases and their files; made before the trees' views.
    std::unique_ptr<FilesArea> files_;
    TreeModel *vtModel_ = nullptr;
    TreeModel *vt1Model_ = nullptr;
    TreeViewBinding *vtBinding_ = nullptr;
    TreeViewBinding *vt1Binding_ = nullptr;
    Dialogs dialogs_;
    SearchArea search_;
    bool searchConnected_ = false;
    SettingsSession settings_;
    data::dates::Clock clock_ = data::dates::SystemNow;
    // Made once the databases are loaded, with the generator's template.
    std::unique_ptr<GenerationArea> generation_;
    std::unique_ptr<ObjectsArea> objects_;
    bool ExitWithoutSaving = false;
    int RepaintTicks = 0;
    bool frameWatched_ = false;  // the first showing is watched
    bool frameFitted_ = false;   // the frame was bounded by the screen
};
