/*
 * These Qt tests drive the database commands of TForm1's menus and buttons. Before each test, init
 * creates a working folder with a base directory and a new form. It also replaces the file dialog
 * with an asker that records each filter and returns answer_, where an empty answer acts as a
 * cancel. It then fills the persons tree with a folder that holds two persons. The tests trigger
 * actions or click buttons and check the views, the tree nodes, the messages and the files
 * written.
 */
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "core/format/database.h"
#include "core/text/cp1251.h"
#include "form_widgets.h"
#include "gui/main_window/main_window.h"
#include "gui/trees/tree_view_binding.h"
#include "message_answers.h"
#include "working_folder.h"

namespace {

// Node names are stored here as CP1251 bytes, so UTF-8 literals are converted before they are
// assigned.
std::string W(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

// The tree is cleared and then given one top folder with two persons inside, three nodes in all.
void AddPersons(data::Tree &tree) {
    tree.Clear();
    data::Node &folder = tree.Add();
    folder.Person().FolderName = W("Участок");
    for (const char *name : {"Иванов И.И.", "Петров П.П."}) {
        data::Node &person = tree.Add(&folder);
        person.Person().Name = W(name);
        person.Person().Kind = data::nkPerson;
    }
}

}  // namespace

class DatabaseCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;
    std::unique_ptr<TForm1> form_;
    QStringList filters_;
    QString answer_;

  private slots:
    // QtTest runs init before and cleanup after each test slot, so every test starts with a new
    // form and folder.
    void init() {
        folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase);
        form_ = std::make_unique<TForm1>();
        filters_.clear();
        // Each dialog the form opens adds one filter here, which lets a test count how many
        // dialogs were asked for.
        form_->SetFileAsker([this](TForm1::FileQuestion, const QString &filter) {
            filters_ << filter;
            return answer_;
        });
        AddPersons(form_->Databases().VT);
    }
    void cleanup() {
        // The form is destroyed before the working folder is removed.
        form_.reset();
        folder_.reset();
    }

    void savingTheSelectedPersonsAppendsTheExtension() {
        data::Tree &vt = form_->Databases().VT;
        QTreeView *view = Widgets(*form_).VT;
        view->selectionModel()->select(view->model()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Selecting a row in the view must also mark the node in the data tree.
        QVERIFY(vt.First()->Selected());  // the view's selection reaches the node
        answer_ = folder_->FilePath(QStringLiteral("выборка.bdl"));
        Widgets(*form_).MenuItem17->trigger();
        QCOMPARE(filters_, QStringList{QStringLiteral("Ответственные лица (bdl) (*.bdl)")});
        // The answer has no extension, and the save appends ".bdl".
        QVERIFY(QFile::exists(answer_ + ".bdl"));
        // Saving clears the selection.
        QVERIFY(!vt.First()->Selected());

        // Merging the file back adds it under "Merge Man".
        answer_ += ".bdl";
        // The merge reads the file just written and adds a second top row, "Merge Man", with one
        // child row.
        Widgets(*form_).MenuItem5->trigger();
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(view->model()->index(1, 0).data().toString(), QStringLiteral("Merge Man"));
        QCOMPARE(view->model()->rowCount(view->model()->index(1, 0)), 1);
    }

    void cancelledDialogsDoNothing() {
        answer_.clear();
        Widgets(*form_).MenuItem16->trigger();
        Widgets(*form_).MenuItem5->trigger();
        Widgets(*form_).Import->trigger();
        Widgets(*form_).MenuItem7->trigger();
        // Each of the four commands asked exactly once, and the empty answer wrote no file into
        // the folder.
        QCOMPARE(filters_.size(), 4);
        QCOMPARE(filters_[1], QStringLiteral("БД объектов (*.bde);;БД отв.лиц (*.bdl)"));
        QCOMPARE(filters_[2], QStringLiteral("БД программы Korvel (*.svg)"));
        QCOMPARE(filters_[3], QStringLiteral("Персонажи и объекты (html) (*.html)"));
        QCOMPARE(QDir(folder_->Path()).entryList(QDir::Files), QStringList{});
    }

    void saveAllCollapsesAndDeselectsAndWritesBothDatabases() {
        QTreeView *view = Widgets(*form_).VT;
        const QModelIndex folder = view->model()->index(0, 0);
        view->expand(folder);
        view->selectionModel()->select(folder, QItemSelectionModel::Select);
        QVERIFY(form_->Databases().VT.First()->Expanded());
        // Save-all collapses and deselects the tree, then writes both the persons file and
        // base/elt.bde.
        Widgets(*form_).MenuItem47->trigger();
        QVERIFY(!view->isExpanded(folder));
        QVERIFY(!view->selectionModel()->isSelected(folder));
        data::Databases db;
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::Persons).Ok());
        // The saved persons file holds the three nodes from init, and the folder is not expanded.
        QCOMPARE(db.VT.Count(), 3u);
        QVERIFY(!db.VT.First()->Expanded());
        QVERIFY(QFile::exists(QStringLiteral("base/elt.bde")));
    }

    void reloadThrowsAwayTheChanges() {
        Widgets(*form_).MenuItem47->trigger();
        // Clearing the tree empties the view; the reload then reads the saved file back and
        // restores one top row.
        form_->Databases().VT.Clear();
        QCOMPARE(Widgets(*form_).VT->model()->rowCount(), 0);
        Widgets(*form_).MenuItem13->trigger();
        QCOMPARE(Widgets(*form_).VT->model()->rowCount(), 1);
    }

    // A reload whose file does not open keeps the tree, and a later save
    // writes it, not an empty tree.
    void reloadOfAFileThatDoesNotOpenLeavesTheTree_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("persons");
        QTest::addColumn<bool>("removeBase");
        // Each row gives the command's object name (an action or a push button), which tree it
        // affects, and whether the base folder is removed first.
        QTest::newRow("Отменить изменеия в отв.лицах") << "MenuItem13" << true << false;
        QTest::newRow("LoadVT") << "LoadVT" << true << false;
        QTest::newRow("Отменить изменения в объектах") << "MenuItem14" << false << false;
        QTest::newRow("LoadBox") << "LoadBox" << false << false;
        QTest::newRow("persons, no folder base") << "MenuItem13" << true << true;
        QTest::newRow("objects, no folder base") << "LoadBox" << false << true;
    }
    void reloadOfAFileThatDoesNotOpenLeavesTheTree() {
        QFETCH(QString, command);
        QFETCH(bool, persons);
        QFETCH(bool, removeBase);
        data::Tree &tree = persons ? form_->Databases().VT : form_->Databases().VT1;
        if (!persons) {
            // The objects tree starts empty, so two nodes are added to give the reload something
            // to keep.
            tree.Add().Object().Name = W("ТП-1");
            tree.Add().Object().Name = W("ТП-2");
        }
        QTreeView *view = persons ? Widgets(*form_).VT : Widgets(*form_).VT1;
        const int rows = view->model()->rowCount();
        const std::size_t nodes = tree.Count();
        QVERIFY(nodes > 0);
        // The file is not there, so the reload cannot open it.
        QVERIFY(!QFile::exists(persons ? "base/ol.bdl" : "base/elt.bde"));
        if (removeBase)
            QVERIFY(QDir().rmdir(QStringLiteral("base")));

        MessageAnswers catcher;
        // The command is looked up as an action first; LoadVT and LoadBox are push buttons.
        if (QAction *action = form_->findChild<QAction *>(command))
            action->trigger();
        else
            form_->findChild<QPushButton *>(command)->click();
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].startsWith(
                     QStringLiteral("Файл не загружен, база осталась как была.")),
                 qPrintable(catcher.texts[0]));
        // A persons reload reports the open error, while an objects reload names elt.bde.
        QVERIFY(catcher.texts[0].contains(persons ? QStringLiteral("Unable to open file \"")
                                                  : QStringLiteral("elt.bde")));
        // Both the tree and the view keep everything they had.
        QCOMPARE(tree.Count(), nodes);
        QCOMPARE(view->model()->rowCount(), rows);

        if (!removeBase) {
            // Saving writes the kept tree, and loading that file back gives the same node count.
            form_->findChild<QPushButton *>(persons ? "SaveVT" : "SaveBox")->click();
            data::Databases db;
            QVERIFY(data::LoadDatabaseFile(
                        db, persons ? data::DatabaseFile::Persons : data::DatabaseFile::Objects)
                        .Ok());
            QCOMPARE((persons ? db.VT : db.VT1).Count(), nodes);
        }
        // The save added no message.
        QCOMPARE(catcher.texts.size(), 1);
    }

    void importAndHtmlExport() {
        std::ofstream(folder_->FilePath("Element.svg").toStdString(), std::ios::binary)
            << W("ТП-1\r\nГруппа\r\n@QF1\r\n\r\n\r\n\r\n\r\n");
        answer_ = folder_->FilePath(QStringLiteral("Element.svg"));
        const int before = Widgets(*form_).VT1->model()->rowCount();
        Widgets(*form_).Import->trigger();
        // The import adds one top row to the objects view.
        QCOMPARE(Widgets(*form_).VT1->model()->rowCount(), before + 1);

        answer_ = folder_->FilePath(QStringLiteral("экспорт"));
        Widgets(*form_).MenuItem7->trigger();
        // The export appends ".html", and the file is read as UTF-8 to find a person's name.
        QFile html(answer_ + ".html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(html.readAll()).contains(QStringLiteral("Петров П.П.")));
    }
};

QTEST_MAIN(DatabaseCommandsTest)
#include "database_commands_test.moc"
