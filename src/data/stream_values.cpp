/*
 * Reads and writes the tagged values of the tree files' streams: a tag byte, then little-endian
 * data, with texts stored as UTF-16LE and held as Windows-1251 in memory. A bad tag, a negative
 * count or a text longer than the block throws StreamError, and once Ended() holds, Text and
 * Integer give an empty text or 0 without reading.
 */
#include "data/stream_values.h"

#include "data/tree_file.h"
#include "text/cp1251.h"

namespace data {
namespace {

// Assembles the first two bytes, low first, so 34 12 gives 0x1234; the view must hold at least
// two.
std::uint16_t Le16(std::string_view b) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0]) |
                                      static_cast<std::uint8_t>(b[1]) << 8);
}

std::uint32_t Le32(std::string_view b) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[0])) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[3])) << 24;
}

}  // namespace

void FailReading() {
    throw StreamError(std::string(kStreamReadError));
}

std::uint16_t ByteReader::U16() {
    return Le16(Bytes(2));
}

std::uint32_t ByteReader::U32() {
    return Le32(Bytes(4));
}

void ValueWriter::U32(std::uint32_t value) {
    // Low byte first, matching Le32.
    const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    out_.append(bytes, 4);
}

void ValueWriter::Text(std::string_view cp1251) {
    U8(tags::kWideString);
    // The count is of UTF-16 units, one per Windows-1251 byte, so it equals the byte size.
    I32(static_cast<std::int32_t>(cp1251.size()));
    AppendCp1251AsUtf16Le(cp1251, out_);
}

void ValueWriter::Integer(std::int32_t value) {
    // Picks the narrowest tag: 100 takes kInt8, 200 takes kInt16 and 40000 takes kInt32.
    if (value >= -128 && value <= 127) {
        U8(tags::kInt8);
        U8(static_cast<std::uint8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
        U8(tags::kInt16);
        // Keeps the two's complement bits, written low byte first, so -300 is 0xFED4, written D4
        // FE.
        const auto v = static_cast<std::uint16_t>(value);
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    } else {
        U8(tags::kInt32);
        I32(value);
    }
}

void ValueReader::Text(std::string &out) {
    out.clear();
    // An exhausted block reads as an empty text, not an error.
    if (Ended())
        return;
    const std::uint8_t tag = static_cast<std::uint8_t>(Take(1)[0]);
    std::size_t length = 0;
    bool wide = false;
    switch (tag) {
        case tags::kWideString:
        case tags::kUtf8String:
        case tags::kLongString: {
            const auto count = static_cast<std::int32_t>(Le32(Take(4)));
            // The count is signed on disk, so a negative one is rejected before it becomes a size.
            if (count < 0)
                throw StreamError(std::string(kInvalidValue));
            // Only kLongString counts bytes, and the other two tags count UTF-16 units.
            wide = tag != tags::kLongString;
            length = static_cast<std::size_t>(count);
            break;
        }
        case tags::kShortString:
            length = static_cast<std::uint8_t>(Take(1)[0]);
            break;
        default:
            throw StreamError(std::string(kInvalidValue));
    }
    // Dividing what is left, instead of doubling length, keeps the check itself from overflowing.
    if (wide) {
        // Checked against the block before anything is allocated.
        if (length > (end_ - reader_.Position()) / 2)
            FailReading();
        Utf16LeToCp1251(Take(length * 2), out);
        return;
    }
    // Each byte is a UTF-16 unit of the same value.
    const std::string_view bytes = Take(length);
    out.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = text::ByteOf(static_cast<std::uint8_t>(bytes[i]));
}

std::int32_t ValueReader::Integer() {
    // As with Text, an exhausted block reads as 0.
    if (Ended())
        return 0;
    const std::uint8_t tag = static_cast<std::uint8_t>(Take(1)[0]);
    switch (tag) {
        case tags::kInt8:
            // The single byte is sign-extended, so FF gives -1.
            return static_cast<std::int8_t>(Take(1)[0]);
        case tags::kInt16:
            return static_cast<std::int16_t>(Le16(Take(2)));
        case tags::kInt32:
            return static_cast<std::int32_t>(Le32(Take(4)));
        default:
            throw StreamError(std::string(kInvalidValue));
    }
}

void Utf16LeToCp1251(std::string_view utf16le, std::string &out) {
    // An odd last byte is ignored; the output starts at one byte per unit and shrinks as pairs
    // collapse.
    const std::size_t units = utf16le.size() / 2;
    out.resize(units);
    const auto *in = reinterpret_cast<const unsigned char *>(utf16le.data());
    std::size_t written = 0;
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = static_cast<char16_t>(in[2 * i] | in[2 * i + 1] << 8);
        if (unit < 0x80) {
            out[written++] = static_cast<char>(unit);
            continue;
        }
        // A high surrogate without a following low one falls through to ByteOf, which gives '?'.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char16_t low = static_cast<char16_t>(in[2 * i + 2] | in[2 * i + 3] << 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                ++i;  // a pair is one character outside the BMP: one "?"
                out[written++] = '?';
                continue;
            }
        }
        out[written++] = text::ByteOf(unit);
    }
    out.resize(written);
}

void AppendCp1251AsUtf16Le(std::string_view cp1251, std::string &out) {
    const std::size_t start = out.size();
    out.resize(start + cp1251.size() * 2);
    char *o = out.data() + start;
    for (char c : cp1251) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII bypasses the table, and a byte such as 0xC0 becomes U+0410, written 10 04.
        const char32_t cp = byte < 0x80 ? byte : text::CodePointOf(byte);
        *o++ = static_cast<char>(cp & 0xFF);
        *o++ = static_cast<char>(cp >> 8);
    }
}

}  // namespace data
