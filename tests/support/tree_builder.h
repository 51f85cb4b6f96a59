#pragma once

// Builds small trees from outlines such as "A(B,C*),D+" and prints them back
// the same way: a name is the node's Name (objects and persons) or Spare0
// (state); "*" marks a selected node, "+" an expanded one.

#include <string>
#include <string_view>

#include "core/model/tree.h"

namespace data_test {

void Build(data::Tree &tree, std::string_view outline);
// Names only, or names with their state marks.
std::string Outline(const data::Tree &tree, bool withStates = false);
// The node of that name, or nullptr.
data::Node *Find(const data::Tree &tree, std::string_view name);
std::string NameOf(const data::Node &node);

}  // namespace data_test
