/*
 * Builds the main window and runs its life cycle. The constructor creates the controls and menus,
 * the repaint timer and every command group's signals, then hands over to FormCreate. FormCreate
 * places the window, fills the dates and table headings, loads the databases and restores the
 * saved state from them, reads the window config and starts the timer. On the first show, a hook
 * on the native window keeps the framed window on screen. Closing goes through closeEvent to
 * FormClose, which saves, lets the user keep working after save errors, and writes the config.
 */
#include "editor/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include "app/config_file.h"
#include "app/dates.h"
#include "dialogs/settings_dialog.h"
#include "editor/event_hook.h"
#include "editor/qt_text.h"
#include "editor/string_grid.h"
#include "editor/tree_model.h"
#include "editor/tree_view_binding.h"
#include "editor/widget_config_window.h"
#include "generator/permit_generator.h"
#include "platform/top_level_windows.h"

// The window lister defaults to the platform's list of top-level windows; SetWindowLister replaces
// it.
TForm1::TForm1(QWidget *parent) : QMainWindow(parent), listWindows_(platform::TopLevelWindows) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Корвел"));
    // The controls and menus must exist before any of the connects below use their pointers.
    CreateControls();
    CreateMenus();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // With a 10 ms interval, Timer1Timer's 50 ticks repaint both trees about every half second.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    ConnectPersonsAndRoles();
    ConnectObjectsAndMeasures();
    ConnectDropsInsertsAndReset();
    ConnectSearch();

    connect(MenuItem47, &QAction::triggered, this, &TForm1::MenuItem47Click);
    connect(MenuItem17, &QAction::triggered, this, &TForm1::MenuItem17Click);
    connect(MenuItem16, &QAction::triggered, this, &TForm1::MenuItem16Click);
    connect(MenuItem5, &QAction::triggered, this, &TForm1::MenuItem5Click);
    connect(MenuItem13, &QAction::triggered, this, &TForm1::MenuItem13Click);
    connect(MenuItem14, &QAction::triggered, this, &TForm1::MenuItem14Click);
    connect(Import, &QAction::triggered, this, &TForm1::ImportClick);
    connect(MenuItem7, &QAction::triggered, this, &TForm1::MenuItem7Click);
    connect(SaveVT, &QPushButton::clicked, this, &TForm1::SaveVTClick);
    // LoadVT and LoadBox reuse the reload menu handlers, and SpeedButton8 shares Button1's fill
    // command.
    connect(LoadVT, &QPushButton::clicked, this, &TForm1::MenuItem13Click);
    connect(SaveBox, &QPushButton::clicked, this, &TForm1::SaveBoxClick);
    connect(LoadBox, &QPushButton::clicked, this, &TForm1::MenuItem14Click);
    connect(MenuItem12, &QAction::triggered, this, &TForm1::MenuItem12Click);
    connect(Settings, &QPushButton::clicked, this, &TForm1::SettingsClick);
    connect(SpeedButton8, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(MenuItem6, &QAction::triggered, this, &TForm1::MenuItem6Click);
    connect(MenuItem23, &QAction::triggered, this, &TForm1::MenuItem23Click);
    connect(MenuItem20, &QAction::triggered, this, &TForm1::MenuItem20Click);
    connect(MenuItem19, &QAction::triggered, this, &TForm1::MenuItem19Click);
    connect(MenuItem49, &QAction::triggered, this, &TForm1::MenuItem49Click);
    connect(EMail, &QAction::triggered, this, &TForm1::EMailClick);
    connect(MenuItem22, &QAction::triggered, this, &TForm1::MenuItem22Click);
    connect(Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);

    FormCreate();
}

TForm1::~TForm1() {
    // The models watch trees that die with this object, before its widgets.
    delete vtModel_;
    delete vt1Model_;
}

void TForm1::FormCreate() {
    setMinimumSize(800, 700);
    resize(800, 700);
    FormResize();

    const QScreen *screen = QGuiApplication::primaryScreen();
    const int desktopWidth = screen != nullptr ? screen->geometry().width() : 800;
    // Centres a 716-pixel width on the primary screen, 10 pixels from the top: a 1920-wide screen
    // gives x 602, and without a screen the 800 fallback gives x 42.
    move((desktopWidth - 716) / 2, 10);

    SetDefaultDates(dates::kDaysDefault);

    Brg_Table->SetCells(0, 0, QStringLiteral("№"));
    Obj_Table->SetCells(0, 0, QStringLiteral("№"));
    // Numbers 1 to 29 and 1 to 74 go into cells (0, i) of the two tables, after the "№" at (0, 0).
    for (int i = 1; i <= 29; ++i)
        Brg_Table->SetCells(0, i, QString::number(i));
    for (int i = 1; i <= 74; ++i)
        Obj_Table->SetCells(0, i, QString::number(i));

    VT->header()->resizeSection(1, 32);
    // The databases load before RestoreState, which reads the state tree that loading fills.
    LoadDatabases();
    settings_.SettingsApplied = false;
    RestoreState();
    Undo->setEnabled(false);
    generator_ = std::make_unique<generator::PermitGenerator>();

    WidgetConfigWindow window(*this);
    // The config is read only after the databases and state, and the timer starts last.
    ReadConfig(settings_.Saved, window);
    Timer1->start();
}

void TForm1::SetDefaultDates(int days) {
    const dates::DefaultDates d = dates::SetDefaultDates(days, clock_);
    DataN->setText(FromCp1251(d.DataN));
    TimeN->setText(FromCp1251(d.TimeN));
    DataE->setText(FromCp1251(d.DataE));
    TimeE->setText(FromCp1251(d.TimeE));
    DataG->setText(FromCp1251(d.DataG));
    TimeG->setText(FromCp1251(d.TimeG));
}

void TForm1::Button15Click() {
    SetDefaultDates(dates::kDaysButton15);
}
void TForm1::Button7Click() {
    SetDefaultDates(dates::kDaysButton7);
}
void TForm1::Button8Click() {
    SetDefaultDates(dates::kDaysButton8);
}
void TForm1::Button9Click() {
    SetDefaultDates(dates::kDaysButton9);
}

void TForm1::Timer1Timer() {
    if (++RepaintTicks < 50)
        return;
    RepaintTicks = 0;
    VT1->viewport()->update();
    VT->viewport()->update();
}

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // The hook is installed once, on the first show that has a native window.
    if (frameWatched_ || windowHandle() == nullptr)
        return;
    frameWatched_ = true;
    // The window manager frames the window after the size from config.cfg
    // was bounded; once it is shown framed, the frame is bounded too.
    EventHook::Install(*windowHandle(), [this](QEvent &e) {
        // Only the first expose of an exposed window fits the frame; returning false lets every
        // event go on to the window as usual.
        if (e.type() == QEvent::Expose && !frameFitted_ && windowHandle()->isExposed()) {
            frameFitted_ = true;
            KeepFrameOnScreen(*this);
        }
        return false;
    });
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::MenuItem12Click() {
    if (dialogs_.Form2 == nullptr)
        return;
    settings_.ShowDialog(*dialogs_.Form2);
    VT->viewport()->update();
    VT1->viewport()->update();
}

// The hidden button "Настройки": only shows the dialog, without the copying
// of the settings command.
void TForm1::SettingsClick() {
    if (dialogs_.Form2 == nullptr)
        return;
    dialogs_.Form2->exec();
    VT->viewport()->update();
    VT1->viewport()->update();
}

void TForm1::MenuItem6Click() {
    close();
}

void TForm1::MenuItem23Click() {
    // Set before close() so that FormClose skips saving and goes straight to writing the config.
    ExitWithoutSaving = true;
    close();
}

bool TForm1::FormClose() {
    // A failed save may keep the program running with everything in memory,
    // so that the user can free space and close again; the trees, which the
    // save collapsed and deselected, then look as they did before.
    if (!ExitWithoutSaving) {
        const TreeViewBinding::Look persons = vtBinding_->TakeLook();
        const TreeViewBinding::Look objects = vt1Binding_->TakeLook();
        // A refused close restores both looks and returns false, which closeEvent turns into
        // ignoring the close.
        if (!MayCloseAfter(SaveAtShutdown())) {
            vtBinding_->RestoreLook(persons);
            vt1Binding_->RestoreLook(objects);
            return false;
        }
    }
    const WidgetConfigWindow window(*this);
    // The config is written even when exiting without saving; a non-empty string is its error,
    // which only warns and never stops the close.
    const std::string error = WriteConfig(settings_.Saved, window);
    if (!error.empty()) {
        QMessageBox::warning(
            this, QStringLiteral("Внимание!"),
            QStringLiteral("Настройки не сохранены.\n") + QString::fromStdString(error));
    }
    return true;
}

void TForm1::closeEvent(QCloseEvent *event) {
    // Ignoring keeps the window open with all data still in memory.
    if (FormClose())
        event->accept();
    else
        event->ignore();
}
