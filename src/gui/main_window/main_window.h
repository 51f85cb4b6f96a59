#pragma once

#include <QMainWindow>
#include <memory>

#include "core/format/database.h"
#include "core/format/dates.h"
#include "core/generator/permit_entries.h"
#include "gui/dialogs/settings_session.h"
#include "gui/main_window/files/files_area.h"
#include "gui/main_window/generation/generation_area.h"
#include "gui/main_window/inserts/inserts_area.h"
#include "gui/main_window/objects/objects_area.h"
#include "gui/main_window/permit_fields/permit_fields.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/main_window/search_area.h"

class QLabel;
class QTimer;
class TreeModel;
class TreeViewBinding;
class TAb;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
namespace generator {
struct RunInput;
}
namespace data {
class StartUpReads;
}

// "Корвел": the main window, laid out like the permit's first page, with the
// persons and objects trees on the right. It makes the widgets, lays them
// out and hands each area the ones it works; the menus' commands are the
// areas'.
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
    using FileQuestion = FilesArea::FileQuestion;
    using AskFile = FilesArea::AskFile;
    // Tests answer the file dialogs themselves.
    void SetFileAsker(AskFile ask);

    // The desktop's top-level windows for the open-document check; tests
    // hand in their own list.
    using ListWindows = GenerationArea::ListWindows;
    void SetWindowLister(ListWindows list);

    // The permit entries as the generator reads them.
    generator::PermitEntries PermitEntries() const;
    // All that "Заполнить наряд" would hand the generator now, with the
    // entries and the live settings.
    generator::RunInput GeneratorInput();

    // The clock of the default dates; tests set a fixed one.
    void SetClock(data::dates::Clock clock) { clock_ = std::move(clock); }

  protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void CreateControls();
    void CreateMenus();
    void CreateAreas();
    void CreateGeneration();
    void FormCreate(data::StartUpReads *reads);
    void FormResize();
    // Returns false when the window is to stay open.
    bool FormClose();
    void SetDefaultDates(int days);
    void RepaintTrees();
    void RepaintTick();  // repaints both trees every 50 ticks of the timer

    // The window's own commands.
    void ShowSettings();     // "Настройки" of the menu
    void SettingsClick();    // the hidden "Настройки" button
    void Exit();             // "Выход"
    void ExitWithoutSave();  // "Выход без сохранения"
    void ShowHelp();         // "Оперативная справка"
    void ShowHomePage(const char *address);
    void ShowAbout();  // "О программе Корвел"

    // "Поиск": "Найти отв. лицо", "Найти объект".
    void FindPerson();
    void FindObject();
    void ShowSearchDialog(const QString &tree);
    // Runs a search that the search dialog asked for.
    void FormActivate();

    // The widgets of the areas, and the window's own: the captions the
    // layout places, the duration buttons, the hidden "Настройки", the timer.
    PermitFields permit_;
    PersonsWidgets personsWidgets_;
    ObjectsWidgets objectsWidgets_;
    InsertsWidgets insertsWidgets_;
    FilesWidgets filesWidgets_;
    GenerationWidgets generationWidgets_;
    struct OwnWidgets {
        QLabel *Cap = nullptr, *Cap1 = nullptr, *Cap2 = nullptr;  // the form's titles
        QLabel *Label6 = nullptr, *Label7 = nullptr;  // "Допускающему", "Наблюдающему"
        QPushButton *Button15 = nullptr, *Button7 = nullptr, *Button8 = nullptr,
                    *Button9 = nullptr;  // durations 1, 5, 10, 15
        QPushButton *Settings = nullptr;
        QTimer *Timer1 = nullptr;
    } own_;

    // The areas of the window, each with its widgets, commands and state.
    // The databases and their files; made before the trees' views.
    std::unique_ptr<FilesArea> files_;
    std::unique_ptr<PersonsArea> persons_;
    std::unique_ptr<ObjectsArea> objects_;
    std::unique_ptr<InsertsArea> inserts_;
    // Made once the databases are loaded, with the generator's template.
    std::unique_ptr<GenerationArea> generation_;
    TreeModel *vtModel_ = nullptr;
    TreeModel *vt1Model_ = nullptr;
    TreeViewBinding *vtBinding_ = nullptr;
    TreeViewBinding *vt1Binding_ = nullptr;
    Dialogs dialogs_;
    SearchArea search_;
    bool searchConnected_ = false;
    SettingsSession settings_;
    data::dates::Clock clock_ = data::dates::SystemNow;
    bool ExitWithoutSaving = false;
    int RepaintTicks = 0;
    bool frameWatched_ = false;  // the first showing is watched
    bool frameFitted_ = false;   // the frame was bounded by the screen
};
