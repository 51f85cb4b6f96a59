/*
 * Converts between Windows-1251 and UTF-8 one character at a time, through the shared byte table
 * one way and through DecodeUtf8 and the page tables the other.
 */
#include "core/text/cp1251.h"

#include "core/text/cp1251_tables.h"

#include "core/text/utf8.h"

namespace text {
namespace {

constexpr char32_t kReplacement = U'?';

}  // namespace

char32_t CodePointOf(unsigned char byte) {
    return cp1251::kUnicodeOf[byte];
}

char ByteOf(char32_t cp) {
    // The page tables cover only U+0000..U+FFFF, and kMalformedUtf8 lies above that range too, so
    // it becomes '?'.
    return cp <= 0xFFFF ? cp1251::ByteOfUnit(static_cast<char16_t>(cp))
                        : static_cast<char>(kReplacement);
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += ByteOf(DecodeUtf8(utf8, i));  // a malformed sequence gives "?"
    return out;
}

}  // namespace text
