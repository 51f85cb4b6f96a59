#pragma once

// A text split into its lines, as text files, lists and pasted tables have
// them.

#include <string_view>
#include <vector>

namespace text {

// CR LF, a lone LF and a lone CR each end a line; a last break adds no empty
// line after it, and an empty text has no lines. The views point into text.
std::vector<std::string_view> SplitLines(std::string_view text);

// The first line of text, as SplitLines ends it, taken off text with its
// line break; the text must not be empty. For reading a large text line by
// line without a list of all its lines.
std::string_view TakeLine(std::string_view &text);

}  // namespace text
