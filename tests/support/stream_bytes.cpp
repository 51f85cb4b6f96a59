/*
 * Builds tree-file bytes by hand from little-endian 32-bit numbers. A text is a tag, its UTF-16
 * unit count and the units; a block is a type and a byte size before its content; a file is a
 * signature, a node count and the node blocks.
 */
#include "stream_bytes.h"

#include "core/text/cp1251.h"

namespace data_test {

std::string Le32(std::uint32_t value) {
    std::string out;
    // Least significant byte first: 0x01020304 gives bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(value >> (8 * i));
    return out;
}

std::string WideText(std::string_view utf8) {
    // The count is of UTF-16 units after the Windows-1251 round trip: "AB" gives the tag, 02 00 00
    // 00, then 41 00 42 00.
    const std::u16string units = text::Cp1251ToUtf16(text::Utf8ToCp1251(utf8));
    std::string out = "\x12" + Le32(static_cast<std::uint32_t>(units.size()));
    for (char16_t u : units) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

std::string Header(std::int32_t type, std::int32_t size) {
    return Le32(static_cast<std::uint32_t>(type)) + Le32(static_cast<std::uint32_t>(size));
}

std::string Block(std::int32_t type, const std::string &content) {
    return Header(type, static_cast<std::int32_t>(content.size())) + content;
}

std::string Body(std::uint32_t children, std::uint32_t states) {
    return Le32(children) + Le32(18) + Le32(states) + std::string("\x32\0\0", 3) + Le32(0);
}

std::string Signature(std::uint16_t version) {
    std::string s("\x45\x20V\0T\0", 6);
    s += static_cast<char>(version);
    s += '\0';
    s += std::string(" \0\x46\x20", 4);
    return s;
}

std::string File(std::uint32_t count, const std::string &nodes) {
    return Signature() + Le32(count) + nodes;
}

std::string PersonPayload(std::string_view nameUtf8, int kind) {
    std::string p = WideText(nameUtf8);
    for (int i = 0; i < 9; ++i)
        p += WideText("");
    p += '\x02';
    p += static_cast<char>(kind);
    return p;
}

}  // namespace data_test
