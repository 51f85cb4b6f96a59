/*
 * Checks RecordText, a byte string held either on the heap or in an Arena. It compares and joins
 * with every string type, and copies and moves keep the text. A text placed in an arena can be
 * shrunk after writing and copied out so it outlives the arena. The last test shows the same for
 * person records taken out of a loaded tree.
 */
#include "core/model/record_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "core/format/tree_file.h"
#include "core/model/node_arena.h"
#include "core/model/tree.h"
#include "result_text.h"

namespace {

using data::Arena;
using data::RecordText;

// A text placed in an arena, as a tree file brings it in.
RecordText Placed(std::string_view text, Arena &arena) {
    RecordText placed;
    // Three bytes more than needed are reserved, and Finish gives the unused three back to the
    // arena.
    char *room = placed.Place(text.size() + 3, arena);
    text.copy(room, text.size());
    placed.Finish(text.size(), arena);
    return placed;
}

TEST(RecordText, HoldsTheBytesItIsGiven) {
    // The text holds a zero byte and a high byte, so size and View must go by the length and not
    // stop at the zero.
    const std::string bytes("a\0\xFF z", 5);
    const RecordText text(bytes);
    EXPECT_EQ(text.size(), 5u);
    EXPECT_EQ(text.View(), bytes);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text[1], '\0');
    EXPECT_EQ(static_cast<std::string>(text), bytes);
    EXPECT_TRUE(RecordText("").empty());
    EXPECT_TRUE(RecordText().empty());
    EXPECT_EQ(RecordText().View(), "");
}

TEST(RecordText, ComparesAndJoinsWithEveryKindOfText) {
    const RecordText text("III");
    EXPECT_EQ(text, "III");
    EXPECT_EQ(text, std::string("III"));
    EXPECT_EQ(text, std::string_view("III"));
    EXPECT_EQ(text, RecordText("III"));
    EXPECT_NE(text, "II");
    EXPECT_NE(text, RecordText());
    EXPECT_EQ(text + "##", "III##");
    EXPECT_EQ("##" + text, "##III");
    EXPECT_EQ(std::string("a") + text + std::string("b"), "aIIIb");
    EXPECT_EQ(text + text, "IIIIII");
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "III");
}

TEST(RecordText, CopiesAndMovesKeepTheText) {
    RecordText a("Иванов");
    RecordText b = a;
    EXPECT_EQ(b, a);
    b = "Петров";
    EXPECT_EQ(a, "Иванов");
    RecordText c = std::move(b);
    EXPECT_EQ(c, "Петров");
    EXPECT_TRUE(b.empty());  // a text of the heap is handed over
    c = a;
    EXPECT_EQ(c, "Иванов");
    c.clear();
    EXPECT_TRUE(c.empty());
}

TEST(RecordText, PlacedTextIsShrunkToWhatWasWritten) {
    Arena arena;
    RecordText first = Placed("abc", arena);
    RecordText second = Placed("de", arena);
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(second, "de");
    // The room given back lies between the two: nothing is left over.
    EXPECT_EQ(second.data(), first.data() + 3 + sizeof(std::uint32_t));
    RecordText none;
    none.Place(4, arena);
    none.Finish(0, arena);
    EXPECT_TRUE(none.empty());
    // Placing zero bytes gives no room and leaves the text empty.
    EXPECT_EQ(none.Place(0, arena), nullptr);
    EXPECT_TRUE(none.empty());
}

TEST(RecordText, TextsOutOfAnArenaOutliveIt) {
    RecordText copied;
    RecordText assigned;
    std::unique_ptr<RecordText> constructed;
    {
        Arena arena;
        RecordText placed = Placed("в арене", arena);
        // The copy and the move out of the arena text must each own their bytes. Since the move
        // leaves placed intact, it is moved a second time into constructed.
        copied = placed;
        assigned = std::move(placed);
        EXPECT_EQ(placed, "в арене");  // a move out of the arena copies
        constructed = std::make_unique<RecordText>(std::move(placed));
        EXPECT_EQ(placed, "в арене");
        std::memset(const_cast<char *>(placed.data()), 'x', placed.size());
    }
    // Read after the arena has gone (AddressSanitizer would see a stale read;
    // a text left pointing into it would read as overwritten).
    EXPECT_EQ(copied, "в арене");
    EXPECT_EQ(assigned, "в арене");
    EXPECT_EQ(*constructed, "в арене");
}

TEST(RecordText, RecordsTakenFromALoadedTreeOutliveIt) {
    std::string saved;
    {
        data::Tree tree(data::TreeKind::Persons);
        data::TPersonNodeData &r = tree.Add().Person();
        r.Name = "N";
        r.Info1 = "первая строка";
        r.Group = "IV";
        saved = data::SaveTree(tree);
    }
    data::TPersonNodeData copy;
    data::TPersonNodeData moved;
    std::unique_ptr<data::TPersonNodeData> taken;
    {
        // The records are copied and moved out of the loaded tree's first node and read after the
        // tree is gone.
        data::Tree loaded(data::TreeKind::Persons);
        ASSERT_EQ(support::ErrorOf(data::LoadTree(loaded, saved)), std::nullopt);
        copy = loaded.First()->Person();
        moved = std::move(loaded.First()->Person());
        // This moves again from a record already moved from, and the text is still expected.
        taken = std::make_unique<data::TPersonNodeData>(std::move(loaded.First()->Person()));
    }
    EXPECT_EQ(copy.Info1, "первая строка");
    EXPECT_EQ(moved.Info1, "первая строка");
    EXPECT_EQ(moved.Group, "IV");
    EXPECT_EQ(taken->Info1, "первая строка");
}

}  // namespace
