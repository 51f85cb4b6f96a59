#pragma once

// What must hold for any clipboard text pasted into the measures table;
// shared by the fuzz target and the regression test of the inputs it found.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/measures_rows.h"

namespace fuzz_check {

// The lines of text the way a reader of the clipboard counts them: CR LF,
// a lone CR and a lone LF each end a line, and a last line end adds none.
inline std::size_t LineCount(std::string_view text) {
    std::size_t lines = 0;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            ++lines;
            open = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            open = true;
        }
    }
    return lines + (open ? 1 : 0);
}

// Returns what went wrong, or an empty text.
inline std::string CheckTableText(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const data::CellBlock block = data::SplitTableText(text);
    if (block.size() != LineCount(text))
        return "not one row per line";
    std::size_t kept = 0;
    for (const std::vector<std::string> &row : block) {
        if (row.empty())
            return "a row without a cell";
        kept += row.size() - 1;  // the TABs
        for (const std::string &cell : row) {
            if (cell.find_first_of("\t\r\n\"") != std::string::npos)
                return "a cell holds a TAB, a line end or a double quote";
            kept += cell.size();
        }
    }
    std::size_t expected = 0;
    for (char c : text)
        expected += c == '\r' || c == '\n' ? 0 : 1;
    if (kept != expected)
        return "characters lost or added";
    // What the table copies back reads as the same cells.
    if (data::SplitTableText(data::CellBlockText(block)) != block)
        return "the copied block reads back otherwise";
    return {};
}

}  // namespace fuzz_check
