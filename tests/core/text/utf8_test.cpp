#include "core/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "case_text.h"

namespace {

constexpr const char *kReplacement = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, ValidTextStaysAsItIs) {
    for (const char *text : {"", "base/ol.bdl", "Наряды/Нaряд-дoпуcк.rtf", "\xF0\x9F\x94\x8C"})
        EXPECT_EQ(text::ValidUtf8(text), text) << text;
}

// Bytes that Linux allows in a file name but that are no UTF-8.
TEST(Utf8, EveryMalformedSequenceBecomesOneReplacementCharacter) {
    struct Case {
        const char *bytes;
        std::string shown;
    };
    const std::string r = kReplacement;
    const Case cases[] = {
        {"\xFF", r},
        {"a\xC0\xFF"
         "b",
         "a" + r + r + "b"},  // a bad lead byte each
        {"\xD0", r},          // cut off at the end
        {"\xD0"
         "A",
         r + "A"},                // a lead byte without its continuation
        {"\xC0\xAF", r},          // an overlong "/"
        {"\xED\xA0\x80", r},      // a surrogate
        {"\xF4\x90\x80\x80", r},  // beyond U+10FFFF
        {"\x80\x80", r + r},      // continuation bytes alone
        {"\xE2\x82"
         "x\xD0\x9D",
         r + "x\xD0\x9D"},  // valid text after a cut sequence
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        const std::string shown = text::ValidUtf8(c.bytes);
        EXPECT_EQ(shown, c.shown) << c.bytes;
        EXPECT_EQ(text::ValidUtf8(shown), shown) << "the result is valid UTF-8";
    }
}

TEST(Utf8, Utf16PairsAndLoneSurrogates) {
    const std::string r = kReplacement;
    EXPECT_EQ(text::Utf16ToUtf8(u"Наряд"), "Наряд");
    EXPECT_EQ(text::Utf16ToUtf8(u"\U0001F50C"), "\xF0\x9F\x94\x8C");
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0};
    EXPECT_EQ(text::Utf16ToUtf8(lone), "a" + r + "b" + r);
    const char16_t reversed[] = {0xDC00, 0xD800, 0};
    EXPECT_EQ(text::Utf16ToUtf8(reversed), r + r);
}

}  // namespace
