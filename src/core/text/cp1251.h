#pragma once

// Windows-1251 <-> Unicode. Inside the program every text is a std::string of
// Windows-1251 bytes; these functions are the only way in and out.
//
// Every byte has a Unicode character (the unassigned 0x98 maps to U+0098, as
// Windows does), so byte -> Unicode -> byte gives back every byte. A
// character that Windows-1251 cannot hold becomes "?"; so does a malformed
// UTF-8 sequence or a lone UTF-16 surrogate.

#include <cstddef>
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

// Appending to a text: UTF-16 (in the machine's order, or UTF-16LE bytes)
// as Windows-1251, and Windows-1251 as UTF-16LE bytes.
void AppendCp1251(const char16_t *utf16, std::size_t units, std::string &out);
void AppendCp1251FromUtf16Le(const char *utf16le, std::size_t units, std::string &out);
void AppendUtf16Le(std::string_view cp1251, std::string &out);

// The same into room that the caller gives, which nothing fills first:
// Windows-1251 gives at most one byte per UTF-16 unit (the count written is
// returned), a byte gives one unit. UTF-16LE is the form of the tree files,
// two bytes per unit, low byte first.
std::size_t Utf16ToCp1251(const char16_t *utf16, std::size_t units, char *out);
std::size_t Utf16LeToCp1251(const char *utf16le, std::size_t units, char *out);
void Cp1251ToUtf16(const char *cp1251, std::size_t size, char16_t *out);
void Cp1251ToUtf16Le(const char *cp1251, std::size_t size, char *out);

}  // namespace text
