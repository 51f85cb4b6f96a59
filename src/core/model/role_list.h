#pragma once

// The item list of a role combo: the role's default first, then the latest
// names chosen for the role, the latest first. Qt-free.

#include <string>
#include <vector>

namespace data {

// Moves or adds the name to position 1: its first entry is removed (the
// default too, if it is the name), a list of more than seven entries loses
// the entry at position 7, and the name goes in right after the first entry
// (first into a list left empty).
void UpdateRoleList(std::vector<std::string> &items, const std::string &name);

}  // namespace data
