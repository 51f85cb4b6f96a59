#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/dates.h"
#include "data/database.h"
#include "dialogs/settings_session.h"
#include "generator/permit_entries.h"
#include "platform/window_info.h"

class QAction;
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
namespace generator {
class PermitGenerator;
}
class TreeViewBinding;
class TAb;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class InsertEditor;

// "Корвел": the main window, laid out like the permit's first page, with the
// persons and objects trees on the right.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(QWidget *parent = nullptr);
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

    data::Databases &Databases() { return db_; }
    TreeViewBinding &PersonsView() { return *vtBinding_; }
    TreeViewBinding &ObjectsView() { return *vt1Binding_; }

    // The file dialogs' question: the chosen name, empty when cancelled.
    enum class FileQuestion { Open, Save };
    using AskFile = std::function<QString(FileQuestion, const QString &filter)>;
    // Tests answer the file dialogs themselves.
    void SetFileAsker(AskFile ask) { askFile_ = std::move(ask); }

    // The desktop's top-level windows for the open-document check; tests
    // hand in their own list.
    using ListWindows = std::function<std::vector<platform::WindowInfo>()>;
    void SetWindowLister(ListWindows list) { listWindows_ = std::move(list); }

    // Texts that the editor's commands keep for the generator.
    std::string ManagerText;      // "#R"
    std::string LastObjectPath;   // the object path last put into "Поручается"
    std::string FirstMemberText;  // "#S"

    // The person that the role commands act on (set by a click on a person
    // and by the role look-ups, read by the role commands and the search).
    std::string SelectedPersonName, SelectedPersonGroup, SelectedPersonText;
    bool PersonFolderSelected = false;

    // ---- Persons tree editing, roles and brigade: state --------------------
    // ---- end of persons tree editing, roles and brigade: state -------------

    // ---- Objects tree editing and the measures table: state ----------------
    // ---- end of objects tree editing and the measures table: state ---------

    // ---- Drops, typical inserts and reset: state ---------------------------
    // Loads the phrases of a typical-insert menu into its editor, shows it
    // and takes the edited phrases back.
    void EditInserts(InsertEditor &editor, const std::array<QAction *, 7> &items);
    // ---- end of drops, typical inserts and reset: state --------------------

    // The permit entries as the generator reads them.
    generator::PermitEntries PermitEntries() const;

    // The clock of the default dates; tests set a fixed one.
    void SetClock(dates::Clock clock) { clock_ = std::move(clock); }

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

    // ---- Persons tree editing, roles and brigade: handlers -----------------
    // ---- end of persons tree editing, roles and brigade: handlers ----------

    // ---- Objects tree editing and the measures table: handlers -------------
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

  private:
    // Databases at start-up and shutdown.
    bool BaseFolderExists() const;
    void LoadDatabases();
    bool LoadDatabase(data::DatabaseFile file);
    void RestoreState();
    void StoreState();
    // Whether a file may be written: asks first (and keeps the old file
    // aside) when it failed to load.
    bool MayOverwrite(data::DatabaseFile file);
    QStringList SaveDatabase(data::DatabaseFile file);
    void SaveAtShutdown();
    void ReportSaveErrors(const QStringList &errors);
    void ReportFileError(const data::FileResult &error);
    QString AskFileName(FileQuestion question, const QString &filter);
    data::ChooseFile Chooser(FileQuestion question, const QString &filter);

    // Each group of commands connects its own signals.
    void ConnectPersonsAndRoles();
    void ConnectObjectsAndMeasures();
    void ConnectDropsInsertsAndReset();

    void CreateControls();
    void CreateMenus();
    void FormCreate();
    void FormResize();
    void FormClose();
    void SetDefaultDates(int days);

    data::Databases db_;
    std::array<bool, 3> loadFailed_{};  // by data::DatabaseFile
    bool stateIsNew_ = false;           // no state file yet: nothing to restore
    TreeModel *vtModel_ = nullptr;
    TreeModel *vt1Model_ = nullptr;
    TreeViewBinding *vtBinding_ = nullptr;
    TreeViewBinding *vt1Binding_ = nullptr;
    Dialogs dialogs_;
    SettingsSession settings_;
    dates::Clock clock_ = dates::SystemNow;
    AskFile askFile_;
    ListWindows listWindows_;
    std::unique_ptr<generator::PermitGenerator> generator_;
    bool ExitWithoutSaving = false;
    int RepaintTicks = 0;
};
