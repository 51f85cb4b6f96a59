#pragma once

// Finding nodes by a piece of their name: one search shows the next node
// after the last hit whose name contains the pattern, in tree order, then
// the last hit once more, then starts over.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/model/tree.h"

namespace data {

// 1-based position of the first occurrence of pattern in text, 0 when there
// is none or the pattern is empty. Without case sensitivity Latin A-Z and
// Russian А-Я (with Ё) match their small letters; nothing else is folded.
std::size_t SearchPos(std::string_view text, std::string_view pattern, bool caseSensitive);

// The text a search looks at: a folder's name or a person's or object's
// name; nothing for a saved brigade or another kind.
std::optional<std::string_view> SearchableText(const Node &node);

// Where one tree's searches stand.
struct TreeSearchPlace {
    std::size_t Position = 0;  // walk position of the last hit
    // The last hit by its serial, which a later node never takes over;
    // 0 for none. The node may have been deleted since.
    std::uint64_t Remembered = 0;
    // The last hit as it was found again last, with its absolute index, and
    // the tree's edition then: while the edition stays, the node is there.
    const Node *RememberedNode = nullptr;
    std::size_t RememberedIndex = 0;
    std::uint64_t RememberedEdition = 0;
};

// What both trees' searches share.
struct SearchProgress {
    bool SearchChanged = false;  // the next search starts from the top
    long LastHitIndex = 0;       // absolute index of the hit shown last
    long HitIndex = 0;
};

// Runs one search and returns the node to show (the new hit, or the last
// one again), or nullptr when there is none in the tree.
const Node *SearchNext(const Tree &tree, TreeSearchPlace &place, SearchProgress &progress,
                       std::string_view pattern, bool caseSensitive);

}  // namespace data
