#include "core/text/lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SplitLines, EachBreakEndsOneLine) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},      // CR LF
        {"a\rb", {"a", "b"}},        // lone CR
        {"a\nb", {"a", "b"}},        // lone LF
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
        {"a\r\n", {"a"}},            // a last break adds no line
        {"a\r", {"a"}},
        {"a\n\n", {"a", ""}},  // only the last one
        {"\r\n", {""}},
        {"\r\r\n\n", {"", "", ""}},
        {"a\tb\r\n\r\nc", {"a\tb", "", "c"}},                          // empty line in the middle
        {std::string_view("a\0b", 3), {std::string_view("a\0b", 3)}},  // a zero is a byte
    };
    for (const Case &c : cases)
        EXPECT_EQ(text::SplitLines(c.text), c.lines) << testing::PrintToString(std::string(c.text));
}

}  // namespace
