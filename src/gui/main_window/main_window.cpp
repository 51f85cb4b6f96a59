#include "gui/main_window/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include "core/format/dates.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/files/files_area.h"
#include "gui/main_window/generation/generation_area.h"
#include "gui/main_window/inserts/inserts_area.h"
#include "gui/main_window/objects/objects_area.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/main_window/widget_config_window.h"
#include "gui/qt/event_hook.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"

TForm1::TForm1(QWidget *parent, data::StartUpReads *reads)
    : QMainWindow(parent),
      persons_(std::make_unique<PersonsArea>(*this)),
      inserts_(std::make_unique<InsertsArea>(*this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Корвел"));
    files_ = std::make_unique<FilesArea>(*this);
    CreateControls();
    CreateMenus();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    ConnectCommand(Timer1, &QTimer::timeout, &TForm1::Timer1Timer);
    ConnectPersonsAndRoles();
    objects_ = std::make_unique<ObjectsArea>(*this);
    ConnectObjectsAndMeasures();
    ConnectDropsInsertsAndReset();

    ConnectCommand(SaveVT, &QPushButton::clicked, &TForm1::SaveVTClick);
    ConnectCommand(LoadVT, &QPushButton::clicked, &TForm1::MenuItem13Click);
    ConnectCommand(SaveBox, &QPushButton::clicked, &TForm1::SaveBoxClick);
    ConnectCommand(LoadBox, &QPushButton::clicked, &TForm1::MenuItem14Click);
    ConnectCommand(Settings, &QPushButton::clicked, &TForm1::SettingsClick);
    ConnectCommand(SpeedButton8, &QPushButton::clicked, &TForm1::Button1Click);
    ConnectCommand(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    ConnectCommand(Button15, &QPushButton::clicked, &TForm1::Button15Click);
    ConnectCommand(Button7, &QPushButton::clicked, &TForm1::Button7Click);
    ConnectCommand(Button8, &QPushButton::clicked, &TForm1::Button8Click);
    ConnectCommand(Button9, &QPushButton::clicked, &TForm1::Button9Click);

    FormCreate(reads);
}

data::Databases &TForm1::Databases() {
    return files_->Databases();
}

void TForm1::SetFileAsker(AskFile ask) {
    files_->SetFileAsker(std::move(ask));
}

void TForm1::SetWindowLister(ListWindows list) {
    generation_->SetWindowLister(std::move(list));
}

TForm1::~TForm1() {
    // The models watch trees that die with this object, before its widgets.
    delete vtModel_;
    delete vt1Model_;
}

void TForm1::FormCreate(data::StartUpReads *reads) {
    setMinimumSize(800, 700);
    resize(800, 700);
    FormResize();

    const QScreen *screen = QGuiApplication::primaryScreen();
    const int desktopWidth = screen != nullptr ? screen->geometry().width() : 800;
    move((desktopWidth - 716) / 2, 10);

    SetDefaultDates(data::dates::kDaysDefault);

    Brg_Table->SetCells(0, 0, QStringLiteral("№"));
    Obj_Table->SetCells(0, 0, QStringLiteral("№"));
    for (int i = 1; i <= 29; ++i)
        Brg_Table->SetCells(0, i, QString::number(i));
    for (int i = 1; i <= 74; ++i)
        Obj_Table->SetCells(0, i, QString::number(i));

    VT->header()->resizeSection(1, 32);
    files_->LoadDatabases(reads);
    settings_.SettingsApplied = false;
    files_->RestoreState();
    Undo->setEnabled(false);
    generation_ = std::make_unique<GenerationArea>(*this, *persons_);

    WidgetConfigWindow window(*this);
    files_->ReadSettings(settings_.Saved, window);
    Timer1->start();
}

void TForm1::SetDefaultDates(int days) {
    const data::dates::DefaultDates d = data::dates::SetDefaultDates(days, clock_);
    DataN->setText(FromCp1251(d.DataN));
    TimeN->setText(FromCp1251(d.TimeN));
    DataE->setText(FromCp1251(d.DataE));
    TimeE->setText(FromCp1251(d.TimeE));
    DataG->setText(FromCp1251(d.DataG));
    TimeG->setText(FromCp1251(d.TimeG));
}

void TForm1::Button15Click() {
    SetDefaultDates(data::dates::kDaysButton15);
}
void TForm1::Button7Click() {
    SetDefaultDates(data::dates::kDaysButton7);
}
void TForm1::Button8Click() {
    SetDefaultDates(data::dates::kDaysButton8);
}
void TForm1::Button9Click() {
    SetDefaultDates(data::dates::kDaysButton9);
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
    if (frameWatched_ || windowHandle() == nullptr)
        return;
    frameWatched_ = true;
    // The window manager frames the window after the size from config.cfg
    // was bounded; once it is shown framed, the frame is bounded too.
    EventHook::Install(*windowHandle(), [this](QEvent &e) {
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
    ExitWithoutSaving = true;
    close();
}

bool TForm1::FormClose() {
    // A failed save may keep the program running with everything in memory,
    // so that the user can free space and close again; the trees, which the
    // save collapsed and deselected, then look as they did before. The
    // settings are saved with the files, before that is decided.
    const TreeViewBinding::Look persons = vtBinding_->TakeLook();
    const TreeViewBinding::Look objects = vt1Binding_->TakeLook();
    QStringList errors;
    if (const std::optional<QString> failure = FailureOf([&] {
            if (!ExitWithoutSaving)
                errors = files_->SaveAtShutdown();
        })) {
        errors << QStringLiteral("Сохранение прервано: %1.").arg(*failure);
    }
    const WidgetConfigWindow window(*this);
    errors += files_->SaveSettings(settings_.Saved, window);
    if (files_->MayCloseAfter(errors))
        return true;
    vtBinding_->RestoreLook(persons);
    vt1Binding_->RestoreLook(objects);
    return false;
}

void TForm1::closeEvent(QCloseEvent *event) {
    bool closes = false;
    RunCommand(this, QStringLiteral("Выход"), [&] { closes = FormClose(); });
    if (closes)
        event->accept();
    else
        event->ignore();
}
