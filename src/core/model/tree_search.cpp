/*
 * Finds the next node whose record name or folder name contains a pattern, walking the tree in
 * depth-first order. SearchNext keeps its place between calls in TreeSearchPlace, which remembers
 * the last hit by serial, pointer, absolute index and tree edition. SearchProgress holds the hit
 * indices that make each call move past the previous hit. SearchPos matches byte by byte, and
 * Matches folds case for each byte.
 */
#include "core/model/tree_search.h"

#include "core/model/records.h"

namespace data {
namespace {

// Compares pattern byte p with text byte t; without case sensitivity a capital matches the byte 32
// above it and a small letter the byte 32 below it, so 0x41 matches 0x61.
bool Matches(unsigned char p, unsigned char t, bool caseSensitive) {
    if (p == t)
        return true;
    if (caseSensitive)
        return false;
    const bool latinOrRussianCapital = (p >= 0x41 && p <= 0x5A) || (p >= 0xC0 && p <= 0xDF);
    const bool latinOrRussianSmall = (p >= 0x61 && p <= 0x7A) || (p >= 0xE0);
    if (latinOrRussianCapital && t == p + 32)
        return true;
    if (latinOrRussianSmall && t == p - 32)
        return true;
    return (p == 0xA8 && t == 0xB8) || (p == 0xB8 && t == 0xA8);  // Ё and ё
}

void Remember(const Tree &tree, TreeSearchPlace &place, const Node &node, std::size_t index) {
    place.Remembered = node.Serial();
    place.RememberedNode = &node;
    place.RememberedIndex = index;
    place.RememberedEdition = tree.Edition();
}

// The last hit if it is still in the tree, its index in place. While the
// tree has not changed since it was found, that takes no walk.
const Node *FindAgain(const Tree &tree, TreeSearchPlace &place) {
    if (place.Remembered == 0)
        return nullptr;
    // While the edition is unchanged no node was added, moved or removed, so the stored pointer
    // and index still hold.
    if (place.RememberedEdition == tree.Edition())
        return place.RememberedNode;
    const Node *node = tree.FindSerial(place.Remembered);
    if (node == nullptr) {
        place = {place.Position};  // gone for good: no later node takes its serial
        return nullptr;
    }
    Remember(tree, place, *node, tree.AbsoluteIndex(*node));
    return node;
}

}  // namespace

// Returns the 1-based position of the first match, or 0 for no match, an empty pattern or a
// pattern longer than the text; for text abc and pattern bc the match is at i = 1, so 2 is
// returned.
std::size_t SearchPos(std::string_view text, std::string_view pattern, bool caseSensitive) {
    if (pattern.empty() || pattern.size() > text.size())
        return 0;
    for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < pattern.size() &&
               Matches(static_cast<unsigned char>(pattern[k]),
                       static_cast<unsigned char>(text[i + k]), caseSensitive)) {
            ++k;
        }
        if (k == pattern.size())
            return i + 1;
    }
    return 0;
}

std::optional<std::string_view> SearchableText(const Node &node) {
    switch (node.Type()) {
        case RecordType::Person: {
            const TPersonNodeData &r = node.Person();
            if (r.Kind == nkFolder || r.Kind == nkFolderOpen)
                return r.FolderName;
            if (r.Kind == nkPerson)
                return r.Name;
            return std::nullopt;
        }
        case RecordType::Object: {
            const TObjectNodeData &r = node.Object();
            if (IsObjectFolderKind(r.Kind))
                return r.FolderName;
            if (r.Kind == nkObject)
                return r.Name;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

const Node *SearchNext(const Tree &tree, TreeSearchPlace &place, SearchProgress &progress,
                       std::string_view pattern, bool caseSensitive) {
    if (progress.SearchChanged) {
        progress.SearchChanged = false;
        place.Position = 0;
        progress.LastHitIndex = -1;
        progress.HitIndex = 0;
    }
    // The empty tree is tested first because Count() - 1 would wrap around for it.
    if (tree.Empty() || place.Position > tree.Count() - 1)
        place.Position = 0;

    // The walk resumes after the last hit while that node is still there.
    const Node *remembered = FindAgain(tree, place);
    const bool resume = place.Position > 0 && remembered != nullptr;
    if (!resume)
        place.Position = 0;
    const Node *node = resume ? Tree::Next(*remembered) : tree.First();
    long index = resume ? static_cast<long>(place.RememberedIndex) + 1 : 0;

    for (std::size_t k = place.Position; k < tree.Count() && node != nullptr;
         ++k, node = Tree::Next(*node), ++index) {
        const std::optional<std::string_view> text = SearchableText(*node);
        // Only hits past LastHitIndex count, so the last hit is not found again.
        if (text && index > progress.LastHitIndex && SearchPos(*text, pattern, caseSensitive) > 0) {
            place.Position = k;
            Remember(tree, place, *node, static_cast<std::size_t>(index));
            remembered = node;
            progress.HitIndex = index;
            break;
        }
    }
    // Without a new hit HitIndex stays at LastHitIndex (say 4 and 4), so the next call starts over
    // from the first node with LastHitIndex -1.
    if (progress.HitIndex == progress.LastHitIndex)
        progress.SearchChanged = true;
    progress.LastHitIndex = progress.HitIndex;
    return remembered;
}

}  // namespace data
