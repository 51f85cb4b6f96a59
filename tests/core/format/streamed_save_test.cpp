// Saves write the tree file through one buffer into the temporary file:
// the same bytes as the tree's bytes in memory, however many pieces they
// go out in, and a save that fails part way leaves the old file and no
// temporary file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/format/tree_file.h"
#include "core/io/contents.h"
#include "core/io/files.h"
#include "result_text.h"
#include "test_text.h"

namespace {

namespace fs = std::filesystem;
using data::Node;
using data::Tree;
using data::TreeKind;
using namespace data_test;

std::size_t EntriesIn(const fs::path &folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

// Persons under folders nested five deep, one top-level folder holding
// nearly all of them: its node block spans every piece of the file.
void FillNested(Tree &tree, int persons) {
    Node *folder = &tree.Add();
    folder->Person().FolderName = Cp("Предприятие");
    folder->SetExpanded(true);
    for (int level = 1; level < 5; ++level) {
        folder = &tree.Add(folder);
        folder->Person().FolderName = Cp("Участок ") + std::to_string(level);
    }
    for (int i = 0; i < persons; ++i) {
        data::TPersonNodeData &person = tree.Add(i % 3 == 0 ? tree.First() : folder).Person();
        person.Name = Cp("Иванов Иван Иванович ") + std::to_string(i);
        person.Info1 =
            Cp("электромонтёр по ремонту оборудования, ") + std::to_string(i % 6) + Cp(" разряд");
        person.Group = "IV";
        person.Kind = i % 700 == 0 ? 40000 : data::nkPerson;  // a 3-byte integer now and then
    }
    Tree::Next(*tree.First())->SetSelected(true);
    tree.Add().Person().Name = Cp("Последний");
}

TEST(StreamedSave, TheFileHoldsTheTreesBytesWrittenInManyPieces) {
    ScratchFolder scratch;
    const struct {
        TreeKind kind;
        int persons;
    } cases[] = {{TreeKind::Persons, 0},
                 {TreeKind::Persons, 3},
                 {TreeKind::Persons, 12000},
                 {TreeKind::State, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.persons);
        Tree tree(c.kind);
        if (c.kind == TreeKind::State) {
            tree.Add();
            tree.Add().State().Organisation = std::string(600000, 'x');  // one block of many pieces
        } else if (c.persons > 0) {
            FillNested(tree, c.persons);
        }
        const std::string bytes = data::SaveTree(tree);
        if (c.persons == 12000) {
            ASSERT_GT(bytes.size(), std::size_t{2} << 20) << "too few pieces to try";
        }
        ASSERT_EQ(support::ErrorOf(data::SaveTreeFile(tree, "db")), std::nullopt);
        const std::optional<std::string> written =
            support::BytesOf(io::ReadWholeFile("db", io::kNoSizeLimit));
        ASSERT_TRUE(written.has_value());
        EXPECT_TRUE(*written == bytes) << "the file differs from the tree's bytes";
        Tree loaded(c.kind);
        ASSERT_EQ(support::ErrorOf(data::LoadTreeFile(loaded, "db")), std::nullopt);
        EXPECT_EQ(loaded.Count(), tree.Count());
        EXPECT_TRUE(data::SaveTree(loaded) == bytes);
        EXPECT_EQ(EntriesIn("."), 1u);
    }
}

// The pieces go out in order and none is held back: a failure of the
// third piece leaves the old file as it was, and no temporary file.
TEST(StreamedSave, AWriteThatFailsPartWayKeepsTheOldFile) {
    ScratchFolder scratch;
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "old contents")), std::nullopt);
    int pieces = 0;
    const io::Contents failing([&pieces](const io::PutBytes &put) {
        for (const char *piece : {"one ", "two ", "three"}) {
            if (++pieces == 3) {
                errno = ENOSPC;
                return false;
            }
            if (!put(piece))
                return false;
        }
        return true;
    });
    EXPECT_EQ(support::ErrorOf(io::WriteFileAtomically("db", failing)),
              "Не удалось записать файл \"db\": " + io::ReasonOf(ENOSPC) + ".");
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("db", io::kNoSizeLimit)), "old contents");
    EXPECT_EQ(EntriesIn("."), 1u);

    const io::Contents whole(
        [](const io::PutBytes &put) { return put("one ") && put("two ") && put("three"); });
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", whole)), std::nullopt);
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("db", io::kNoSizeLimit)), "one two three");
    EXPECT_EQ(EntriesIn("."), 1u);
}

// What the writing throws (no memory left) goes on to the caller, and the
// temporary file goes.
TEST(StreamedSave, AWriterThatThrowsLeavesNoTemporaryFile) {
    ScratchFolder scratch;
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "old contents")), std::nullopt);
    const io::Contents throwing([](const io::PutBytes &put) -> bool {
        if (!put("the first piece"))
            return false;
        throw std::bad_alloc();
    });
    EXPECT_THROW((void)io::WriteFileAtomically("db", throwing), std::bad_alloc);
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("db", io::kNoSizeLimit)), "old contents");
    EXPECT_EQ(EntriesIn("."), 1u);
}

}  // namespace
