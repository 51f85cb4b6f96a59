/*
 * Checks the code page 1251 converters against the platform's own table (MultiByteToWideChar on
 * Windows, iconv elsewhere), then round trips of all 256 bytes through UTF-8 and UTF-16, known
 * text, and the rule that each unmappable character or malformed sequence becomes one question
 * mark.
 */
#include "core/text/cp1251.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <string>

#include "case_text.h"

namespace {

#ifdef _WIN32

// Windows' own code page 1251 is the independent reference.
std::string ReferenceUtf8(unsigned char byte) {
    const char in[1] = {static_cast<char>(byte)};
    wchar_t wide[2] = {};
    // With MB_ERR_INVALID_CHARS a byte the table cannot map gives 0 units, and the result is
    // empty.
    const int units = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, in, 1, wide, 2);
    char out[8] = {};
    const int size =
        units > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide, units, out, sizeof out, nullptr, nullptr)
                  : 0;
    return std::string(out, static_cast<std::size_t>(size > 0 ? size : 0));
}

#else

// glibc's own CP1251 table is the independent reference; empty for a byte
// that it leaves unassigned.
std::string ReferenceUtf8(unsigned char byte) {
    // A fresh converter per byte keeps no state between bytes; iconv returns (size_t)-1 for an
    // unassigned byte, and the reference is then empty.
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char *inPtr = in;
    char *outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1))
        return {};
    return std::string(out, outPtr);
}

#endif

TEST(Cp1251, EveryByteMatchesTheReferenceTable) {
    for (int b = 0; b < 256; ++b) {
        const std::string reference = ReferenceUtf8(static_cast<unsigned char>(b));
        const std::string ours = text::Cp1251ToUtf8(std::string(1, static_cast<char>(b)));
        // The platforms disagree on this one byte, so the converters' own result is fixed to
        // U+0098 on both.
        if (b == 0x98) {
            // Unassigned in Windows-1251: Windows maps it to U+0098, glibc to nothing.
#ifdef _WIN32
            EXPECT_EQ(reference, "\xC2\x98");
#else
            EXPECT_TRUE(reference.empty());
#endif
            EXPECT_EQ(ours, "\xC2\x98");
        } else {
            EXPECT_EQ(ours, reference) << "byte " << b;
        }
    }
}

TEST(Cp1251, EveryByteRoundTripsThroughUtf8AndUtf16) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(text::Utf8ToCp1251(text::Cp1251ToUtf8(all)), all);
    EXPECT_EQ(text::Utf16ToCp1251(text::Cp1251ToUtf16(all)), all);
    // All 256 bytes give exactly 256 units, so no byte maps outside a single UTF-16 unit.
    EXPECT_EQ(text::Cp1251ToUtf16(all).size(), 256u);
}

TEST(Cp1251, KnownCharacters) {
    EXPECT_EQ(text::Utf8ToCp1251("Наряд-допуск №"),
              "\xCD\xE0\xF0\xFF\xE4-\xE4\xEE\xEF\xF3\xF1\xEA \xB9");
    EXPECT_EQ(text::Utf8ToCp1251("ёЁ€"), "\xB8\xA8\x88");
    EXPECT_EQ(text::Cp1251ToUtf16("\xC0\xFF"), u"Ая");
}

TEST(Cp1251, UnmappableCharactersBecomeOneQuestionMarkEach) {
    struct Case {
        std::string utf8;
        std::string expected;
    };
    const Case cases[] = {
        {"a中b", "a?b"},                // CJK
        {"x\xF0\x9F\x98\x80y", "x?y"},  // emoji: four bytes, one character
        {"\xC3\xA9", "?"},              // é is not in 1251
        {"\xFF", "?"},                  // not a UTF-8 lead byte
        {"\xD0", "?"},                  // lead without continuation
        {"\xD0z", "?z"},                // lead followed by ASCII
        {"\xC0\x80", "?"},              // overlong NUL
        {"\xED\xA0\x80", "?"},          // encoded surrogate
        {"\x80", "?"},                  // stray continuation
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(text::Utf8ToCp1251(c.utf8), c.expected) << c.utf8;
    }

    EXPECT_EQ(text::Utf16ToCp1251(u"a\U0001F600b"), "a?b");
    // A lone high surrogate between letters and a lone low one alone each become one question
    // mark.
    const char16_t loneHigh[] = {u'a', 0xD83D, u'b', 0};
    EXPECT_EQ(text::Utf16ToCp1251(loneHigh), "a?b");
    const char16_t loneLow[] = {0xDE00, 0};
    EXPECT_EQ(text::Utf16ToCp1251(loneLow), "?");
    EXPECT_EQ(text::Utf16ToCp1251(u"\u00E9\u4E2D"), "??");
}

}  // namespace
