#pragma once

// "текст"_cp: a Windows-1251 string_view made from a UTF-8 literal at compile
// time, for the generator's fixed texts. Only ASCII, the Russian alphabet and
// "№" are accepted; anything else does not compile.

#include <array>
#include <cstddef>
#include <string_view>

namespace generator {
namespace detail {

template <std::size_t N>
struct Utf8Literal {
    char bytes[N] = {};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = text[i];
    }
};

// Decodes the UTF-8 character at text[i], advancing i.
consteval char32_t NextCodePoint(const char *text, std::size_t &i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int continuation = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2, cp = lead & 0x0F;
    } else {
        throw "unsupported UTF-8 sequence";
    }
    for (int k = 0; k < continuation; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return cp;
}

consteval char ByteOf(char32_t cp) {
    if (cp < 0x80)
        return static_cast<char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F)
        return static_cast<char>(0xC0 + (cp - 0x0410));
    if (cp == 0x0401)
        return static_cast<char>(0xA8);  // Ё
    if (cp == 0x0451)
        return static_cast<char>(0xB8);  // ё
    if (cp == 0x2116)
        return static_cast<char>(0xB9);  // №
    throw "character without a Windows-1251 byte in a fixed text";
}

template <Utf8Literal S>
consteval std::size_t Cp1251Length() {
    std::size_t count = 0;
    for (std::size_t i = 0; S.bytes[i] != 0; ++count)
        NextCodePoint(S.bytes, i);
    return count;
}

template <Utf8Literal S>
consteval auto ToCp1251() {
    std::array<char, Cp1251Length<S>() + 1> out{};
    std::size_t i = 0;
    for (std::size_t k = 0; S.bytes[i] != 0; ++k)
        out[k] = ByteOf(NextCodePoint(S.bytes, i));
    return out;
}

template <Utf8Literal S>
inline constexpr auto kCp1251 = ToCp1251<S>();

}  // namespace detail

template <detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
    return {detail::kCp1251<S>.data(), detail::kCp1251<S>.size() - 1};
}

}  // namespace generator
