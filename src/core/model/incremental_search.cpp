/*
 * Finds the first tree node whose person or object name begins the way the typed text does.
 */
#include "core/model/incremental_search.h"

#include <algorithm>

namespace data {
namespace {

int FoldLatin(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Only ASCII capitals fold; other bytes compare as unsigned values, so Cyrillic capitals and
    // small letters differ.
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

std::string_view NameOf(const Node &node) {
    switch (node.Type()) {
        case RecordType::Person:
            return node.Person().Name;
        case RecordType::Object:
            return node.Object().Name;
        default:
            return {};
    }
}

}  // namespace

int IncrementalSearchCompare(const Node &node, std::string_view typed) {
    const std::string_view name = NameOf(node);
    // Only the shorter length is compared, so typing "Ivanov" also agrees with a name "Ivan".
    const std::size_t n = std::min(typed.size(), name.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int difference = FoldLatin(typed[i]) - FoldLatin(name[i]);
        if (difference != 0)
            return difference;
    }
    return 0;
}

Node *FindIncremental(const Tree &tree, std::string_view typed) {
    for (Node *node = tree.First(); node != nullptr; node = Tree::Next(*node)) {
        if (IncrementalSearchCompare(*node, typed) == 0)
            return node;
    }
    return nullptr;
}

}  // namespace data
