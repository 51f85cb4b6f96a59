/*
 * Checks the memory arenas. Arena hands out aligned pieces from blocks until Release frees them
 * all. NodeArena keeps slots, hands a given-back slot out again, and returns its blocks when the
 * last slot comes back. The last two tests go through Tree to show that a node made by a tree
 * outlives it, and that reloading or clearing a tree keeps no memory from before.
 */
#include "core/model/node_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/format/tree_file.h"
#include "core/model/tree.h"
#include "result_text.h"
#include "tree_builder.h"

namespace {

using data::Arena;
using data::NodeArena;

TEST(Arena, PiecesAreAlignedAndDoNotOverlap) {
    Arena arena;
    std::vector<std::pair<char *, std::size_t>> pieces;
    // Sizes cycle from 1 to 37 bytes and alignments through 1, 2, 4 and 8. Each piece is filled
    // with its own index, so any overlap shows up as a wrong byte in the check below.
    for (std::size_t i = 0; i < 2000; ++i) {
        const std::size_t size = 1 + i % 37;
        const std::size_t align = std::size_t{1} << (i % 4);
        char *piece = static_cast<char *>(arena.Allocate(size, align));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece) % align, 0u);
        std::fill(piece, piece + size, static_cast<char>(i));
        pieces.emplace_back(piece, size);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t k = 0; k < pieces[i].second; ++k)
            ASSERT_EQ(pieces[i].first[k], static_cast<char>(i)) << "piece " << i;
    }
    const std::size_t held = arena.Bytes();
    EXPECT_GT(held, 0u);
    // A piece larger than any block gets one of its own.
    char *large = static_cast<char *>(arena.Allocate(3 << 20));
    large[(3 << 20) - 1] = 'x';
    EXPECT_GE(arena.Bytes(), held + (3u << 20));
    arena.Release();
    EXPECT_EQ(arena.Bytes(), 0u);
}

TEST(NodeArena, FreedSlotsAreUsedAgainAndTheLastNodeGivesBackTheBlocks) {
    // A given-back slot is the next one taken, and once both slots are back Bytes drops to 0.
    NodeArena *arena = NodeArena::Make(48, 8);
    void *a = arena->TakeSlot();
    void *b = arena->TakeSlot();
    EXPECT_NE(a, b);
    EXPECT_GT(arena->Bytes(), 0u);
    arena->GiveBackSlot(a);
    EXPECT_EQ(arena->TakeSlot(), a);
    arena->GiveBackSlot(a);
    arena->GiveBackSlot(b);
    EXPECT_EQ(arena->Bytes(), 0u);
    arena->Drop();
}

TEST(NodeArena, ADetachedNodeKeepsItsMemoryAfterItsTree) {
    std::unique_ptr<data::Node> detached;
    {
        data::Tree tree(data::TreeKind::Persons);
        data_test::Build(tree, "A(B),C");
        // The node comes from the tree but must stay readable after the tree is destroyed at the
        // end of this block.
        detached = tree.MakeNode();
        detached->Person().Name = "still here";
    }
    // Under AddressSanitizer a node in freed memory would fail here.
    EXPECT_EQ(detached->Person().Name, "still here");
    detached.reset();
}

TEST(NodeArena, ReloadsAndEmptiedTreesGiveTheirMemoryBack) {
    data::Tree source(data::TreeKind::Objects);
    data_test::Build(source, "A(B,C(D)),E");
    // Each of the five nodes gets a 300-byte text, so one load must hold more than 1500 bytes in
    // the arena.
    for (data::Node *n = source.First(); n != nullptr; n = data::Tree::Next(*n))
        n->Object().Measures = std::string(300, 'm');
    const std::string saved = data::SaveTree(source);

    data::Tree tree(data::TreeKind::Objects);
    ASSERT_EQ(support::ErrorOf(data::LoadTree(tree, saved)), std::nullopt);
    const std::size_t once = tree.ArenaBytes();
    EXPECT_GT(once, 5u * 300);
    // Twenty more loads of the same text must end with exactly the byte count of one load.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(support::ErrorOf(data::LoadTree(tree, saved)), std::nullopt);
    EXPECT_EQ(tree.ArenaBytes(), once) << "a reload keeps nothing of the tree it replaces";
    EXPECT_EQ(tree.First()->Object().Measures, std::string(300, 'm'));
    tree.Clear();
    EXPECT_EQ(tree.ArenaBytes(), 0u);
}

}  // namespace
