#pragma once

// The brigade table's rules for the commands that add, send and remove
// members. Qt-free; texts are Windows-1251.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/model/brigade_record.h"

namespace data {

// Walks the rows from 1 down to the first one without a name (or to row 29)
// and returns that free row. Each row whose name is the given one goes to
// onMatch first; when onMatch says no, the walk ends and returns 0.
int ScanBrigade(const BrigadeTable &members, std::string_view name,
                const std::function<bool(int row)> &onMatch);

// The additional information from the person editor: the ticked lines in
// order, joined by ", ".
std::string TickedInfo(const std::array<bool, 5> &ticked, const std::array<std::string, 5> &lines);

// The производитель's text: the name, with " - " and the information when
// there is any.
std::string ProducerText(std::string_view name, std::string_view info);

// Whether the person editor's name may go into the brigade or a role: not
// the untouched "Фамилия И.О." and longer than five characters.
bool UsableEditorName(std::string_view name);

// Empties row k and moves the rows below it up one; row 29 ends empty.
// A row outside 1 to 29 changes nothing.
void RemoveMember(BrigadeTable &members, int k);

}  // namespace data
