/*
 * Tests that starting the main window TForm1 from the database files in base/ and closing it write
 * back what the user holds, in the right order, and report each failure. Before every test, init
 * makes a fresh WorkingFolder, and cleanup drops it afterwards. Most tests write their databases
 * with WriteFixture, build the form, read or change its widgets through Widgets(form), and then
 * close it or trigger a menu action. Afterwards they check file bytes, records reloaded with
 * LoadDatabaseFile, and the message texts and default buttons that MessageAnswers recorded.
 */
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/format/database.h"
#include "core/format/tree_file.h"
#include "file_events.h"
#include "form_widgets.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"
#include "message_answers.h"
#include "working_folder.h"

namespace {

// Reads the whole file in binary mode, so CRLF line ends survive and comparisons are byte for
// byte. A file that cannot be opened reads as an empty string.
std::string Bytes(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The literals in this file are UTF-8, but the databases and config.cfg hold Windows-1251, so
// fixture and expected strings go through this.
std::string W(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

// A working folder with a persons, an objects and a state file.
void WriteFixture() {
    data::Databases db;
    // Clears the tree before adding, so that the file holds only the folder and the person added
    // below: two nodes in all, as checked after an exit without saving.
    db.VT.Clear();
    data::Node &folder = db.VT.Add();
    folder.Person().FolderName = W("Цех №1");
    // The person is a child of the folder, so the persons view shows a single top-level row, "Цех
    // №1".
    data::Node &person = db.VT.Add(&folder);
    person.Person() = {W("Иванов И.И."), W("мастер"), "", "", "", "", "", "", "IV", "", 4};
    db.VT1.Clear();
    data::Node &object = db.VT1.Add();
    object.Object() = {W("ТП-10"), W("&Ввод@Отключить QF1"), W("Указание"), "", "", 7};
    data::NewStateTree(db.VT4);
    data::TStateRecord &state = *data::StateRecordOf(db.VT4);
    state.Organisation = W("ООО \"Свет\"");
    state.Addition = W("уч. 2");
    state.Subdivision = W("Цех сетей");
    // Lists are CRLF-separated. "Не назначается\r\nПетров П.П.\r\n" gives RUC two items with the
    // first one current. The leading empty line of the producer and issuer lists becomes item 0,
    // so GIV's item 1 is the name. "\r\n" alone gives NAB one empty item.
    state.ManagerList = W("Не назначается\r\nПетров П.П.\r\n");
    state.AdmitterList = W("Оперативному персоналу\r\n");
    state.ProducerList = W("\r\nСидоров С.С.\r\n");
    state.ObserverList = "\r\n";
    state.IssuerList = W("\r\nКузнецов К.К.\r\n");
    // Gives seven inserts, numbered k + 1, so wrk[6] reads " - работа 7" and our[0] reads
    // "Указание 1".
    for (std::size_t k = 0; k < 7; ++k) {
        state.WorkInserts[k] = W(" - работа ") + std::to_string(k + 1);
        state.InstructionInserts[k] = W("Указание ") + std::to_string(k + 1);
    }
    // No widget shows these two fields; they can only survive a close if the state record is saved
    // whole.
    state.SpareNumber = 77;
    state.Spare25 = "keep";
    for (auto file :
         {data::DatabaseFile::Persons, data::DatabaseFile::Objects, data::DatabaseFile::State}) {
        QVERIFY(data::SaveDatabaseFile(db, file).Ok());
    }
}

}  // namespace

class StartupShutdownTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;

  private slots:
    // Runs before each test function, so no test starts with the files of another; cleanup resets
    // the folder after each one.
    void init() { folder_ = std::make_unique<WorkingFolder>(); }
    void cleanup() { folder_.reset(); }

    // Exit must give back the files byte for byte, and the widgets must show the decoded state
    // record and trees.
    void startUpRestoresTheStateAndClosingSavesTheSameBytes() {
        // The fixture is saved into base/; a later test shows that the program itself does not
        // create this folder.
        std::filesystem::create_directory("base");
        WriteFixture();
        // These are captured before the form exists, so the comparisons after the scope cover one
        // whole start and exit.
        const std::string persons = Bytes("base/ol.bdl");
        const std::string objects = Bytes("base/elt.bde");
        const std::string state = Bytes("base/name.db");
        {
            TForm1 form;
            QCOMPARE(Widgets(form).Organisation->text(), QStringLiteral("ООО \"Свет\""));
            QCOMPARE(Widgets(form).Dopoln->text(), QStringLiteral("уч. 2"));
            QCOMPARE(Widgets(form).Podrasdelenie->text(), QStringLiteral("Цех сетей"));
            QCOMPARE(Widgets(form).RUC->count(), 2);
            QCOMPARE(Widgets(form).RUC->currentText(), QStringLiteral("Не назначается"));
            QCOMPARE(Widgets(form).RUC->itemText(1), QStringLiteral("Петров П.П."));
            QCOMPARE(Widgets(form).DOP->currentText(), QStringLiteral("Оперативному персоналу"));
            QCOMPARE(Widgets(form).PRO->count(), 2);
            // The leading empty line of ProducerList is item 0 and current, so the text is empty
            // while the count is still 2.
            QCOMPARE(Widgets(form).PRO->currentText(), QString());
            QCOMPARE(Widgets(form).NAB->count(), 1);
            QCOMPARE(Widgets(form).GIV->itemText(1), QStringLiteral("Кузнецов К.К."));
            QCOMPARE(Widgets(form).wrk[6]->text(), QStringLiteral(" - работа 7"));
            QCOMPARE(Widgets(form).our[0]->text(), QStringLiteral("Указание 1"));
            QCOMPARE(Widgets(form).VT->model()->rowCount(), 1);
            QCOMPARE(Widgets(form).VT->model()->index(0, 0).data().toString(),
                     QStringLiteral("Цех №1"));
            QCOMPARE(Widgets(form).VT1->model()->index(0, 0).data().toString(),
                     QStringLiteral("ТП-10"));
            // The form is destroyed at the closing brace, before the files are read back.
            Widgets(form).MenuItem6->trigger();  // "Выход"
        }
        QCOMPARE(Bytes("base/ol.bdl"), persons);
        QCOMPARE(Bytes("base/elt.bde"), objects);
        QCOMPARE(Bytes("base/name.db"), state);
        // The exit also writes the settings file, which did not exist before.
        QVERIFY(QFile::exists(QStringLiteral("config.cfg")));
    }

    void closingStoresTheFieldsAndExpansionIsNotKept() {
        std::filesystem::create_directory("base");
        WriteFixture();
        {
            TForm1 form;
            Widgets(form).Organisation->setText(QStringLiteral("Новая"));
            // This expands the folder in the view only; the reload below shows that the saved node
            // is not expanded.
            Widgets(form).VT->expand(Widgets(form).VT->model()->index(0, 0));
            form.close();
        }
        data::Databases db;
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::State).Ok());
        QCOMPARE(FromCp1251(data::StateRecordOf(db.VT4)->Organisation), QStringLiteral("Новая"));
        // A state field that no widget shows keeps its value, 77, through a save triggered by a
        // changed field.
        QCOMPARE(data::StateRecordOf(db.VT4)->SpareNumber, 77);
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::Persons).Ok());
        QVERIFY(!db.VT.First()->Expanded());
    }

    // MenuItem23 is "Выход без сохранения": the edited field and the cleared persons tree reach no
    // file, and the settings are still written.
    void exitWithoutSavingWritesOnlyTheSettings() {
        std::filesystem::create_directory("base");
        WriteFixture();
        const std::string state = Bytes("base/name.db");
        {
            TForm1 form;
            Widgets(form).Organisation->setText(QStringLiteral("Не сохранится"));
            // Emptying the tree in memory would rewrite ol.bdl with no nodes if the databases were
            // saved; the reload still finds 2 nodes.
            form.Databases().VT.Clear();
            Widgets(form).MenuItem23->trigger();
        }
        QCOMPARE(Bytes("base/name.db"), state);
        data::Databases db;
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::Persons).Ok());
        QCOMPARE(db.VT.Count(), 2u);
        QVERIFY(QFile::exists(QStringLiteral("config.cfg")));
    }

    // With base/ present but empty, the form starts from a new state record with its defaults, and
    // the close creates name.db.
    void aFirstRunKeepsItsStateInANewStateFile() {
        std::filesystem::create_directory("base");
        {
            TForm1 form;
            QCOMPARE(Widgets(form).RUC->currentText(), QStringLiteral("Не назначается"));
            QCOMPARE(Widgets(form).VT->model()->rowCount(), 0);
            Widgets(form).Organisation->setText(QStringLiteral("Первая"));
            form.close();
        }
        // Built after the first form is destroyed, so it reads the state file that the first close
        // wrote.
        TForm1 again;
        QCOMPARE(Widgets(again).Organisation->text(), QStringLiteral("Первая"));
        QCOMPARE(Widgets(again).RUC->currentText(), QStringLiteral("Не назначается"));
        // The first work insert comes from the defaults of the new state tree, not from any file.
        QCOMPARE(Widgets(again).wrk[0]->text(), QStringLiteral(" - текущий ремонт"));
    }

    // Nothing creates base/ here, so the start-up reports it and the close reports that nothing
    // was saved.
    void missingBaseFolderIsReportedOnceAndNothingIsCreated() {
        MessageAnswers catcher(QMessageBox::Yes);
        {
            TForm1 form;
            // QTRY_COMPARE processes events while it waits, because the message may come after the
            // constructor returns.
            QTRY_COMPARE(catcher.texts.size(), 1);
            QVERIFY(catcher.texts[0].contains(QStringLiteral("нет папки base")));
            form.close();
        }
        QCOMPARE(catcher.texts.size(), 2);
        QVERIFY(catcher.texts[1].contains(QStringLiteral("не сохранены")));
        // Neither the start nor the close creates the folder; only config.cfg appears.
        QVERIFY(!QFile::exists(QStringLiteral("base")));
        QVERIFY(QFile::exists(QStringLiteral("config.cfg")));
    }

    void aFileThatFailedToLoadIsOverwrittenOnlyWhenTheUserAgrees_data() {
        QTest::addColumn<bool>("agree");
        QTest::newRow("Yes") << true;
        QTest::newRow("Cancel") << false;
    }

    // Only the persons file is broken. With "Yes" it is moved aside to ol.bdl.bak and replaced by
    // a file that loads; with "Cancel" it stays untouched and no .bak is made.
    void aFileThatFailedToLoadIsOverwrittenOnlyWhenTheUserAgrees() {
        QFETCH(bool, agree);
        std::filesystem::create_directory("base");
        WriteFixture();
        const std::string broken = "not a tree file";
        // Overwritten after the fixture, so the objects and state files still load and only ol.bdl
        // gives a message.
        std::ofstream("base/ol.bdl", std::ios::binary) << broken;
        MessageAnswers catcher(agree ? QMessageBox::Yes : QMessageBox::Cancel);
        {
            TForm1 form;
            QTRY_COMPARE(catcher.texts.size(), 1);
            QVERIFY(catcher.texts[0].contains(QStringLiteral("ol.bdl")));
            form.close();
        }
        // The first text is the load failure and the second is the question at close.
        QVERIFY(catcher.texts.size() >= 2);
        QVERIFY(catcher.texts[1].contains(QStringLiteral("не был загружен")));
        if (agree) {
            QCOMPARE(Bytes("base/ol.bdl.bak"), broken);
            data::Databases db;
            QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::Persons).Ok());
        } else {
            QCOMPARE(Bytes("base/ol.bdl"), broken);
            QVERIFY(!QFile::exists(QStringLiteral("base/ol.bdl.bak")));
        }
    }

    void aFailingSaveIsReportedAndTheOthersStillHappen() {
        std::filesystem::create_directory("base");
        WriteFixture();
        MessageAnswers catcher(QMessageBox::Yes);
        {
            TForm1 form;
            Widgets(form).Organisation->setText(QStringLiteral("Сохранится"));
            // The file is removed after the form has loaded it, so only the save of the objects
            // fails.
            std::filesystem::remove("base/elt.bde");
            std::filesystem::create_directory("base/elt.bde");  // cannot be replaced by a file
            form.close();
        }
        // One question for the failed objects save; "Yes" closes, and state and persons were still
        // saved, as the reloads below show.
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY(catcher.texts[0].contains(QStringLiteral("elt.bde")));
        QVERIFY(catcher.texts[0].contains(QStringLiteral("Закрыть программу без сохранения?")));
        data::Databases db;
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::State).Ok());
        QCOMPARE(FromCp1251(data::StateRecordOf(db.VT4)->Organisation),
                 QStringLiteral("Сохранится"));
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::Persons).Ok());
        QVERIFY(QFile::exists(QStringLiteral("config.cfg")));
    }

    // A folder where a database should be: every reason is Russian, the file
    // is not said to be partly loaded, and nothing offers to replace or copy
    // what no save could replace.
    void aFolderWhereADatabaseShouldBeIsReportedInRussian() {
        std::filesystem::create_directory("base");
        WriteFixture();
        std::filesystem::remove("base/ol.bdl");
        // The folder is made before the form exists, so loading fails at once and nothing is read
        // from it.
        std::filesystem::create_directory("base/ol.bdl");
        MessageAnswers catcher(QMessageBox::Yes);
        {
            TForm1 form;
            QTRY_COMPARE(catcher.texts.size(), 1);
            form.close();
        }
        // One message at start-up and one at close, both answered "Yes".
        QCOMPARE(catcher.texts.size(), 2);
        QVERIFY2(catcher.texts[0].startsWith(QStringLiteral("Файл не загружен.\n")),
                 qPrintable(catcher.texts[0]));
        QVERIFY(catcher.texts[0].contains(QStringLiteral("это папка, а не файл")));
        QVERIFY(catcher.texts[0].contains(QStringLiteral("Программа этот файл не заменит")));
        QVERIFY2(catcher.texts[1].contains(QStringLiteral("не был загружен и не заменён")) &&
                     catcher.texts[1].contains(QStringLiteral("ol.bdl\": это папка, а не файл.")),
                 qPrintable(catcher.texts[1]));
        // The database not saved is a failed save: the user is asked.
        QVERIFY(catcher.texts[1].contains(QStringLiteral("Закрыть программу без сохранения?")));
        // The reasons must be written by the program: the system's error text, in English or in a
        // Russian form, must not pass through.
        for (const QString &text : catcher.texts) {
            QVERIFY2(!text.contains(QStringLiteral("Invalid argument")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("недопустимое")), qPrintable(text));
        }
        // The folder stays where it is, and nothing is moved aside.
        QVERIFY(std::filesystem::is_directory("base/ol.bdl"));
        QVERIFY(!std::filesystem::exists("base/ol.bdl.bak"));
    }

    // A prefix pasted with a line break comes back on one line, for the
    // generator and for config.cfg, which keeps its twelve lines.
    void aGroupPrefixWithALineBreakKeepsConfigOnTwelveLines() {
        std::filesystem::create_directory("base");
        // No answer is given; the list is only checked to stay empty, so the test fails if any
        // message appears.
        MessageAnswers catcher;
        TForm1 form;
        TForm2 dialog(&form);
        // Fills the dialog from the session first, so that the edit below is the only difference.
        form.Session().ApplySettingsToDialog(dialog);
        dialog.GRUPPA->setText(QStringLiteral(" гр.\r\n"));
        // Live reads the dialog's current entry without copying it back; the line break must
        // already be gone at that point.
        QVERIFY(!form.Session().Live(dialog).GroupPrefix.ends_with("\n"));
        form.Session().CopyBackFromDialog(dialog);
        // Only the line break is dropped: the leading space of " гр." is kept.
        QCOMPARE(FromCp1251(form.Session().Saved.GroupPrefix), QStringLiteral(" гр."));
        QVERIFY(form.close());
        const std::string config = Bytes("config.cfg");
        // Twelve LF and twelve CR mean twelve lines, each ending in CRLF; a break left in the
        // prefix would raise both counts.
        QCOMPARE(std::count(config.begin(), config.end(), '\n'), 12);
        QCOMPARE(std::count(config.begin(), config.end(), '\r'), 12);
        // "formatGR = " followed by the prefix " гр." gives two spaces, and "rb1 = " on the very
        // next line shows that the prefix line was not split.
        QVERIFY(config.find(W("formatGR =  гр.;\r\nrb1 = ")) != std::string::npos);
        QCOMPARE(catcher.texts, QStringList{});
    }

    void closingSavesTheStateThenTheObjectsThenThePersons() {
#ifdef __linux__
        std::filesystem::create_directory("base");
        WriteFixture();
        // Records the names of files renamed into base/, which is how each save replaces its file;
        // Take returns them in order and empties the list.
        RenamedIntoFolder renamed("base");
        QVERIFY(renamed.Works());
        MessageAnswers catcher;
        {
            TForm1 form;
            // Starting the program renames nothing into base/, so loading writes no file.
            QCOMPARE(renamed.Take(), QStringList{});
            Widgets(form).MenuItem47->trigger();  // "Сохранить всё"
            // "Сохранить всё" saves objects then persons, leaving the state file alone.
            QCOMPARE(renamed.Take(), (QStringList{"elt.bde", "ol.bdl"}));
            form.close();
            // Closing saves all three, with the state first.
            QCOMPARE(renamed.Take(), (QStringList{"name.db", "elt.bde", "ol.bdl"}));
        }
        QCOMPARE(catcher.texts, QStringList{});
#else
        QSKIP("watches the folder with inotify");
#endif
    }

    // Each file's question comes in the order of the saves; a file of which
    // nothing was read is not said to be "partly" loaded.
    void questionsAboutFilesThatFailedToLoadComeInTheSaveOrder() {
        std::filesystem::create_directory("base");
        WriteFixture();
        const std::string persons = Bytes("base/ol.bdl");
        // Removing 3 bytes leaves the folder node readable, so ol.bdl ends up partly loaded.
        const std::string cut = persons.substr(0, persons.size() - 3);  // the folder is read
        std::ofstream("base/ol.bdl", std::ios::binary) << cut;
        std::ofstream("base/elt.bde", std::ios::binary) << "not a tree file";
        // Five bytes are too few for a state file, so nothing of it is read.
        std::ofstream("base/name.db", std::ios::binary) << "short";
        MessageAnswers catcher(QMessageBox::Cancel);
        {
            TForm1 form;
            // The three load failures are reported during start-up, each answered "Cancel".
            QTRY_COMPARE(catcher.texts.size(), 3);
            form.close();
        }
        // Three messages at load and three at close: one question for each file that failed to
        // load.
        QCOMPARE(catcher.texts.size(), 6);
        // Load order puts the objects first, while the saves below put the state first.
        const char *loadOrder[] = {"elt.bde", "ol.bdl", "name.db"};
        // Only ol.bdl had nodes read before the fault, so only its message says "полностью".
        const bool partly[] = {false, true, false};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(catcher.texts[i].contains(QLatin1String(loadOrder[i])),
                     qPrintable(catcher.texts[i]));
            QCOMPARE(catcher.texts[i].startsWith(QStringLiteral("Файл не загружен полностью.")),
                     partly[i]);
            QVERIFY(catcher.texts[i].startsWith(QStringLiteral("Файл не загружен")));
        }
        const char *saveOrder[] = {"name.db", "elt.bde", "ol.bdl"};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(catcher.texts[3 + i].contains(QLatin1String(saveOrder[i])),
                     qPrintable(catcher.texts[3 + i]));
        }
        // texts[3] concerns name.db, of which nothing was read; texts[5] concerns ol.bdl, which
        // was partly read.
        QVERIFY(catcher.texts[3].contains(QStringLiteral("не был загружен.")));
        QVERIFY(catcher.texts[5].contains(QStringLiteral("не был загружен полностью.")));
        // "Cancel" at every question leaves both broken files as they were.
        QCOMPARE(Bytes("base/ol.bdl"), cut);
        QCOMPARE(Bytes("base/elt.bde"), std::string("not a tree file"));
    }

    // Closing deselects and collapses both trees before saving; "Нет" after
    // a failed save gives the trees back as they were, and the selection is
    // what "Сохранить выделенных" saves.
    void aFailedSaveAtCloseGivesTheTreesBack() {
        std::filesystem::create_directory("base");
        WriteFixture();
        // "No" to the close question keeps the program running, so the trees must come back as
        // they were.
        MessageAnswers catcher(QMessageBox::No);
        TForm1 form;
        form.show();
        data::Tree &persons = form.Databases().VT;
        data::Node &folder = *persons.First();
        data::Node &person = *folder.FirstChild();
        // Expansion, row selection and focus are set through the view; the check below shows that
        // the nodes follow.
        Widgets(form).VT->expand(form.PersonsView().Model().IndexOf(&folder));
        Widgets(form).VT->selectionModel()->select(
            form.PersonsView().Model().IndexOf(&person),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        form.PersonsView().SetFocusedNode(&person);
        data::Node &object = *form.Databases().VT1.First();
        Widgets(form).VT1->selectionModel()->select(
            form.ObjectsView().Model().IndexOf(&object),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(folder.Expanded() && person.Selected() && object.Selected());

        std::filesystem::remove("base/elt.bde");
        // A folder at the objects path makes only the objects save fail; the persons save still
        // runs.
        std::filesystem::create_directory("base/elt.bde");
        // close returns false because the answer was "No".
        QVERIFY(!form.close());
        QCOMPARE(catcher.texts.size(), 1);
        // The persons were saved collapsed and deselected.
        data::Databases saved;
        QVERIFY(data::LoadDatabaseFile(saved, data::DatabaseFile::Persons).Ok());
        // The persons file was written while the trees were collapsed and deselected, even though
        // memory now shows them restored.
        QVERIFY(!saved.VT.First()->Expanded());
        QVERIFY(!saved.VT.First()->FirstChild()->Selected());

        // After the refusal the node flags, the view's expansion and selection, and the focused
        // node all match the state before the close.
        QVERIFY(folder.Expanded() && person.Selected() && object.Selected());
        QVERIFY(Widgets(form).VT->isExpanded(form.PersonsView().Model().IndexOf(&folder)));
        QCOMPARE(Widgets(form).VT->selectionModel()->selectedRows(),
                 QModelIndexList{form.PersonsView().Model().IndexOf(&person)});
        QCOMPARE(Widgets(form).VT1->selectionModel()->selectedRows(),
                 QModelIndexList{form.ObjectsView().Model().IndexOf(&object)});
        QCOMPARE(form.PersonsView().FocusedNode(), &person);
        // The tree's selection, which "Сохранить выделенных" saves, is the person alone.
        QCOMPARE(persons.SelectedNodes(), std::vector<data::Node *>{&person});
        std::filesystem::remove("base/elt.bde");
    }

    // config.cfg is written with the other files, before the close is
    // decided: when it cannot be written, the question offers to stay, with
    // or without "Выход без сохранения"; the next close writes it.
    void settingsThatCannotBeSavedAreAFailedSave_data() {
        QTest::addColumn<bool>("withoutSaving");
        QTest::newRow("Выход") << false;
        QTest::newRow("Выход без сохранения") << true;
    }

    void settingsThatCannotBeSavedAreAFailedSave() {
        QFETCH(bool, withoutSaving);
        std::filesystem::create_directory("base");
        WriteFixture();
        // The settings file has not been written yet, so the folder takes its place.
        std::filesystem::create_directory("config.cfg");  // as a disk that is full
        // "No" answers the question at the failed close.
        MessageAnswers catcher({QMessageBox::No, QMessageBox::Ok});
        TForm1 form;
        form.show();
        // These sizes are looked for in config.cfg once the second close succeeds.
        form.resize(1000, 800);
        // MenuItem23 is "Выход без сохранения" and MenuItem6 is "Выход"; both write config.cfg.
        QAction *exit = withoutSaving ? Widgets(form).MenuItem23 : Widgets(form).MenuItem6;
        exit->trigger();
        // The failed settings save plus "No" keep the window open.
        QVERIFY(form.isVisible());
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].contains(QStringLiteral("Настройки не сохранены.\n")) &&
                     catcher.texts[0].contains(QStringLiteral("\"config.cfg\"")) &&
                     catcher.texts[0].contains(QStringLiteral("Закрыть программу без сохранения?")),
                 qPrintable(catcher.texts[0]));
        // The question defaults to "No", so pressing Enter keeps the program running.
        QCOMPARE(catcher.defaults[0], QMessageBox::No);

        std::filesystem::remove("config.cfg");
        // With the folder gone, the same action closes the window with no new message.
        exit->trigger();
        QVERIFY(!form.isVisible());
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(
            Bytes("config.cfg").find("width = 1000;\r\nheight = 800;\r\n") != std::string::npos,
            Bytes("config.cfg").c_str());
    }

    // "Нет" after a failed save at close keeps the program running with its
    // entries; the next close, after the cause is gone, saves everything.
    void aFailedSaveAtCloseKeepsTheWindowOpenOnRequest() {
        std::filesystem::create_directory("base");
        WriteFixture();
        MessageAnswers catcher({QMessageBox::No, QMessageBox::Ok});
        TForm1 form;
        form.show();
        // Typed after the fixture, so only the next successful close can bring it to name.db.
        Widgets(form).Organisation->setText(QStringLiteral("Введено после сохранения"));
        std::filesystem::remove("base/elt.bde");
        // Created after the load, so only the objects save fails.
        std::filesystem::create_directory("base/elt.bde");  // as a disk that is full
        // close returns false after the failed objects save is answered "No".
        QVERIFY(!form.close());
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY(catcher.texts[0].contains(QStringLiteral("elt.bde")));
        QVERIFY(catcher.texts[0].contains(QStringLiteral("Закрыть программу без сохранения?")));
        QVERIFY(form.isVisible());
        // Staying keeps the entries in the widgets and the tree in memory, ready for the next
        // close.
        QCOMPARE(Widgets(form).Organisation->text(), QStringLiteral("Введено после сохранения"));
        QCOMPARE(form.Databases().VT1.Count(), 1u);
        // The settings were saved with the other files, before the question.
        QVERIFY(QFile::exists(QStringLiteral("config.cfg")));

        std::filesystem::remove("base/elt.bde");
        // With the cause gone, the second close succeeds and asks nothing.
        QVERIFY(form.close());
        QCOMPARE(catcher.texts.size(), 1);
        data::Databases db;
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::Objects).Ok());
        // The objects file now holds the one object that the failed save could not write.
        QCOMPARE(db.VT1.Count(), 1u);
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::State).Ok());
        QCOMPARE(FromCp1251(data::StateRecordOf(db.VT4)->Organisation),
                 QStringLiteral("Введено после сохранения"));
        QVERIFY(QFile::exists(QStringLiteral("config.cfg")));
    }
};

QTEST_MAIN(StartupShutdownTest)
#include "startup_shutdown_test.moc"
