// The bulk conversions against a character-by-character reference, in every
// position of the blocks they go by, and the pairs of surrogates across the
// edges of blocks and of buffers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "case_text.h"
#include "core/text/cp1251.h"

namespace {

// The byte of a character by the byte-to-character table (which
// Cp1251.EveryByteMatchesTheReferenceTable checks against the system's).
char ReferenceByte(char16_t unit) {
    // The map is built once from CodePointOf over all 256 bytes; a unit no byte reaches maps to
    // '?', the converters' substitute for an unmappable character.
    static const std::map<char16_t, char> bytes = [] {
        std::map<char16_t, char> map;
        for (int b = 0; b < 256; ++b)
            map[static_cast<char16_t>(text::CodePointOf(static_cast<unsigned char>(b)))] =
                static_cast<char>(b);
        return map;
    }();
    const auto it = bytes.find(unit);
    return it != bytes.end() ? it->second : '?';
}

// Low byte then high byte of each unit, the layout the Le forms read.
std::string LittleEndian(const std::u16string &units) {
    std::string bytes;
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Converts by every bulk form and checks that they agree; returns the text.
std::string AllForms(const std::u16string &units) {
    // Each output is sized one byte per unit and trimmed to the returned length, since a surrogate
    // pair yields one byte for two units.
    std::string direct(units.size(), '\0');
    direct.resize(text::Utf16ToCp1251(units.data(), units.size(), direct.data()));
    const std::string le = LittleEndian(units);
    std::string fromLe(units.size(), '\0');
    fromLe.resize(text::Utf16LeToCp1251(le.data(), units.size(), fromLe.data()));
    // The append forms start from "<" to show they keep what the string held.
    std::string appended = "<";
    text::AppendCp1251(units.data(), units.size(), appended);
    std::string appendedLe = "<";
    text::AppendCp1251FromUtf16Le(le.data(), units.size(), appendedLe);
    EXPECT_EQ(fromLe, direct);
    EXPECT_EQ(appended, "<" + direct);
    EXPECT_EQ(appendedLe, "<" + direct);
    EXPECT_EQ(text::Utf16ToCp1251(units), direct);
    return direct;
}

TEST(Cp1251Bulk, EveryCharacterInEveryPlaceOfABlock) {
    // Each character of the Basic Multilingual Plane but the surrogates,
    // among basic Cyrillic letters, at the start, middle and end of a
    // short tail, a block, two blocks and more: it alone decides how its
    // block goes.
    struct Layout {
        std::size_t length, at;
    };
    const Layout layouts[] = {{1, 0},  {5, 0},  {5, 4},   {8, 0},   {8, 3},   {8, 7},
                              {16, 0}, {16, 9}, {16, 15}, {24, 17}, {24, 23}, {13, 12}};
    // 65536 code points less the 2048 surrogates, in 12 layouts, make 761856 texts, each converted
    // five ways; ASSERT stops at the first mismatch so one wrong character does not flood the
    // output.
    for (char32_t cp = 0; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        for (const Layout &layout : layouts) {
            std::u16string units(layout.length, u'ж');
            units[layout.at] = static_cast<char16_t>(cp);
            // The filler ж is byte \xE6 here, so only the tested position may differ.
            std::string expected(layout.length, '\xE6');
            expected[layout.at] = ReferenceByte(static_cast<char16_t>(cp));
            ASSERT_EQ(AllForms(units), expected)
                << "U+" << std::hex << static_cast<unsigned>(cp) << " at " << std::dec << layout.at
                << " of " << layout.length;
        }
    }
}

TEST(Cp1251Bulk, PairsOfSurrogatesAreOneQuestionMark) {
    const std::u16string cyrillic(20, u'ж');
    const std::string zh(20, '\xE6');
    struct Case {
        const char *what;
        std::u16string units;
        std::string expected;
    };
    const std::u16string pair = u"\xD83D\xDE00";
    // In the two-high case the first high unit has no low partner and becomes ? alone, while the
    // second pairs with the low one, giving two bytes.
    const Case cases[] = {
        {"a pair", pair, "?"},
        {"a high one alone",
         u"\xD83D"
         "a",
         "?a"},
        {"a low one alone", u"a\xDE00", "a?"},
        {"two high, one low", u"\xD83D\xD83D\xDE00", "??"},
        {"a high one last", u"ab\xD83D", "ab?"},
        {"a pair across a block's edge", cyrillic.substr(0, 7) + pair + cyrillic,
         zh.substr(0, 7) + "?" + zh},
        {"a pair at a block's end", cyrillic.substr(0, 6) + pair + cyrillic,
         zh.substr(0, 6) + "?" + zh},
        {"a pair across a buffer's edge", std::u16string(511, u'a') + pair + u"b",
         std::string(511, 'a') + "?b"},
        {"a pair across a second buffer", std::u16string(1023, u'ж') + pair + u"bb",
         std::string(1023, '\xE6') + "?bb"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(AllForms(c.units), c.expected) << c.what;
    }
}

TEST(Cp1251Bulk, EveryByteInEveryPlaceOfABlock) {
    // Offsets 0 to 8 shift the run by one byte each, and each byte is followed by three more, so
    // every byte value meets every alignment; the run is 1024 bytes plus the offset.
    for (std::size_t offset = 0; offset < 9; ++offset) {
        std::string bytes(offset, '\xE6');  // ж
        for (int b = 0; b < 256; ++b) {
            bytes += static_cast<char>(b);
            bytes += "a\xC0\xFF";  // a, А, я
        }
        std::u16string expected;
        for (char c : bytes)
            expected += static_cast<char16_t>(text::CodePointOf(static_cast<unsigned char>(c)));

        std::u16string units(bytes.size(), u'\0');
        text::Cp1251ToUtf16(bytes.data(), bytes.size(), units.data());
        EXPECT_EQ(units, expected) << "offset " << offset;
        EXPECT_EQ(text::Cp1251ToUtf16(bytes), expected);

        std::string le(2 * bytes.size(), '\0');
        text::Cp1251ToUtf16Le(bytes.data(), bytes.size(), le.data());
        EXPECT_EQ(le, LittleEndian(expected)) << "offset " << offset;
        std::string appended = "<";
        text::AppendUtf16Le(bytes, appended);
        EXPECT_EQ(appended, "<" + LittleEndian(expected));

        // The units hold the decoded bytes, so converting them back must give every byte again.
        EXPECT_EQ(AllForms(units), bytes) << "every byte comes back";
    }
}

TEST(Cp1251Bulk, EmptyAndShortTexts) {
    EXPECT_EQ(AllForms(u""), "");
    EXPECT_EQ(text::Cp1251ToUtf16(""), u"");
    std::string appended;
    text::AppendUtf16Le("", appended);
    EXPECT_EQ(appended, "");
    for (std::size_t n = 1; n < 20; ++n) {
        // Prefixes of 1 to 19 units mix Cyrillic, the numero sign, Latin, guillemets, ё, an em
        // dash and Ж, each checked against ReferenceByte.
        const std::u16string units = std::u16string(u"Ивано\u2116 IV «x» ё—ЖЖЖЖ").substr(0, n);
        std::string expected;
        for (char16_t unit : units)
            expected += ReferenceByte(unit);
        EXPECT_EQ(AllForms(units), expected) << n;
    }
}

}  // namespace
