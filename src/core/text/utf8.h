#pragma once

// UTF-8 encoding and decoding, and valid UTF-8 for texts the program only
// shows (file names in messages), whatever bytes they came from.

#include <string>
#include <string_view>

namespace text {

// What DecodeUtf8 gives for a malformed sequence.
inline constexpr char32_t kMalformedUtf8 = 0xFFFFFFFF;

// Decodes one UTF-8 sequence at s[i], advancing i; a malformed sequence
// (bad lead, missing or bad continuation, overlong form, surrogate, beyond
// U+10FFFF) gives kMalformedUtf8 and consumes its lead byte and the valid
// continuation bytes that follow it.
char32_t DecodeUtf8(std::string_view s, std::size_t &i);

// Appends the UTF-8 form of a code point up to U+10FFFF.
void AppendUtf8(std::string &out, char32_t codePoint);

// The bytes as valid UTF-8: every malformed sequence becomes U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace text
