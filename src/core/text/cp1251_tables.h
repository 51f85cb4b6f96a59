#pragma once

// The tables of Windows-1251, shared by the conversions of this folder.

#include <array>
#include <cstddef>
#include <cstdint>

namespace text::cp1251 {

// Bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
inline constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// The character of every byte.
inline constexpr std::array<char16_t, 256> kUnicodeOf = [] {
    std::array<char16_t, 256> table{};
    for (unsigned byte = 0; byte < 0x80; ++byte)
        table[byte] = static_cast<char16_t>(byte);
    for (unsigned byte = 0x80; byte < 0xC0; ++byte)
        table[byte] = kHighHalf[byte - 0x80];
    for (unsigned byte = 0xC0; byte < 0x100; ++byte)
        table[byte] = static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return table;
}();

// The byte of every character of the Basic Multilingual Plane, in pages of
// 256 characters: the page of a character's high byte gives the byte for
// its low byte, "?" where there is none. Page 0 holds only "?", for the
// characters of the pages that 1251 does not reach.
struct BytePages {
    std::array<std::uint8_t, 256> pageOf{};
    std::array<std::array<char, 256>, 5> page{};
};

inline constexpr BytePages kBytePages = [] {
    BytePages pages;
    for (auto &page : pages.page)
        page.fill('?');
    std::size_t used = 1;
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        const char16_t unit = kUnicodeOf[byte];
        std::uint8_t &page = pages.pageOf[unit >> 8];
        if (page == 0)
            page = static_cast<std::uint8_t>(used++);
        // at() makes a page beyond the table's an error of the compilation.
        pages.page.at(page)[unit & 0xFF] = static_cast<char>(byte);
    }
    return pages;
}();

inline char ByteOfUnit(char16_t unit) {
    return kBytePages.page[kBytePages.pageOf[unit >> 8]][unit & 0xFF];
}

}  // namespace text::cp1251
