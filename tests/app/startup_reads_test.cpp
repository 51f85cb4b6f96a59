// The databases read on threads from the program's start give the window
// what its own reading gives: the same trees, the same messages in the same
// order, the same files at close, whatever the files are like.
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "core/format/database.h"
#include "core/format/startup_reads.h"
#include "core/format/tree_file.h"
#include "form_widgets.h"
#include "gui/main_window/main_window.h"
#include "message_answers.h"
#include "working_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path &file, const std::string &bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Persons with an expanded, selected folder, objects and a state file.
void WriteDatabases() {
    data::Databases db;
    db.VT.Clear();
    data::Node &folder = db.VT.Add();
    folder.Person().FolderName = "Shop 1";
    folder.SetExpanded(true);
    folder.SetSelected(true);
    for (int i = 0; i < 300; ++i) {
        data::TPersonNodeData &person = db.VT.Add(&folder).Person();
        person.Name = "Person " + std::to_string(i);
        person.Group = "IV";
        person.Kind = data::nkPerson;
    }
    db.VT1.Clear();
    for (int i = 0; i < 200; ++i) {
        data::TObjectNodeData &object = db.VT1.Add().Object();
        object.Name = "TP-" + std::to_string(i);
        object.Measures = "&Input@Switch off QF" + std::to_string(i);
        object.Kind = data::nkObject;
    }
    data::NewStateTree(db.VT4);
    data::StateRecordOf(db.VT4)->Organisation = "Svet";
    for (auto file :
         {data::DatabaseFile::Persons, data::DatabaseFile::Objects, data::DatabaseFile::State}) {
        QVERIFY(data::SaveDatabaseFile(db, file).Ok());
    }
}

struct Folder {
    const char *name;
    std::function<void()> make;
    int messages;  // at start-up and close together
};

const Folder kFolders[] = {
    {"complete", [] { WriteDatabases(); }, 0},
    {"no files yet", [] {}, 0},
    {"no base", [] {}, 2},
    {"persons no tree file",
     [] {
         WriteDatabases();
         Write("base/ol.bdl", "not a tree file");
     },
     2},
    {"objects cut off half way",
     [] {
         WriteDatabases();
         const std::string objects = Bytes("base/elt.bde");
         Write("base/elt.bde", objects.substr(0, objects.size() / 2));
     },
     2},
    {"a folder for the persons",
     [] {
         WriteDatabases();
         fs::remove("base/ol.bdl");
         fs::create_directory("base/ol.bdl");
     },
     2},
};

// A tree as a load of its file into the window's trees leaves it: a file
// that does not open leaves the one empty node they start with, a wrong file
// the nodes read before the fault, a missing file or folder none.
std::string LoadedAsAlways(data::DatabaseFile file) {
    data::Databases db;
    data::Tree &tree = data::TreeOf(db, file);
    if (!fs::exists(data::PathOf(file)) || !fs::is_directory("base"))
        tree.Clear();
    else
        (void)data::LoadDatabaseFile(db, file);
    return data::SaveTree(tree);
}

// What a start and a close gave.
struct Outcome {
    QStringList messages;
    std::string persons, objects;              // the trees as the window held them
    std::string personsLoaded, objectsLoaded;  // as a load leaves them
    int personRows = 0;
    int objectRows = 0;
    std::string personsFile, objectsFile, stateFile, aside;  // after the close

    bool operator==(const Outcome &) const = default;
};

Outcome StartAndClose(const Folder &folder, bool readEarly) {
    WorkingFolder working(folder.name == std::string("no base") ? WorkingFolder::Empty
                                                                : WorkingFolder::WithBase);
    folder.make();
    Outcome outcome;
    outcome.personsLoaded = LoadedAsAlways(data::DatabaseFile::Persons);
    outcome.objectsLoaded = LoadedAsAlways(data::DatabaseFile::Objects);
    MessageAnswers catcher(QMessageBox::Yes);
    {
        std::optional<data::StartUpReads> reads;
        if (readEarly)
            reads.emplace();
        TForm1 form(nullptr, reads ? &*reads : nullptr);
        outcome.persons = data::SaveTree(form.Databases().VT);
        outcome.objects = data::SaveTree(form.Databases().VT1);
        outcome.personRows = Widgets(form).VT->model()->rowCount();
        outcome.objectRows = Widgets(form).VT1->model()->rowCount();
        form.close();
    }
    // The messages name the folder, which is another each time.
    const QString path = QDir::toNativeSeparators(working.Path());
    for (QString text : catcher.texts)
        outcome.messages << text.replace(path, QStringLiteral("<folder>"));
    outcome.personsFile = fs::is_regular_file("base/ol.bdl") ? Bytes("base/ol.bdl") : "-";
    outcome.objectsFile = Bytes("base/elt.bde");
    outcome.stateFile = Bytes("base/name.db");
    outcome.aside = Bytes("base/ol.bdl.bak") + Bytes("base/elt.bde.bak");
    return outcome;
}

}  // namespace

class StartupReadsTest : public QObject {
    Q_OBJECT

  private slots:
    void theWindowGetsWhatItsOwnReadingGives_data() {
        QTest::addColumn<int>("folder");
        for (std::size_t i = 0; i < std::size(kFolders); ++i)
            QTest::newRow(kFolders[i].name) << static_cast<int>(i);
    }

    void theWindowGetsWhatItsOwnReadingGives() {
        QFETCH(int, folder);
        const Folder &f = kFolders[folder];
        const Outcome own = StartAndClose(f, false);
        const Outcome early = StartAndClose(f, true);
        QCOMPARE(early.messages, own.messages);
        QCOMPARE(own.messages.size(), f.messages);
        QVERIFY(early.persons == own.persons);
        QVERIFY(early.objects == own.objects);
        QVERIFY(own.persons == own.personsLoaded);
        QVERIFY(own.objects == own.objectsLoaded);
        QCOMPARE(early.personRows, own.personRows);
        QCOMPARE(early.objectRows, own.objectRows);
        QVERIFY(early.personsFile == own.personsFile);
        QVERIFY(early.objectsFile == own.objectsFile);
        QVERIFY(early.stateFile == own.stateFile);
        QVERIFY(early.aside == own.aside);
        QVERIFY(early == own);
    }
};

QTEST_MAIN(StartupReadsTest)
#include "startup_reads_test.moc"
