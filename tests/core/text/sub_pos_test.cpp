/*
 * Checks SubPos, the 1-based byte position of the first match, 0 for none or an empty pattern; in
 * A#B##C## the first ## starts at byte index 3, so the result is 4.
 */
#include "core/text/sub_pos.h"

#include <gtest/gtest.h>

#include "case_text.h"

namespace {

TEST(SubPos, FirstOccurrenceCountedFromOne) {
    struct Case {
        std::string_view s, sub;
        std::size_t position;
    };
    const Case cases[] = {
        {"A##III", "##", 2}, {"##", "##", 1}, {"A#B##C##", "##", 4}, {"ABC", "", 0}, {"#", "##", 0},
        {"ABC", "D", 0},     {"", "##", 0},   {"\xC8##", "##", 2},  // bytes, not characters
        {"abc", "ABC", 0},                                          // case counts
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(text::SubPos(c.s, c.sub), c.position) << c.s << " / " << c.sub;
    }
}

}  // namespace
