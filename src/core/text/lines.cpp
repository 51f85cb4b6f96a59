/*
 * Splits text into lines by peeling them off the front of a view one at a time, and the views
 * point into the caller's text.
 */
#include "core/text/lines.h"

namespace text {

std::string_view TakeLine(std::string_view &text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        const std::string_view line = text;
        text = {};
        return line;
    }
    const std::string_view line = text.substr(0, end);
    // Only a CR directly followed by LF is one break, so "a\r\rb" gives "a", "", "b".
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
    return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty())
        lines.push_back(TakeLine(text));
    return lines;
}

}  // namespace text
