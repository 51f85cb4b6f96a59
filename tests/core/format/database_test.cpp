/*
 * Tests the database layer that holds five trees, maps each database kind to a file under base in
 * the current directory, and saves, loads, merges and partly exports those trees. Each test that
 * touches the disk runs in a scratch current directory, mostly with base made by WorkFolder.
 * Results are checked by reading the written file back into a fresh tree with LoadTreeFile and
 * comparing outlines, where * marks a selected node and + an expanded one. Choose and Cancel stand
 * in for the file dialog. The last test checks the start-up text FateOfUnloadedFile gives for each
 * kind of read failure.
 */
#include "core/format/database.h"

#include <gtest/gtest.h>

#include <functional>

#include "case_text.h"
#include "core/format/tree_file.h"
#include "result_text.h"
#include "test_text.h"
#include "tree_builder.h"

namespace {

using data::DatabaseFile;
using data::Databases;
using data::Node;
using data::Tree;
using data::TreeKind;
using namespace data_test;

// A scratch current directory with the folder base.
struct WorkFolder : ScratchFolder {
    WorkFolder() { std::filesystem::create_directory("base"); }
};

// Stands in for a dialog that picks name; the lambda captures the path by value, so the callback
// does not depend on the argument's lifetime.
data::ChooseFile Choose(std::filesystem::path name) {
    return [name] { return std::optional<std::filesystem::path>(name); };
}

// A cancelled dialog: the callback yields an empty optional.
data::ChooseFile Cancel() {
    return [] { return std::optional<std::filesystem::path>(); };
}

// Loads file into a fresh tree of the given kind and returns its outline, or the error message
// prefixed with "error: ", so a failed load shows up as a mismatching string instead of stopping
// the test.
std::string Loaded(TreeKind kind, const std::filesystem::path &file, bool withStates = false) {
    Tree tree(kind);
    const io::Status error = data::LoadTreeFile(tree, file);
    return error.Ok() ? Outline(tree, withStates) : "error: " + error.Error().message.Bytes();
}

// A new Databases holds exactly one node in each of its five trees; VT's node carries default
// person data, and VT2 starts with record saving off.
TEST(Databases, TreesStartWithOneEmptyNode) {
    Databases db;
    for (Tree *tree : {&db.VT, &db.VT1, &db.VT2, &db.VT3, &db.VT4})
        EXPECT_EQ(tree->Count(), 1u);
    EXPECT_EQ(db.VT.First()->Person(), data::TPersonNodeData{});
    EXPECT_FALSE(db.VT2.SavesRecords());
}

// The expected paths are built from current_path(), so the test pins both the base prefix and the
// fixed file name per kind; no state file is written here.
TEST(Databases, FilesLieUnderTheCurrentDirectory) {
    WorkFolder folder;
    const auto base = std::filesystem::current_path() / "base";
    EXPECT_EQ(data::PathOf(DatabaseFile::Persons), base / "ol.bdl");
    EXPECT_EQ(data::PathOf(DatabaseFile::Objects), base / "elt.bde");
    EXPECT_EQ(data::PathOf(DatabaseFile::State), base / "name.db");
}

// Clearing VT and VT1 removes their start node, so the outlines hold only what Build adds.
TEST(Databases, SaveAllCollapsesDeselectsAndSavesBothDatabases) {
    WorkFolder folder;
    Databases db;
    db.VT.Clear();
    db.VT1.Clear();
    Build(db.VT, "A*+(B*)");
    Build(db.VT1, "O+(P*)");
    ASSERT_EQ(support::ErrorOf(data::SaveAllDatabases(db)), std::nullopt);
    EXPECT_EQ(Outline(db.VT, true), "A(B)");
    EXPECT_EQ(Outline(db.VT1, true), "O(P)");
    EXPECT_EQ(Loaded(TreeKind::Persons, "base/ol.bdl", true), "A(B)");
    EXPECT_EQ(Loaded(TreeKind::Objects, "base/elt.bde", true), "O(P)");
    EXPECT_FALSE(std::filesystem::exists("base/name.db"));

    // The hidden buttons' saves keep selection and expansion; a reload
    // throws away what changed since.
    Build(db.VT, "C*+(D)");
    // This single-file save writes C with its marks as they stand, so the file holds the collapsed
    // A(B) from the first save plus C*+(D).
    ASSERT_EQ(support::ErrorOf(data::SaveDatabaseFile(db, DatabaseFile::Persons)), std::nullopt);
    EXPECT_EQ(Loaded(TreeKind::Persons, "base/ol.bdl", true), "A(B),C*+(D)");
    db.VT.Clear();
    // The load replaces the cleared tree with the file's contents, marks included.
    ASSERT_EQ(support::ErrorOf(data::LoadDatabaseFile(db, DatabaseFile::Persons)), std::nullopt);
    EXPECT_EQ(Outline(db.VT, true), "A(B),C*+(D)");
}

TEST(Databases, MissingBaseFolderFailsEverySaveAndLoad) {
    ScratchFolder folder;
    Databases db;
    // With no base folder the save fails, and the reported message names the objects file.
    const io::Status save = data::SaveAllDatabases(db);
    ASSERT_FALSE(save.Ok());
    EXPECT_EQ(save.Error().message,
              data::WithFileName(data::kUnableToCreateFile, data::PathOf(DatabaseFile::Objects)));
    const io::Status load = data::LoadDatabaseFile(db, DatabaseFile::State);
    ASSERT_FALSE(load.Ok());
    EXPECT_EQ(load.Error().message,
              data::WithFileName(data::kUnableToOpenFile, data::PathOf(DatabaseFile::State)));
    // The failed load leaves VT4 with its one start node.
    EXPECT_EQ(db.VT4.Count(), 1u);
    // No failed save or load creates base on the way.
    EXPECT_FALSE(std::filesystem::exists("base"));
}

// A database that the user made read-only is refused like any failed save,
// also where the folder would let a rename replace it.
TEST(Databases, ReadOnlyDatabaseIsNotReplaced) {
    WorkFolder folder;
    Databases db;
    Build(db.VT, "A,B");
    ASSERT_EQ(support::ErrorOf(data::SaveDatabaseFile(db, DatabaseFile::Persons)), std::nullopt);
    // The bytes of the first save are kept to show later that the refused save left them
    // untouched.
    const std::string before =
        support::BytesOf(io::ReadWholeFile("base/ol.bdl", io::kNoSizeLimit)).value_or("");
    // Only read permissions remain on the file, while base itself stays writable.
    std::filesystem::permissions("base/ol.bdl", std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
    Build(db.VT, "C");
    const io::Status error = data::SaveDatabaseFile(db, DatabaseFile::Persons);
    ASSERT_FALSE(error.Ok());
    EXPECT_EQ(error.Error().message,
              data::WithFileName(data::kUnableToCreateFile, data::PathOf(DatabaseFile::Persons)));
    // The detail must hold the read-only reason, not only the generic message.
    EXPECT_NE(error.Error().detail.Bytes().find("защищён от записи"), std::string::npos)
        << error.Error().detail;
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("base/ol.bdl", io::kNoSizeLimit)).value_or(""),
              before);
    // A single entry in base means the refused save left no temporary or extra file behind.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("base"))
        ++files;
    EXPECT_EQ(files, 1u);
}

// A database that is no regular file, or one too large, is refused before
// anything is read, and the tree keeps what it held.
TEST(Databases, ADatabaseThatCannotBeOneIsRefusedUnread) {
    WorkFolder folder;
    // what names the case in messages, make puts the offending entry at base/ol.bdl, and reason is
    // the text the error detail must contain.
    struct Case {
        const char *what;
        std::function<void()> make;
        const char *reason;
    };
    const Case cases[] = {
        {"a folder", [] { std::filesystem::create_directory("base/ol.bdl"); },
         "это папка, а не файл"},
#ifndef _WIN32
        {"/dev/zero through a link",
         [] { std::filesystem::create_symlink("/dev/zero", "base/ol.bdl"); },
         "не является обычным файлом (это устройство)"},
#endif
        {"a file of 2 GiB with a valid head",
         [] {
             Databases small;
             // A default Databases saves a small valid persons file; resize_file then extends it
             // with zero bytes to 2 << 30 bytes, so only its size can cause the refusal.
             ASSERT_EQ(support::ErrorOf(data::SaveDatabaseFile(small, DatabaseFile::Persons)),
                       std::nullopt);
             std::filesystem::resize_file("base/ol.bdl", std::uintmax_t{2} << 30);
         },
         "файл слишком велик (2\u00A0147\u00A0483\u00A0648 байт, а можно не больше "
         "268\u00A0435\u00A0456 байт)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        std::error_code ec;
        // Clears whatever the previous case left at that path, file, folder or link; with an
        // error_code it does not throw when nothing is there.
        std::filesystem::remove_all("base/ol.bdl", ec);
        c.make();
        Databases db;
        db.VT.Clear();
        // The tree holds A,B before the load so the last check can show a refused load keeps it as
        // it was.
        Build(db.VT, "A,B");
        const io::Status error = data::LoadDatabaseFile(db, DatabaseFile::Persons);
        ASSERT_FALSE(error.Ok()) << c.what;
        EXPECT_EQ(error.Error().message,
                  data::WithFileName(data::kUnableToOpenFile, data::PathOf(DatabaseFile::Persons)))
            << c.what;
        EXPECT_NE(error.Error().detail.Bytes().find(c.reason), std::string::npos)
            << c.what << ": " << error.Error().detail;
        EXPECT_EQ(Outline(db.VT), "A,B") << c.what;
    }
}

#ifndef _WIN32
// A working folder removed while the program runs: every path is still
// made, and every save and load fails with a reason instead of throwing.
TEST(Databases, ARemovedWorkingFolderGivesFailuresNotExceptions) {
    WorkFolder folder;
    // Removing the scratch folder while it is the current directory leaves the process in a
    // directory that no longer exists.
    std::filesystem::remove_all(folder.Path());
    std::error_code ec;
    (void)std::filesystem::current_path(ec);
    ASSERT_TRUE(ec) << "the current directory is gone";
    Databases db;
    // With no current directory to join, PathOf gives the relative path.
    EXPECT_EQ(data::PathOf(DatabaseFile::Persons), "base/ol.bdl");
    const io::Status save = data::SaveAllDatabases(db);
    ASSERT_FALSE(save.Ok());
    // The detail must carry the no-such-file-or-folder reason.
    EXPECT_NE(save.Error().detail.Bytes().find("нет такого файла или папки"), std::string::npos)
        << save.Error().detail;
    const io::Status load = data::LoadDatabaseFile(db, DatabaseFile::Objects);
    ASSERT_FALSE(load.Ok());
    // The failed load leaves VT1 with its one start node.
    EXPECT_EQ(db.VT1.Count(), 1u);
}
#endif

TEST(Databases, SaveSelectedPersonsWritesEachSubtreeOnce) {
    WorkFolder folder;
    Databases db;
    // F and D are selected roots and A is selected inside F; the file holds F with all its
    // children and D, so A is written once and the unselected B comes along with its parent.
    Build(db.VT, "F*+(A*,B),C,D*");
    // VT3 starts with a stale node to show the save replaces its contents instead of appending.
    Build(db.VT3, "stale");
    ASSERT_EQ(support::ErrorOf(data::SaveSelectedPersons(db, Choose("part"))), std::nullopt);
    // The name gets .bdl appended, and the file keeps no selection or expansion marks.
    EXPECT_EQ(Loaded(TreeKind::PersonsWork, "part.bdl", true), "F(A,B),D");
    // The leading comma is the uncleared empty start node; F keeps its expansion in memory.
    EXPECT_EQ(Outline(db.VT, true), ",F+(A,B),C,D") << "the selection is gone";
    EXPECT_EQ(Outline(db.VT3), "F(A,B),D");

    // The extension is appended whatever the name ends with.
    Find(db.VT, "C")->SetSelected(true);
    ASSERT_EQ(support::ErrorOf(data::SaveSelectedPersons(db, Choose("part.bdl"))), std::nullopt);
    EXPECT_EQ(Loaded(TreeKind::PersonsWork, "part.bdl.bdl"), "C");

    // Cancelled: no file, and the selection is gone all the same.
    Find(db.VT, "C")->SetSelected(true);
    ASSERT_EQ(support::ErrorOf(data::SaveSelectedPersons(db, Cancel())), std::nullopt);
    EXPECT_EQ(db.VT.SelectedNodes().size(), 0u);

    // Nothing selected: a file with no node.
    ASSERT_EQ(support::ErrorOf(data::SaveSelectedPersons(db, Choose("none"))), std::nullopt);
    // With nothing selected a file is still written, of a fixed 16 bytes.
    EXPECT_EQ(std::filesystem::file_size("none.bdl"), 16u);
}

TEST(Databases, SaveSelectedObjectsWritesTheRecords) {
    WorkFolder folder;
    Databases db;
    db.VT1.Clear();
    // A is selected, so its child B is saved with it and the unselected C is left out.
    Build(db.VT1, "A*(B),C");
    // A Measures value on B shows object fields, not just names, reach the file.
    Find(db.VT1, "B")->Object().Measures = "&x@y";
    ASSERT_EQ(support::ErrorOf(data::SaveSelectedObjects(db, Choose("objects"))), std::nullopt);
    Tree loaded(TreeKind::Objects);
    ASSERT_EQ(support::ErrorOf(data::LoadTreeFile(loaded, "objects.bde")), std::nullopt);
    EXPECT_EQ(Outline(loaded), "A(B)");
    EXPECT_EQ(Find(loaded, "B")->Object().Measures, "&x@y");
    // The record-saving flag on VT2 is off again once the save returns.
    EXPECT_FALSE(db.VT2.SavesRecords()) << "records are written only during the save";
}

TEST(Databases, MergeObjectsAddsOneFolderWithTheFileContents) {
    WorkFolder folder;
    Tree file(TreeKind::Objects);
    // F is made a path folder with its own FolderName and P2 gets every field, so the merge can be
    // shown to copy node data unchanged.
    Build(file, "O1*,O2,F+(P1*,P2,P3)");
    Find(file, "F")->Object().FolderName = "F";
    Find(file, "F")->Object().Kind = data::nkPathFolder;
    Find(file, "P2")->Object() = {"P2", "&a@b", "instr", "spare", "", data::nkObject};
    ASSERT_EQ(support::ErrorOf(data::SaveTreeFile(file, "extract.bde")), std::nullopt);

    Databases db;
    db.VT1.Clear();
    Build(db.VT1, "X");
    ASSERT_EQ(support::ErrorOf(data::MergeDatabase(db, "extract.bde")), std::nullopt);
    // The file's nodes land in one new folder appended after X; the file's selection marks are
    // gone, while F keeps its expansion.
    EXPECT_EQ(Outline(db.VT1, true), "X,(O1,O2,F+(P1,P2,P3))");
    Node &merged = *db.VT1.Root().LastChild();
    EXPECT_EQ(merged.Object().FolderName, "Merge Object");
    EXPECT_EQ(merged.Object().Kind, data::nkFolder);
    EXPECT_EQ(Find(db.VT1, "P2")->Object(), Find(file, "P2")->Object());
    EXPECT_EQ(Find(db.VT1, "F")->Object(), Find(file, "F")->Object());
    // VT2 is left empty by the merge.
    EXPECT_TRUE(db.VT2.Empty());

    // Upper-case ending: nothing; a missing file: no folder.
    std::filesystem::copy_file("extract.bde", "upper.BDE");
    // The upper-case ending merges nothing yet reports no error, and the missing file fails
    // without adding a folder, so the root still has X and the first merge folder.
    EXPECT_EQ(support::ErrorOf(data::MergeDatabase(db, "upper.BDE")), std::nullopt);
    EXPECT_FALSE(data::MergeDatabase(db, "missing.bde").Ok());
    EXPECT_EQ(db.VT1.Root().ChildCount(), 2u);

    // A file with no nodes: an empty folder.
    ASSERT_EQ(support::ErrorOf(data::SaveTreeFile(Tree(TreeKind::Objects), "empty.bde")),
              std::nullopt);
    // A file with no nodes still adds a folder, now the third child of the root.
    ASSERT_EQ(support::ErrorOf(data::MergeDatabase(db, "empty.bde")), std::nullopt);
    EXPECT_EQ(db.VT1.Root().ChildCount(), 3u);
    EXPECT_EQ(db.VT1.Root().LastChild()->ChildCount(), 0u);
}

TEST(Databases, MergePersonsKeepsTheVisibleNodesSelected) {
    WorkFolder folder;
    Tree file(TreeKind::PersonsWork);
    // A is expanded and B is not, so after the merge A, B and D are visible while C and E are not.
    Build(file, "A+(B(C)),D(E)");
    Find(file, "C")->Person().Group = "V";
    ASSERT_EQ(support::ErrorOf(data::SaveTreeFile(file, "people.bdl")), std::nullopt);

    Databases db;
    db.VT.Clear();
    ASSERT_EQ(support::ErrorOf(data::MergeDatabase(db, "people.bdl")), std::nullopt);
    // Under the new folder only the visible nodes A, B and D are selected; C and E under collapsed
    // parents are not.
    EXPECT_EQ(Outline(db.VT, true), "(A*+(B*(C)),D*(E))");
    // VT was cleared, so its first node is the merge folder itself.
    EXPECT_EQ(db.VT.First()->Person().FolderName, "Merge Man");
    EXPECT_EQ(Find(db.VT, "C")->Person().Group, "V");
    // VT3 is left empty by the merge.
    EXPECT_TRUE(db.VT3.Empty());
}

TEST(Databases, ANewStateTreeKeepsTheStateOfAFirstRun) {
    WorkFolder folder;
    Databases db;
    // The new state tree has two nodes, and StateRecordOf finds a default record in it.
    data::NewStateTree(db.VT4);
    EXPECT_EQ(db.VT4.Count(), 2u);
    data::TStateRecord *state = data::StateRecordOf(db.VT4);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(*state, data::TStateRecord{});

    state->Organisation = "Org";
    ASSERT_EQ(support::ErrorOf(data::SaveDatabaseFile(db, DatabaseFile::State)), std::nullopt);
    // A fresh Databases loads the saved state file, so the record round trips through the disk.
    Databases next;
    ASSERT_EQ(support::ErrorOf(data::LoadDatabaseFile(next, DatabaseFile::State)), std::nullopt);
    EXPECT_EQ(next.VT4.Count(), 2u);
    EXPECT_EQ(data::StateRecordOf(next.VT4)->Organisation, "Org");

    // Deleting the node at index 1 removes the record, and StateRecordOf then returns null.
    next.VT4.Delete(*next.VT4.NodeAt(1));
    EXPECT_EQ(data::StateRecordOf(next.VT4), nullptr);
}

}  // namespace

namespace {

// What start-up says becomes of a database file that did not load.
TEST(DatabaseFiles, TheFateOfAFileThatDidNotLoadFollowsWhatHoldsItBack) {
    const std::string askFirst = "При выходе этот файл будет перезаписан только с вашего согласия.";
    const std::string never =
        "Программа этот файл не заменит: чтобы сохранить базу, уберите его из папки.";
    const std::string inUse =
        "Файл открыт в другой программе и оставлен как есть. Чтобы сохранить базу, закройте его "
        "в той программе.";
    struct Case {
        io::ReadFailure failure;
        // fate refers to one of the three texts above, so each case compares against its exact
        // wording.
        const std::string &fate;
    };
    // None and Missing share askFirst, InUse has its own text, and every other failure gets never.
    const Case cases[] = {
        {io::ReadFailure::None, askFirst},  {io::ReadFailure::Missing, askFirst},
        {io::ReadFailure::InUse, inUse},    {io::ReadFailure::Folder, never},
        {io::ReadFailure::NotAFile, never}, {io::ReadFailure::TooLarge, never},
        {io::ReadFailure::Other, never},
    };
    for (const Case &c : cases) {
        // The cast lets a failing case print its enum number.
        EXPECT_EQ(data::FateOfUnloadedFile(c.failure).Bytes(), c.fate)
            << static_cast<int>(c.failure);
    }
}

}  // namespace
