#pragma once

// Typing while a tree has the focus jumps to the first node whose name
// begins with the typed text.

#include <string_view>

#include "core/model/tree.h"

namespace data {

// Compares the typed text with the start of a node's Name (the shorter of
// the two lengths), folding Latin capitals A to Z only; 0 when they agree,
// else typed minus name at the first difference. Both are Windows-1251. A
// node without a record agrees with anything, and so does an empty Name
// (a folder's).
int IncrementalSearchCompare(const Node &node, std::string_view typed);

// The first node in depth-first order, collapsed or not, that agrees with
// the typed text; nullptr when none does.
Node *FindIncremental(const Tree &tree, std::string_view typed);

}  // namespace data
