/*
 * Checks the tree file format from end to end. SaveTree turns a Tree into bytes, and LoadTree
 * rebuilds a Tree from bytes and reports an error text when it fails. The File, Block, Header,
 * Body and WideText helpers build the expected bytes by hand, so each field can be checked at a
 * known offset. A file is a 16-byte signature-and-count head followed by node blocks. Each node
 * block nests a type-2 structure block, a type-4 record payload and, for persons and state
 * records, a type-3 caption. LoadTreeFile, SaveTreeFile and CopyTo are tested on top of these.
 */
#include "core/format/tree_file.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "result_text.h"
#include "stream_bytes.h"
#include "test_text.h"
#include "tree_builder.h"

namespace {

using data::Node;
using data::Tree;
using data::TreeKind;
using namespace data_test;

TEST(TreeFile, LeafPersonIsTheDocumented153ByteBlock) {
    // The fixture is 16 head bytes plus one 153-byte node block. The person built by hand must
    // give exactly those bytes, and loading must give the same record and state 0x81 (bits 7 and
    // 0) and resave to the same bytes.
    const std::string fixture = ReadFixture("person_leaf.bdl");
    ASSERT_EQ(fixture.size(), 16u + 153u);

    Tree built(TreeKind::Persons);
    Node &node = built.Add();
    node.Person().Name = Cp("Иванов И.И.");
    node.Person().Group = "III";
    node.Person().Kind = data::nkPerson;
    EXPECT_EQ(data::SaveTree(built), fixture);

    Tree loaded(TreeKind::Persons);
    // ErrorOf yields nullopt on success and otherwise the error text, so a failing load prints its
    // message in the assertion.
    ASSERT_EQ(support::ErrorOf(data::LoadTree(loaded, fixture)), std::nullopt);
    ASSERT_EQ(loaded.Count(), 1u);
    EXPECT_EQ(loaded.First()->Person(), node.Person());
    EXPECT_EQ(loaded.First()->States(), 0x81u);
    EXPECT_EQ(data::SaveTree(loaded), fixture);
}

TEST(TreeFile, EmptyTreeIsSignatureAndZeroCount) {
    Tree tree(TreeKind::Objects);
    const std::string bytes = data::SaveTree(tree);
    // File(0, "") is the signature and a zero count with no node blocks after them.
    EXPECT_EQ(bytes, File(0, ""));
    Tree loaded(TreeKind::Objects);
    // The target is filled first, so the check shows that a load of zero nodes replaces the tree's
    // contents rather than adding to them.
    Build(loaded, "X");
    EXPECT_EQ(support::ErrorOf(data::LoadTree(loaded, bytes)), std::nullopt);
    EXPECT_TRUE(loaded.Empty());
}

TEST(TreeFile, RoundTripKeepsRecordsStatesAndBytes) {
    Tree tree(TreeKind::Persons);
    // The builder string makes a folder F with children A and B, gives B a child C, and adds a
    // top-level D. Outline(…, true) echoes the * and + marks, so they can be compared after
    // loading.
    Build(tree, "F*+(A,B*(C)),D");
    Node &folder = *tree.First();
    // With Name cleared, only FolderName identifies the folder, so the loaded outline shows it
    // with an empty name before the marks.
    folder.Person().Name.clear();
    folder.Person().FolderName = Cp("Цех №1");
    data::TPersonNodeData &a = Find(tree, "A")->Person();
    a = {"A", Cp("Доп. ё"), "2", "3", "4", "5", "s6", "s7", "IV", "", data::nkPerson};
    // 70000 needs the four-byte integer tag and -200 the two-byte one, so both wider encodings are
    // round-tripped alongside the one-byte kinds.
    Find(tree, "D")->Person().Kind = 70000;
    Find(tree, "C")->Person().Kind = -200;
    Find(tree, "C")->SetHeight(25);

    const std::string bytes = data::SaveTree(tree);
    Tree loaded(TreeKind::Persons);
    ASSERT_EQ(support::ErrorOf(data::LoadTree(loaded, bytes)), std::nullopt);
    EXPECT_EQ(Outline(loaded, true), "*+(A,B*(C)),D");
    // 0x1E1 sets bits 0, 5, 6, 7 and 8; bit 6 fits the folder having children, as in the state
    // cases below.
    EXPECT_EQ(loaded.First()->States(), 0x1E1u);
    EXPECT_EQ(Find(loaded, "A")->Person(), a);
    EXPECT_EQ(loaded.First()->Person().FolderName, Cp("Цех №1"));
    EXPECT_EQ(Find(loaded, "D")->Person().Kind, 70000);
    EXPECT_EQ(Find(loaded, "C")->Person().Kind, -200);
    EXPECT_EQ(Find(loaded, "C")->Height(), 25u);
    EXPECT_EQ(data::SaveTree(loaded), bytes);
}

// The transient state bits 1, 2, 4, 9 and 13 are never written.
TEST(TreeFile, TransientStateBitsAreClearedOnSave) {
    // Each case gives the states set in memory, whether the node gets one child, and the 32-bit
    // value expected both in the file and after reloading.
    struct Case {
        std::uint32_t states;
        bool children;
        std::uint32_t written;
    };
    // 0x2 + 0x4 + 0x10 + 0x200 + 0x2000 = 0x2216, and 0xFFFFFFFF − 0x2216 = 0xFFFFDDE9. Bit 0 is
    // added when it is clear (0x120 → 0x121), and bit 6 is added when a child exists (0 → 0x41).
    // The all-ones case without a child shows that bit 6 is not removed.
    const Case cases[] = {
        {0x81u | 0x2u | 0x4u | 0x10u | 0x200u | 0x2000u, false, 0x81u},
        {0xFFFFFFFFu, false, 0xFFFFDDE9u},
        {0xFFFFFFFFu, true, 0xFFFFDDE9u},
        {0x0u, true, 0x41u},  // initialised, has children
        {0x120u, false, 0x121u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Objects);
        Node &node = tree.Add();
        if (c.children)
            tree.Add(&node);
        node.SetStates(c.states);
        const std::string bytes = data::SaveTree(tree);
        // Signature and count, node and structure headers, child count and height.
        constexpr std::size_t kStatesAt = 16 + 8 + 8 + 8;
        // 16 + 8 + 8 + 8 puts the states at offset 40. The loop starts at byte 43 and shifts each
        // lower byte in, reading them little-endian, so 81 00 00 00 gives 0x81.
        std::uint32_t written = 0;
        for (int i = 3; i >= 0; --i)
            written = written << 8 | static_cast<std::uint8_t>(bytes[kStatesAt + i]);
        EXPECT_EQ(written, c.written) << std::hex << c.states;
        Tree loaded(TreeKind::Objects);
        ASSERT_EQ(support::ErrorOf(data::LoadTree(loaded, bytes)), std::nullopt);
        EXPECT_EQ(loaded.First()->States(), c.written) << std::hex << c.states;
    }
}

TEST(TreeFile, IntegersUseTheShortestTag) {
    struct Case {
        std::int32_t kind;
        std::string bytes;
    };
    // Tag 02 carries one signed byte (-128..127), tag 03 two bytes and tag 04 four, little-endian.
    // 128 does not fit a signed byte, so it becomes 03 80 00. -129 is 0xFF7F, written 03 7f ff.
    // 32768 passes the signed 16-bit range, so it takes 04 00 80 00 00.
    const Case cases[] = {
        {4, std::string("\x02\x04", 2)},        {-128, std::string("\x02\x80", 2)},
        {127, std::string("\x02\x7f", 2)},      {128, std::string("\x03\x80\x00", 3)},
        {-129, std::string("\x03\x7f\xff", 3)}, {32768, std::string("\x04\x00\x80\x00\x00", 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Objects);
        tree.Add().Object().Kind = c.kind;
        const std::string bytes = data::SaveTree(tree);
        // Kind is the last value of an object's payload and objects get no caption, so the file's
        // tail is exactly the kind's encoding.
        EXPECT_EQ(bytes.substr(bytes.size() - c.bytes.size()), c.bytes) << c.kind;
    }
}

TEST(TreeFile, ObjectsHaveNoCaptionsAndEmptyPersonTextsNone) {
    Tree objects(TreeKind::Objects);
    objects.Add().Object().Name = "O";
    // Node block: structure 8 + 19, payload 8 + 5 texts + kind; no caption.
    std::string expectedPayload = WideText("O");
    // The name comes first, then four empty texts, then kind 0 written as tag 02 and one byte.
    for (int i = 0; i < 4; ++i)
        expectedPayload += WideText("");
    expectedPayload += std::string("\x02\x00", 2);
    EXPECT_EQ(data::SaveTree(objects),
              File(1, Block(1, Block(2, Body(0, 0x81)) + Block(4, expectedPayload))));

    Tree persons(TreeKind::Persons);
    persons.Add().Person().Kind = data::nkPerson;
    // A person whose texts are all empty gets no caption block, only the payload and its kind.
    EXPECT_EQ(data::SaveTree(persons),
              File(1, Block(1, Block(2, Body(0, 0x81)) + Block(4, PersonPayload("", 4)))));
}

TEST(TreeFile, StateRecordFieldsInFileOrder) {
    Tree tree(TreeKind::State);
    data::TStateRecord &r = tree.Add().State();
    r.Spare0 = "a";
    r.Addition = "b";
    r.ManagerList = "c";
    r.AdmitterList = "d";
    r.ProducerList = "e";
    r.ObserverList = "f";
    r.IssuerList = "g";
    r.Organisation = "h";
    r.Spare8 = "i";
    r.Subdivision = "j";
    for (int i = 0; i < 7; ++i) {
        r.WorkInserts[i] = std::string(1, static_cast<char>('k' + i));
        r.InstructionInserts[i] = std::string(1, static_cast<char>('r' + i));
    }
    r.SpareNumber = -5;
    r.Spare25 = "y";
    r.Spare26 = "z";
    std::string payload;
    // The ten leading texts are written with Spare8 ("i") before Organisation ("h"), not in the
    // order they are assigned above; the kind -5 follows as 02 fb.
    for (const char *t : {"a", "b", "c", "d", "e", "f", "g", "i", "h", "j"})
        payload += WideText(t);
    payload += std::string("\x02\xfb", 2);
    // Sixteen texts from k to z follow: the seven WorkInserts, the seven InstructionInserts, then
    // Spare25 and Spare26.
    for (char c = 'k'; c <= 'z'; ++c)
        payload += WideText(std::string(1, c));
    // The caption is the Subdivision.
    const std::string caption = Header(3, 2) + std::string("j\0", 2);
    // Header(3, 2) heads a two-byte caption: the one-byte "j" and its terminating zero, placed
    // after the payload.
    EXPECT_EQ(data::SaveTree(tree),
              File(1, Block(1, Block(2, Body(0, 0x81)) + Block(4, payload) + caption)));
}

TEST(TreeFile, OtherTextTagsAreRead) {
    // Three other encodings are tested. Tag 14 has a four-byte count of two-byte units, tag 06 a
    // one-byte count of one-byte units, and tag 0C a four-byte count of one-byte units.
    std::string payload = std::string("\x14\x01\x00\x00\x00Z\x00", 7) +  // 14: like 12
                          std::string(
                              "\x06\x02\xC0"
                              "b",
                              4) +  // 06: 1-byte length
                          std::string(
                              "\x0C\x01\x00\x00\x00"
                              "c",
                              6);  // 0C: 4-byte length
    // Seven empty texts bring the total to the ten texts of a person record, before the kind.
    for (int i = 0; i < 7; ++i)
        payload += WideText("");
    payload += std::string("\x03\xff\xff", 3);  // -1 sign-extended
    Tree tree(TreeKind::Persons);
    ASSERT_EQ(support::ErrorOf(data::LoadTree(
                  tree, File(1, Block(1, Block(2, Body(0, 0x81)) + Block(4, payload))))),
              std::nullopt);
    const data::TPersonNodeData &r = tree.First()->Person();
    EXPECT_EQ(r.Name, "Z");
    EXPECT_EQ(r.Info1, "?b") << "byte C0 is the unit U+00C0, which 1251 cannot hold";
    EXPECT_EQ(r.Info2, "c");
    EXPECT_EQ(r.Kind, -1);
}

TEST(TreeFile, PayloadLongerOrShorterThanTheRecord) {
    // Extra values after the record: skipped, the caption after them still read.
    std::string longer = PersonPayload("A", 4) + WideText("extra");
    Tree tree(TreeKind::Persons);
    // The caption "B" overrides the Name "A" from the payload, which shows that the extra text was
    // skipped and the caption after it found.
    ASSERT_EQ(support::ErrorOf(data::LoadTree(
                  tree, File(1, Block(1, Block(2, Body(0, 0x81)) + Block(4, longer) + Header(3, 2) +
                                             std::string("B\0", 2))))),
              std::nullopt);
    EXPECT_EQ(tree.First()->Person().Name, "B");
    EXPECT_EQ(tree.First()->Person().Kind, 4);

    // Only two values: the others are empty.
    const std::string shorter = WideText("A") + WideText("I1");
    // The same tree is reused, and the second load replaces the first node. Kind is absent from
    // the two-value payload and reads as 0.
    ASSERT_EQ(support::ErrorOf(data::LoadTree(
                  tree, File(1, Block(1, Block(2, Body(0, 0x81)) + Block(4, shorter))))),
              std::nullopt);
    EXPECT_EQ(tree.First()->Person().Info1, "I1");
    EXPECT_EQ(tree.First()->Person().Kind, 0);
}

TEST(TreeFile, VersionOneStreamWithTwelveByteBodies) {
    Tree tree(TreeKind::Persons);
    ASSERT_EQ(support::ErrorOf(data::LoadTree(tree, ReadFixture("version1_folder.bdl"))),
              std::nullopt);
    ASSERT_EQ(tree.Count(), 2u);
    const Node &folder = *tree.First();
    EXPECT_EQ(folder.Person().FolderName, Cp("Цех"));
    // Bit 7 of the state byte adds the selected state; having children adds bit 6.
    EXPECT_EQ(folder.States(), 0x1E1u);
    EXPECT_EQ(folder.FirstChild()->Person().Name, Cp("Петров"));
    EXPECT_EQ(folder.FirstChild()->Person().Group, "IV");
    EXPECT_EQ(folder.FirstChild()->States(), 0x81u);
}

TEST(TreeFile, SignatureUnitFourIsIgnored) {
    std::string bytes = File(1, Block(1, Block(2, Body(0, 0x81))));
    // Changing byte 8 still loads. A change at byte 2 in the error cases is rejected as a wrong
    // format.
    bytes[8] = 'x';
    Tree tree(TreeKind::Persons);
    EXPECT_EQ(support::ErrorOf(data::LoadTree(tree, bytes)), std::nullopt);
    EXPECT_EQ(tree.Count(), 1u);
}

TEST(TreeFile, EveryLoadErrorHasItsMessage) {
    // leaf is one complete person node block, reused to build most of the damaged files.
    const std::string leaf = Block(1, Block(2, Body(0, 0x81)) + Block(4, PersonPayload("A", 4)));
    std::string wrongSignature = File(1, leaf);
    wrongSignature[2] = 'W';
    std::string badVersion = File(1, leaf);
    // Byte 6 holds the version; the value 3 is rejected.
    badVersion[6] = 3;
    std::string badTag = PersonPayload("A", 4);
    // The second-to-last payload byte is the kind's tag, 02 before its one value byte; 05 there is
    // not a tag the reader knows.
    badTag[badTag.size() - 2] = '\x05';
    // Dropping the last three bytes cuts the payload in the middle of a value, so the stream runs
    // out.
    const std::string cutNode = leaf.substr(0, leaf.size() - 3);
    // The node header claims 26 bytes, but the structure block inside it takes 8 + 19 = 27, so the
    // node overruns its own length.
    const std::string shortNode = Header(1, 26) + Block(2, Body(0, 0x81));

    struct Case {
        std::string name, bytes;
        std::string_view message;
        std::size_t nodesLeft;  // the nodes read so far, the one being read included
    };
    // Eleven bytes are too few for a signature, giving kNotEnoughData, while a whole signature
    // with no count gives kStreamReadError. In "anchor", a structure block sits at top level with
    // no node block around it. In "many children", the parent and the child being read make two
    // nodes.
    const Case cases[] = {
        {"no bytes", "", data::kNotEnoughData, 0},
        {"11 bytes", Signature().substr(0, 11), data::kNotEnoughData, 0},
        {"signature", wrongSignature, data::kWrongFormat, 0},
        {"version 3", badVersion, data::kUnknownVersion, 0},
        {"no count", Signature(), data::kStreamReadError, 0},
        {"anchor", File(1, Block(2, Body(0, 0x81))), data::kAnchorMissing, 1},
        {"child anchor", File(1, Block(1, Block(2, Body(1, 0xC1)) + Block(2, Body(0, 0x81)))),
         data::kAnchorMissing, 2},
        {"node too short", File(1, shortNode), data::kUnexpectedData, 1},
        {"negative block", File(1, Block(1, Header(4, -8))), data::kUnexpectedData, 1},
        {"tag", File(1, Block(1, Block(2, Body(0, 0x81)) + Block(4, badTag))), data::kInvalidValue,
         1},
        {"cut inside payload", File(1, cutNode), data::kStreamReadError, 1},
        {"second node cut", File(2, leaf + leaf.substr(0, 30)), data::kStreamReadError, 2},
        {"many children, no data", File(1, Block(1, Block(2, Body(0x7FFFFFFF, 0xC1)))),
         data::kStreamReadError, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Persons);
        // Each case starts from a tree holding "old" and none keeps it: the tree is emptied even
        // when the very first check fails.
        Build(tree, "old");
        EXPECT_EQ(support::ErrorOf(data::LoadTree(tree, c.bytes)), std::string(c.message))
            << c.name;
        EXPECT_EQ(tree.Count(), c.nodesLeft) << c.name;
        EXPECT_EQ(Find(tree, "old"), nullptr) << c.name;
    }
}

TEST(TreeFile, CountIsNotTrusted) {
    // A count far above the nodes present reads the nodes there are.
    Tree tree(TreeKind::Persons);
    const std::string leaf = Block(1, Block(2, Body(0, 0x81)));
    // A count of 0xFFFFFFFF with only two blocks present loads both without error, so running out
    // of bytes between top-level nodes ends the load normally.
    EXPECT_EQ(support::ErrorOf(data::LoadTree(tree, File(0xFFFFFFFF, leaf + leaf))), std::nullopt);
    EXPECT_EQ(tree.Count(), 2u);
    // A smaller count leaves the rest unread.
    EXPECT_EQ(support::ErrorOf(data::LoadTree(tree, File(1, leaf + leaf))), std::nullopt);
    EXPECT_EQ(tree.Count(), 1u);
}

// The memory a loaded tree takes: its arena (nodes and texts) and each
// node's place in its parent's list.
std::size_t MemoryOf(const Tree &tree) {
    // On a 64-bit build each unique_ptr is 8 bytes, so 1000 nodes add 16000 bytes to the arena.
    return tree.ArenaBytes() + tree.Count() * 2 * sizeof(std::unique_ptr<Node>);
}

// However a file is made, the tree read from it takes no more memory than
// about four times the file's bytes: past that the file is damaged, and the
// nodes read so far stay, as with any damaged file.
TEST(TreeFile, NoFileMakesATreeOfMoreThanFourTimesItsBytes) {
    // 200000 blocks make files of over a megabyte whose nodes would outgrow the cap long before
    // the last block.
    constexpr std::uint32_t kBlocks = 200000;
    std::string bare;     // node blocks of 8 bytes: a tag and an empty length
    std::string unknown;  // node blocks holding an empty block of no known type
    for (std::uint32_t i = 0; i < kBlocks; ++i) {
        // Header(1, 0) is an 8-byte node block with no contents. Block(1, Header(9, 0)) wraps an
        // empty block of type 9, which no record reads.
        bare += Header(1, 0);
        unknown += Block(1, Header(9, 0));
    }
    struct Case {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {"top-level nodes of 8 bytes", File(kBlocks, bare)},
        {"children of 8 bytes", File(1, Block(1, Block(2, Body(kBlocks, 0xC1)) + bare))},
        {"nodes of an unknown block", File(kBlocks, unknown)},
    };
    for (const TreeKind kind : {TreeKind::Persons, TreeKind::Objects, TreeKind::State}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            Tree tree(kind);
            EXPECT_EQ(support::ErrorOf(data::LoadTree(tree, c.bytes)),
                      std::string(data::kUnexpectedData));
            // The load must stop with kUnexpectedData after reading more than 1000 nodes. The
            // memory bound is 4 × file size, plus 1024 nodes' worth, plus one arena block.
            EXPECT_GT(tree.Count(), 1000u) << "the nodes read before the fault stay";
            // The arena's last block (up to 1 MiB) may be mostly free.
            EXPECT_LE(MemoryOf(tree), 4 * c.bytes.size() + 1024 * tree.NodeBytes() + (1u << 20))
                << tree.Count() << " nodes";
        }
    }
}

// Files the program saves load whole, even of nodes with empty records, the
// smallest it writes; a state file, which holds two nodes, up to a thousand.
TEST(TreeFile, SavedFilesOfTheSmallestNodesLoadWhole) {
    struct Case {
        TreeKind kind;
        std::size_t nodes;
    };
    const Case cases[] = {
        {TreeKind::Persons, 50000}, {TreeKind::Objects, 50000}, {TreeKind::State, 1000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        for (const bool nested : {false, true}) {
            Tree tree(c.kind);
            // Clear starts the count from an empty tree, so the loop alone decides the c.nodes
            // counted below.
            tree.Clear();
            Node *parent = nullptr;
            for (std::size_t i = 0; i < c.nodes; ++i) {
                Node &node = tree.Add(parent);
                // In nested mode each even-numbered node takes the next two as children: node 0
                // holds 1 and 2, node 2 holds 3 and 4, and so on. Depth grows by one every two
                // nodes.
                if (nested && i % 2 == 0)
                    parent = &node;
            }
            const std::string bytes = data::SaveTree(tree);
            Tree loaded(c.kind);
            ASSERT_EQ(support::ErrorOf(data::LoadTree(loaded, bytes)), std::nullopt);
            EXPECT_EQ(loaded.Count(), c.nodes);
            EXPECT_EQ(data::SaveTree(loaded), bytes);
        }
    }
}

TEST(TreeFile, DeepNestingLoadsAndSavesWithoutRecursion) {
    Tree tree(TreeKind::Objects);
    Node *parent = nullptr;
    // Each node goes under the one before, giving a chain 100000 deep that is saved, loaded and
    // saved again byte for byte.
    for (int i = 0; i < 100000; ++i)
        parent = &tree.Add(parent);
    const std::string bytes = data::SaveTree(tree);
    Tree loaded(TreeKind::Objects);
    ASSERT_EQ(support::ErrorOf(data::LoadTree(loaded, bytes)), std::nullopt);
    EXPECT_EQ(loaded.Count(), 100000u);
    EXPECT_EQ(data::SaveTree(loaded), bytes);
}

TEST(TreeFile, FilesReportTheirNameAndKeepThePreviousFile) {
    ScratchFolder scratch;
    Tree tree(TreeKind::Persons);
    Build(tree, "A,B");

    // The folder base does not exist, so the open fails before the tree is touched.
    const io::Status missing = data::LoadTreeFile(tree, "base/ol.bdl");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error().message.Bytes(), "Unable to open file \"base/ol.bdl\"");
    EXPECT_EQ(Outline(tree), "A,B") << "a file that does not open leaves the tree";

    const io::Status noFolder = data::SaveTreeFile(tree, "base/ol.bdl");
    ASSERT_FALSE(noFolder.Ok());
    EXPECT_EQ(noFolder.Error().message.Bytes(), "Unable to create file \"base/ol.bdl\"");
    EXPECT_FALSE(std::filesystem::exists("base")) << "the folder is never created";

    ASSERT_EQ(support::ErrorOf(data::SaveTreeFile(tree, "ol.bdl")), std::nullopt);
    // Sixteen bytes are enough to pass the length check, but they fail the signature check, giving
    // kWrongFormat.
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("bad.bdl", "garbage!garbage!")),
              std::nullopt);
    const io::Status bad = data::LoadTreeFile(tree, "bad.bdl");
    ASSERT_FALSE(bad.Ok());
    EXPECT_EQ(bad.Error().message, text::Utf8Text(data::kWrongFormat));
    // The message field is the bare format text, while the full Text() also names the file.
    EXPECT_NE(bad.Error().Text().Bytes().find("bad.bdl"), std::string::npos);
    // Unlike a file that fails to open, a file that opens but is damaged leaves the tree empty.
    EXPECT_TRUE(tree.Empty());
    ASSERT_EQ(support::ErrorOf(data::LoadTreeFile(tree, "ol.bdl")), std::nullopt);
    EXPECT_EQ(Outline(tree), "A,B");
    // Only ol.bdl and bad.bdl may be found in the scratch folder.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("."))
        ++files;
    EXPECT_EQ(files, 2u) << "no temporary file is left behind";
}

TEST(TreeFile, FilesUnderACyrillicPathKeepEveryByte) {
    ScratchFolder scratch;  // its name holds Cyrillic too
    const std::filesystem::path folder = scratch.Path() / u8"Базы цеха №1";
    std::filesystem::create_directory(folder);
    Tree persons(TreeKind::Persons);
    Build(persons, "F+(A,B)");
    persons.First()->Person().FolderName = Cp("Бригада №2");
    Tree objects(TreeKind::Objects);
    Build(objects, "O+(P)");
    objects.First()->Object().Name = Cp("Подстанция «Северная»");
    const struct {
        TreeKind kind;
        std::u8string name;
        std::string bytes;
    } files[] = {
        {TreeKind::Persons, u8"ol.bdl", ReadFixture("person_leaf.bdl")},
        {TreeKind::Persons, u8"Бригада №2.bdl", data::SaveTree(persons)},
        {TreeKind::Objects, u8"Подстанция.bde", data::SaveTree(objects)},
    };
    for (const auto &file : files) {
        // Each file is written, loaded, saved back over itself and read again, and must keep every
        // byte.
        const std::filesystem::path path = folder / file.name;
        SCOPED_TRACE(io::DisplayPath(path));
        ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically(path, file.bytes)), std::nullopt);
        Tree tree(file.kind);
        ASSERT_EQ(support::ErrorOf(data::LoadTreeFile(tree, path)), std::nullopt);
        ASSERT_EQ(support::ErrorOf(data::SaveTreeFile(tree, path)), std::nullopt);
        EXPECT_EQ(support::BytesOf(io::ReadWholeFile(path, io::kNoSizeLimit)), file.bytes);
    }
}

TEST(TreeFile, WorkingObjectsTreeWritesRecordsOnlyWhenTold) {
    Tree work(TreeKind::ObjectsWork);
    Build(work, "A*+(B)");
    Tree objects(TreeKind::Objects);
    // false copies the node itself with its subtree. Since the working tree does not save records,
    // only structure and states reach objects.
    Node *copy = data::CopyTo(work, *work.First(), objects, objects.Root(),
                              data::AttachMode::AddChildLast, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Outline(objects, true), "*+()") << "structure and states, no record";
    EXPECT_EQ(objects.Count(), 2u);

    // Once records are saved, a second copy appended after the first carries the names A and B.
    work.SetSavesRecords(true);
    data::CopyTo(work, *work.First(), objects, objects.Root(), data::AttachMode::AddChildLast,
                 false);
    EXPECT_EQ(Outline(objects, true), "*+(),A*+(B)");
}

TEST(TreeFile, CopyCarriesCaptionsAndHonoursTheModes) {
    Tree persons(TreeKind::Persons);
    Build(persons, "A(B,C),D");
    Tree work(TreeKind::PersonsWork);
    Build(work, "T");
    // InsertBefore puts the copy of A, with B and C, ahead of T and returns the copied node.
    Node *first = data::CopyTo(persons, *persons.First(), work, *work.First(),
                               data::AttachMode::InsertBefore, false);
    EXPECT_EQ(data_test::NameOf(*first), "A");
    EXPECT_EQ(Outline(work), "A(B,C),T");

    // Children only, each inserted after the target: they end up reversed.
    Node *target = data::CopyTo(persons, *persons.First(), work, *Find(work, "T"),
                                data::AttachMode::InsertAfter, true);
    // A children-only copy returns the target itself, not a copied node.
    EXPECT_EQ(target, Find(work, "T"));
    EXPECT_EQ(Outline(work), "A(B,C),T,C,B");

    // Within one tree, into the node's own subtree; no target: first place.
    data::CopyTo(persons, *persons.First(), Find(persons, "B"), data::AttachMode::AddChildLast,
                 false);
    // The copy holds A's subtree as it was before copying, so copying A under its own child adds
    // one A(B,C) and does not recurse into it.
    EXPECT_EQ(Outline(persons), "A(B(A(B,C)),C),D");
    data::CopyTo(persons, *Find(persons, "D"), nullptr, data::AttachMode::AddChildLast, false);
    // A null target places the copy of D first at top level.
    EXPECT_EQ(Outline(persons), "D,A(B(A(B,C)),C),D");
    // NoWhere attaches nothing and yields nullptr.
    EXPECT_EQ(data::CopyTo(persons, *Find(persons, "D"), nullptr, data::AttachMode::NoWhere, false),
              nullptr);
}

}  // namespace
