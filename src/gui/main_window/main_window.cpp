/*
 * Builds the main window and runs its start-up. The constructor makes the controls, the menus, a
 * 10 ms repaint timer and the areas, then wires the buttons and calls FormCreate. FormCreate sizes
 * the window, numbers the tables, loads the databases, restores the state, makes the generation
 * area and applies the saved window settings. The areas get lambdas that call back into the
 * window, so they reach each other only through it. Closing runs FormClose, which saves the files
 * and settings and can keep the window open.
 */
#include "gui/main_window/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <utility>

#include "core/format/dates.h"
#include "core/generator/permit_generator.h"
#include "gui/dialogs/insert_editor.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/permit_fields/permit_adapter.h"
#include "gui/main_window/widget_config_window.h"
#include "gui/qt/event_hook.h"
#include "gui/qt/guarded_connect.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"

TForm1::TForm1(QWidget *parent, data::StartUpReads *reads) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Корвел"));
    // files_ must exist before CreateControls, because the tree models made there call
    // Databases(), which goes through files_.
    files_ = std::make_unique<FilesArea>(*this);
    CreateControls();
    CreateMenus();
    own_.Timer1 = new QTimer(this);
    own_.Timer1->setObjectName(QStringLiteral("Timer1"));
    // RepaintTick acts only on every 50th tick, so at 10 ms the trees are repainted about every
    // 500 ms.
    own_.Timer1->setInterval(10);
    ConnectCommand(*this, own_.Timer1, &QTimer::timeout, [this] { RepaintTick(); });
    // Runs after CreateControls, because the areas take the widget structs and the tree bindings
    // made there.
    CreateAreas();

    ConnectCommand(*this, own_.Settings, &QPushButton::clicked, [this] { SettingsClick(); });
    const std::pair<QPushButton *, int> durations[] = {{own_.Button15, data::dates::kDaysButton15},
                                                       {own_.Button7, data::dates::kDaysButton7},
                                                       {own_.Button8, data::dates::kDaysButton8},
                                                       {own_.Button9, data::dates::kDaysButton9}};
    for (const auto &[button, days] : durations) {
        // The init-capture copies the day count into the lambda, because C++17 lambdas cannot
        // capture a structured binding directly.
        ConnectCommand(*this, button, &QPushButton::clicked,
                       [this, days = days] { SetDefaultDates(days); });
    }

    // Runs last, once the widgets, the timer and the areas all exist.
    FormCreate(reads);
}

// Hands each area its widgets and what it asks of the others.
void TForm1::CreateAreas() {
    data::Databases &db = Databases();
    persons_ = std::make_unique<PersonsArea>(*this, personsWidgets_, permit_, *vtBinding_, db.VT);
    objects_ = std::make_unique<ObjectsArea>(*this, objectsWidgets_, permit_, *vt1Binding_, db.VT1);

    // The editors are read through lambdas at call time, because SetDialogs hands in the dialogs
    // only after construction; until then these return null.
    InsertsNeighbours neighbours;
    neighbours.WorkEditor = [this]() -> InsertEditor * { return dialogs_.Form4; };
    neighbours.InstructionEditor = [this]() -> InsertEditor * { return dialogs_.Form3; };
    neighbours.RepaintTrees = [this] { RepaintTrees(); };
    neighbours.SetDefaultDates = [this] { SetDefaultDates(data::dates::kDaysDefault); };
    neighbours.ClearTreesAndEditors = [this] {
        Databases().VT1.DeselectAndCollapse();
        Databases().VT.DeselectAndCollapse();
        persons_->ClearEditor();
        objects_->ClearName();
    };
    inserts_ =
        std::make_unique<InsertsArea>(*this, insertsWidgets_, permit_, std::move(neighbours));

    // Store writes the permit fields and then the phrases into one record, and Restore reads them
    // back in the same order. FilesArea keeps and restores the state through these two without
    // knowing the areas.
    StateFields state;
    state.Store = [this](data::TStateRecord &record) {
        permit_fields::StoreState(permit_, record);
        inserts_->StorePhrases(record);
    };
    state.Restore = [this](const data::TStateRecord &record) {
        permit_fields::RestoreState(record, permit_);
        inserts_->RestorePhrases(record);
    };
    files_->Attach(filesWidgets_, *vtBinding_, *vt1Binding_, std::move(state));
}

// The generation reads the template of the working folder, once the
// databases are loaded.
void TForm1::CreateGeneration() {
    GenerationNeighbours neighbours;
    // Returns Form2 as it is at call time, so it is null before SetDialogs.
    neighbours.SettingsDialog = [this] { return dialogs_.Form2; };
    neighbours.AddKeptTexts = [this](generator::PermitEntries &entries) {
        entries.ManagerText = persons_->ManagerText();
        entries.LastObjectPath = objects_->LastObjectPath();
        entries.FirstMemberText = persons_->FirstMemberText();
    };
    neighbours.SetFirstMemberText = [this](std::string text) {
        persons_->SetFirstMemberText(std::move(text));
    };
    // Made only here, after FormCreate has loaded the databases. SetWindowLister, PermitEntries
    // and GeneratorInput dereference generation_, so they rely on construction having finished.
    generation_ = std::make_unique<GenerationArea>(*this, generationWidgets_, permit_, settings_,
                                                   Databases().VT, std::move(neighbours));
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
    // The x position is (desktopWidth - 716) / 2; a 1920-wide screen gives 602. Without a primary
    // screen the width is taken as 800, which gives 42.
    move((desktopWidth - 716) / 2, 10);

    SetDefaultDates(data::dates::kDaysDefault);

    // Row 0 of each table is its title row, so the numbers go in column 0 of rows 1 to the row
    // count.
    permit_.Brg_Table->SetCells(0, 0, QStringLiteral("№"));
    permit_.Obj_Table->SetCells(0, 0, QStringLiteral("№"));
    for (int i = 1; i <= data::kBrigadeRows; ++i)
        permit_.Brg_Table->SetCells(0, i, QString::number(i));
    for (int i = 1; i <= data::kMeasuresRows; ++i)
        permit_.Obj_Table->SetCells(0, i, QString::number(i));

    personsWidgets_.VT->header()->resizeSection(1, 32);
    files_->LoadDatabases(reads);
    settings_.SettingsApplied = false;
    files_->RestoreState();
    objectsWidgets_.Undo->setEnabled(false);
    CreateGeneration();

    // The wrapper lets ReadSettings apply the saved window settings. The timer starts only after
    // that.
    WidgetConfigWindow window(*this);
    files_->ReadSettings(settings_.Saved, window);
    own_.Timer1->start();
}

void TForm1::SetDefaultDates(int days) {
    permit_fields::ShowDates(permit_, data::dates::SetDefaultDates(days, clock_));
}

generator::PermitEntries TForm1::PermitEntries() const {
    return generation_->Entries();
}

generator::RunInput TForm1::GeneratorInput() {
    return generation_->Input();
}

void TForm1::RepaintTrees() {
    personsWidgets_.VT->viewport()->update();
    objectsWidgets_.VT1->viewport()->update();
}

void TForm1::RepaintTick() {
    // The counter resets at 50. With a 10 ms interval, the repaint runs about twice a second.
    if (++RepaintTicks < 50)
        return;
    RepaintTicks = 0;
    RepaintTrees();
}

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // The hook is installed once, and only when a native window exists. frameWatched_ keeps later
    // shows from installing it again.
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
        // Returning false lets the Expose event go on to the window as usual.
        return false;
    });
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::ShowSettings() {
    // Does nothing before SetDialogs. Unlike SettingsClick, it goes through the settings session.
    if (dialogs_.Form2 == nullptr)
        return;
    settings_.ShowDialog(*dialogs_.Form2);
    RepaintTrees();
}

// The hidden button "Настройки": only shows the dialog, without the copying
// of the settings command.
void TForm1::SettingsClick() {
    if (dialogs_.Form2 == nullptr)
        return;
    dialogs_.Form2->exec();
    RepaintTrees();
}

void TForm1::Exit() {
    close();
}

void TForm1::ExitWithoutSave() {
    // FormClose reads this flag to skip SaveAtShutdown. The settings are still saved.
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
    // FailureOf turns a failure during the save into a message. The save's own error list is kept,
    // and the message is added after it.
    if (const std::optional<QString> failure = FailureOf([&] {
            if (!ExitWithoutSaving)
                errors = files_->SaveAtShutdown();
        })) {
        errors << QStringLiteral("Сохранение прервано: %1.").arg(*failure);
    }
    const WidgetConfigWindow window(*this);
    errors += files_->SaveSettings(settings_.Saved, window);
    // MayCloseAfter decides from all the errors together. When it refuses, the trees get back the
    // look taken before the save, and the window stays open.
    if (files_->MayCloseAfter(errors))
        return true;
    vtBinding_->RestoreLook(persons);
    vt1Binding_->RestoreLook(objects);
    return false;
}

void TForm1::closeEvent(QCloseEvent *event) {
    // closes starts false, so unless FormClose returns true the event is ignored and the window
    // stays open.
    bool closes = false;
    RunCommand(this, QStringLiteral("Выход"), [&] { closes = FormClose(); });
    if (closes)
        event->accept();
    else
        event->ignore();
}
