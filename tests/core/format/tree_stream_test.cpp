// Tree files streamed through the reader's buffer: the same nodes, the same
// messages and the same partial loads as from bytes in memory, and a file
// that cannot be read leaves the tree as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/format/tree_file.h"
#include "core/io/input_file.h"
#include "result_text.h"
#include "stream_bytes.h"
#include "test_text.h"
#include "tree_builder.h"

namespace {

using data::Tree;
using data::TreeKind;
using namespace data_test;

// Hands out bytes in pieces of at most piece bytes; the reads fail from
// failAt on; its size may claim more bytes than it has.
class Pieces : public io::ByteSource {
  public:
    // piece caps every Read, so a piece of 1 hands out one byte per call. SIZE_MAX leaves only
    // count and the bytes left as limits.
    explicit Pieces(std::string bytes, std::size_t piece = SIZE_MAX)
        : bytes_(std::move(bytes)), piece_(piece), size_(bytes_.size()) {}

    // A read at or past failAt throws io::ReadError. readBytes counts bytes handed out by Read, so
    // skipped bytes are not counted.
    std::size_t failAt = SIZE_MAX;
    std::size_t readBytes = 0;

    // Claim makes Size report a length the data lacks, as for a file that shrank after it was
    // opened.
    void Claim(std::uint64_t size) { size_ = size; }
    std::uint64_t Size() const override { return size_; }
    std::size_t Read(char *to, std::size_t count) override {
        if (at_ >= failAt)
            throw io::ReadError("read failed");
        // A read that would cross failAt stops short at it and the next read throws; at the end of
        // the bytes n is 0.
        const std::size_t n = std::min({count, piece_, bytes_.size() - at_, failAt - at_});
        std::memcpy(to, bytes_.data() + at_, n);
        at_ += n;
        readBytes += n;
        return n;
    }
    void Skip(std::uint64_t count) override {
        // A skip that would pass failAt throws; a skip past the end only moves to the end.
        if (at_ + count > failAt)
            throw io::ReadError("skip failed");
        at_ = std::min(bytes_.size(), at_ + static_cast<std::size_t>(count));
    }

  private:
    std::string bytes_;
    std::size_t piece_;
    std::uint64_t size_;
    std::size_t at_ = 0;
};

std::optional<std::string> LoadStreamed(Tree &tree, Pieces &source) {
    // Reading through a ByteReader over the source tests the streaming path rather than a whole
    // string in memory.
    data::ByteReader in(source);
    return support::ErrorOf(data::LoadTree(tree, in));
}

// Persons with texts of every length, one of them longer than the buffer.
std::string LargePersons() {
    Tree tree(TreeKind::Persons);
    // There are 30 folders of 100 persons each. Info1 lengths are p * 37 % 300, giving 100
    // different lengths below 300.
    for (int f = 0; f < 30; ++f) {
        data::Node &folder = tree.Add();
        folder.Person().FolderName = Cp("Участок ") + std::to_string(f);
        for (int p = 0; p < 100; ++p) {
            data::TPersonNodeData &r = tree.Add(&folder).Person();
            r.Name = Cp("Иванов ") + std::to_string(p);
            r.Info1 = std::string(static_cast<std::size_t>(p * 37 % 300), 'i');
            r.Group = "IV";
            r.Kind = data::nkPerson;
        }
    }
    // A 300000-byte text exceeds the buffer, so its value must be gathered across several refills.
    tree.First()->FirstChild()->Person().Info5 = std::string(300000, '\xE6');
    return data::SaveTree(tree);
}

TEST(TreeStream, StreamsGiveTheNodesOfTheBytes) {
    const std::string bytes = LargePersons();
    ASSERT_GT(bytes.size(), 1000000u);
    // Pieces of 1 and 7 bytes split headers and values across reads, yet the resaved tree must
    // match byte for byte.
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, SIZE_MAX}) {
        Pieces source(bytes, piece);
        Tree tree(TreeKind::Persons);
        ASSERT_EQ(LoadStreamed(tree, source), std::nullopt) << piece;
        EXPECT_EQ(data::SaveTree(tree), bytes) << "pieces of " << piece;
    }
}

TEST(TreeStream, EveryFaultIsTheSameAsFromMemory) {
    const std::string leaf = Block(1, Block(2, Body(0, 0x81)) + Block(4, PersonPayload("A", 4)));
    const std::string large = LargePersons();
    // The cases are the damaged files of the memory tests plus two cuts of the large file, one at
    // half its size and one short of its last byte.
    const std::string cases[] = {
        "",
        Signature().substr(0, 11),
        File(1, leaf).replace(2, 1, "W"),
        Signature(),
        File(1, Block(1, Header(4, -8))),
        File(1, leaf.substr(0, leaf.size() - 3)),
        File(2, leaf + leaf.substr(0, 30)),
        File(1, Block(1, Block(2, Body(0x7FFFFFFF, 0xC1)))),
        large.substr(0, large.size() / 2),
        large.substr(0, large.size() - 1),
    };
    for (const std::string &bytes : cases) {
        Tree fromMemory(TreeKind::Persons);
        const std::optional<std::string> expected =
            support::ErrorOf(data::LoadTree(fromMemory, bytes));
        for (std::size_t piece : {std::size_t{3}, SIZE_MAX}) {
            Pieces source(bytes, piece);
            Tree streamed(TreeKind::Persons);
            // The streamed tree starts with "old" and must end equal to the tree loaded from
            // memory, partial nodes included.
            Build(streamed, "old");
            EXPECT_EQ(LoadStreamed(streamed, source), expected) << bytes.size();
            EXPECT_EQ(data::SaveTree(streamed), data::SaveTree(fromMemory)) << bytes.size();
        }
    }
}

TEST(TreeStream, AFileThatCannotBeReadLeavesTheTree) {
    const std::string bytes = LargePersons();
    // Reads fail at the first byte, inside the signature, in the first node, mid-file and at the
    // last byte.
    for (std::size_t failAt :
         {std::size_t{0}, std::size_t{5}, std::size_t{20}, bytes.size() / 2, bytes.size() - 1}) {
        Tree tree(TreeKind::Persons);
        Build(tree, "A(B),C");
        tree.First()->Person().Info1 = "kept";
        Pieces source(bytes, 4096);
        source.failAt = failAt;
        // A read error, unlike a format error, leaves as an exception, and the tree keeps its
        // nodes and records.
        EXPECT_THROW(LoadStreamed(tree, source), io::ReadError) << failAt;
        EXPECT_EQ(Outline(tree), "A(B),C") << failAt;
        EXPECT_EQ(tree.First()->Person().Info1, "kept") << failAt;
    }
}

TEST(TreeStream, AFileThatShrankEndsWhereItEnds) {
    const std::string leaf = Block(1, Block(2, Body(0, 0x81)) + Block(4, PersonPayload("A", 4)));
    Pieces source(File(3, leaf + leaf));
    // Size claims a third node that is not there, so the reader runs past the end. The result is
    // kStreamReadError, and the node that failed is counted.
    source.Claim(16 + 3 * leaf.size());  // its size at the open held a third node
    Tree tree(TreeKind::Persons);
    EXPECT_EQ(LoadStreamed(tree, source), std::string(data::kStreamReadError));
    EXPECT_EQ(tree.Count(), 3u) << "the two nodes read, and the one that failed";
}

TEST(TreeStream, ABlockLargerThanTheBufferIsSkippedUnread) {
    // The block type 9 is read by no record, so its 2,000,000 bytes are skipped.
    const std::string skipped = Block(9, std::string(2000000, 's'));
    const std::string node =
        Block(1, Block(2, Body(0, 0x81)) + skipped + Block(4, PersonPayload("A", 4)) +
                     Block(3, std::string("A\0", 2)));
    const std::string bytes = File(2, node + node);
    Pieces source(bytes, 65536);
    Tree tree(TreeKind::Persons);
    ASSERT_EQ(LoadStreamed(tree, source), std::nullopt);
    EXPECT_EQ(Outline(tree), "A,A");
    // Two skipped blocks total 4,000,000 bytes. Reading fewer than size − 3,000,000 bytes means
    // more than 3,000,000 of them went through Skip.
    EXPECT_LT(source.readBytes, bytes.size() - 3000000);
}

TEST(TreeStream, FilesAreStreamed) {
    ScratchFolder scratch;
    const std::string bytes = LargePersons();
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("ol.bdl", bytes)), std::nullopt);
    Tree tree(TreeKind::Persons);
    // LoadTreeFile on a real file of over a million bytes must give the same tree as the bytes in
    // memory.
    ASSERT_EQ(support::ErrorOf(data::LoadTreeFile(tree, "ol.bdl")), std::nullopt);
    EXPECT_EQ(data::SaveTree(tree), bytes);
}

}  // namespace
