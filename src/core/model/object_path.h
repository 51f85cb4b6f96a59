#pragma once

#include <string>

#include "core/model/tree.h"

namespace data {

inline constexpr std::string_view kPathSeparator = "; ";

// The names of the node's folders of kind 8 or 9 (itself included),
// outermost first, each followed by "; ", then the node's name when it is an
// object. Empty for no node.
std::string BuildObjectPath(const Node *node);

}  // namespace data
