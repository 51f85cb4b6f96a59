#pragma once

// Windows-1251 <-> Unicode. Inside the program every text is a std::string of
// Windows-1251 bytes; these functions are the only way in and out.
//
// Every byte has a Unicode character (the unassigned 0x98 maps to U+0098, as
// Windows does), so byte -> Unicode -> byte gives back every byte. A
// character that Windows-1251 cannot hold becomes "?"; so does a malformed
// UTF-8 sequence or a lone UTF-16 surrogate.

#include <string>
#include <string_view>

namespace text {

// The Unicode code point of one Windows-1251 byte.
char32_t CodePointOf(unsigned char byte);

// The Windows-1251 byte of a code point, or '?' when there is none.
char ByteOf(char32_t codePoint);

std::string Cp1251ToUtf8(std::string_view cp1251);
std::string Utf8ToCp1251(std::string_view utf8);

std::u16string Cp1251ToUtf16(std::string_view cp1251);
std::string Utf16ToCp1251(std::u16string_view utf16);

}  // namespace text
