#pragma once

// The columns of each tree as the window sets them up.

#include <string>
#include <vector>

#include "core/model/tree.h"

namespace data {

struct Column {
    std::string caption;  // header text (UTF-8); empty for the hidden trees
    int width;            // pixels
    bool centred;
};

std::vector<Column> ColumnsOf(TreeKind kind);

// The header background of the shown trees, RGB.
inline constexpr unsigned kHeaderColour = 0xE0E0E0;

}  // namespace data
