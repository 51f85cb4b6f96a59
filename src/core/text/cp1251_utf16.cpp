// Windows-1251 <-> UTF-16 in bulk: the tree files' texts and the window's.
//
// Russian text is mostly runs of characters that are all ASCII or in the
// basic Cyrillic block (А..я: U+0410..U+044F, bytes C0..FF), which convert
// by arithmetic. Sixteen or eight characters go at a time when they all are
// such, with SSE2 where the processor has it, and so do the last few of a
// text, padded; any other block goes character by character through the
// tables.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/text/cp1251.h"
#include "core/text/cp1251_tables.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define CP1251_SSE2 1
#endif

namespace text {
namespace {

constexpr std::size_t kBlock = 8;
constexpr char16_t kCyrillicFirst = 0x0410;   // А
constexpr char16_t kCyrillicOffset = 0x0350;  // U+0410 - byte C0

#ifdef CP1251_SSE2
// Per unit all ones where it is basic Cyrillic; in ascii, where it is ASCII.
// (SSE2 compares only signed: a saturated subtraction that leaves 0 is the
// unsigned "at most".)
__m128i CyrillicUnits(__m128i units, __m128i &ascii) {
    const __m128i zero = _mm_setzero_si128();
    ascii = _mm_cmpeq_epi16(_mm_subs_epu16(units, _mm_set1_epi16(0x7F)), zero);
    const __m128i offset = _mm_sub_epi16(units, _mm_set1_epi16(kCyrillicFirst));
    return _mm_cmpeq_epi16(_mm_subs_epu16(offset, _mm_set1_epi16(0x3F)), zero);
}

// The bytes of units that are all ASCII or basic Cyrillic, one per 16-bit lane.
__m128i ByteLanes(__m128i units, __m128i cyrillic) {
    return _mm_sub_epi16(units, _mm_and_si128(cyrillic, _mm_set1_epi16(kCyrillicOffset)));
}
#endif

// Eight UTF-16 units in the machine's order (16 bytes at in) to eight bytes,
// if every one of them is ASCII or basic Cyrillic.
bool BlockToCp1251(const unsigned char *in, char *out) {
#ifdef CP1251_SSE2
    __m128i ascii;
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    const __m128i cyrillic = CyrillicUnits(block, ascii);
    if (_mm_movemask_epi8(_mm_or_si128(ascii, cyrillic)) != 0xFFFF)
        return false;
    const __m128i bytes = ByteLanes(block, cyrillic);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(bytes, bytes));
    return true;
#else
    char16_t block[kBlock];
    std::memcpy(block, in, sizeof block);
    char bytes[kBlock];
    for (std::size_t k = 0; k < kBlock; ++k) {
        if (block[k] < 0x80)
            bytes[k] = static_cast<char>(block[k]);
        else if (static_cast<char16_t>(block[k] - kCyrillicFirst) < 0x40)
            bytes[k] = static_cast<char>(block[k] - kCyrillicOffset);
        else
            return false;
    }
    std::memcpy(out, bytes, sizeof bytes);
    return true;
#endif
}

// Converts UTF-16 units in the machine's order (two bytes each at in) to
// bytes as long as they come in blocks of eight that are all ASCII or basic
// Cyrillic; returns how many it converted (a multiple of eight).
std::size_t FastBlocksToCp1251(const unsigned char *in, std::size_t units, char *out) {
    std::size_t done = 0;
#ifdef CP1251_SSE2
    for (; units - done >= 2 * kBlock; done += 2 * kBlock) {
        __m128i ascii;
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 2 * done));
        const __m128i lowCyrillic = CyrillicUnits(low, ascii);
        __m128i fast = _mm_or_si128(ascii, lowCyrillic);
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 2 * done + 16));
        const __m128i highCyrillic = CyrillicUnits(high, ascii);
        fast = _mm_and_si128(fast, _mm_or_si128(ascii, highCyrillic));
        if (_mm_movemask_epi8(fast) != 0xFFFF)
            break;
        _mm_storeu_si128(
            reinterpret_cast<__m128i *>(out + done),
            _mm_packus_epi16(ByteLanes(low, lowCyrillic), ByteLanes(high, highCyrillic)));
    }
#endif
    for (; units - done >= kBlock; done += kBlock) {
        if (!BlockToCp1251(in + 2 * done, out + done))
            break;
    }
    return done;
}

// The last units of a text, fewer than eight, through one block padded with
// zeros (which are ASCII); false, converting nothing, if they are not all
// ASCII or basic Cyrillic.
bool TailToCp1251(const unsigned char *in, std::size_t units, char *out) {
    unsigned char padded[2 * kBlock] = {};
    std::memcpy(padded, in, 2 * units);
    char bytes[kBlock];
    if (!BlockToCp1251(padded, bytes))
        return false;
    std::memcpy(out, bytes, units);
    return true;
}

// Eight bytes to eight UTF-16 units in the machine's order (16 bytes at
// out), if every one of them is ASCII or basic Cyrillic.
bool BlockFromCp1251(const unsigned char *in, unsigned char *out) {
#ifdef CP1251_SSE2
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(in));
    // Bytes 80..BF are the ones left to the table.
    const __m128i tableBytes = _mm_cmpeq_epi8(
        _mm_and_si128(bytes, _mm_set1_epi8(static_cast<char>(0xC0))), _mm_set1_epi8(-0x80));
    if ((_mm_movemask_epi8(tableBytes) & 0xFF) != 0)
        return false;
    const __m128i units = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
    const __m128i cyrillic = _mm_cmpgt_epi16(units, _mm_set1_epi16(0xBF));
    _mm_storeu_si128(
        reinterpret_cast<__m128i *>(out),
        _mm_add_epi16(units, _mm_and_si128(cyrillic, _mm_set1_epi16(kCyrillicOffset))));
    return true;
#else
    char16_t units[kBlock];
    for (std::size_t k = 0; k < kBlock; ++k) {
        if (in[k] >= 0x80 && in[k] < 0xC0)
            return false;
        units[k] = static_cast<char16_t>(in[k] < 0x80 ? in[k] : in[k] + kCyrillicOffset);
    }
    std::memcpy(out, units, sizeof units);
    return true;
#endif
}

// UTF-16 units in memory, two bytes each: little-endian (the tree files) or
// in the machine's order (char16_t). Blocks convert only where the two
// agree.
template <bool kLittleEndian, class Byte>
struct Units {
    static constexpr bool kBlocks = !kLittleEndian || std::endian::native == std::endian::little;

    Byte *bytes;

    char16_t operator[](std::size_t i) const {
        if constexpr (kLittleEndian) {
            return static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        } else {
            char16_t unit;
            std::memcpy(&unit, bytes + 2 * i, sizeof unit);
            return unit;
        }
    }
    Byte *At(std::size_t i) const { return bytes + 2 * i; }
    void Store(std::size_t i, char16_t unit) const {
        if constexpr (kLittleEndian) {
            bytes[2 * i] = static_cast<unsigned char>(unit & 0xFF);
            bytes[2 * i + 1] = static_cast<unsigned char>(unit >> 8);
        } else {
            std::memcpy(bytes + 2 * i, &unit, sizeof unit);
        }
    }
};

// A pair of surrogates is one character outside the Basic Multilingual
// Plane, and becomes one "?"; so does a lone surrogate (its page has none).
template <class In>
std::size_t ToCp1251(In in, std::size_t units, char *out) {
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < units) {
        if constexpr (In::kBlocks) {
            const std::size_t fast = FastBlocksToCp1251(in.At(i), units - i, out + written);
            i += fast, written += fast;
            if (i < units && units - i < kBlock &&
                TailToCp1251(in.At(i), units - i, out + written)) {
                written += units - i;
                break;
            }
        }
        for (const std::size_t end = std::min(units, i + kBlock); i < end;) {
            const char16_t unit = in[i++];
            if ((unit & 0xFC00) == 0xD800 && i < units && (in[i] & 0xFC00) == 0xDC00)
                ++i;
            out[written++] = cp1251::ByteOfUnit(unit);
        }
    }
    return written;
}

template <class Out>
void FromCp1251(const char *cp1251, std::size_t size, Out out) {
    const auto *in = reinterpret_cast<const unsigned char *>(cp1251);
    std::size_t i = 0;
    while (i < size) {
        if (Out::kBlocks && size - i >= kBlock && BlockFromCp1251(in + i, out.At(i))) {
            i += kBlock;
            continue;
        }
        for (const std::size_t end = std::min(size, i + kBlock); i < end; ++i)
            out.Store(i, cp1251::kUnicodeOf[in[i]]);
    }
}

// Appends through a small buffer, so that the text's room is not filled
// before it is written.
template <class In>
void AppendThroughBuffer(In in, std::size_t units, std::string &out) {
    constexpr std::size_t kChunk = 512;
    char buffer[kChunk + 1];
    while (units > 0) {
        std::size_t take = std::min(units, kChunk);
        if (take < units && (in[take - 1] & 0xFC00) == 0xD800)
            ++take;  // a pair of surrogates stays in one piece
        out.append(buffer, ToCp1251(in, take, buffer));
        in.bytes += 2 * take;
        units -= take;
    }
}

Units<true, const unsigned char> LittleEndian(const char *bytes) {
    return {reinterpret_cast<const unsigned char *>(bytes)};
}
Units<true, unsigned char> LittleEndian(char *bytes) {
    return {reinterpret_cast<unsigned char *>(bytes)};
}
Units<false, const unsigned char> Native(const char16_t *units) {
    return {reinterpret_cast<const unsigned char *>(units)};
}
Units<false, unsigned char> Native(char16_t *units) {
    return {reinterpret_cast<unsigned char *>(units)};
}

}  // namespace

std::size_t Utf16ToCp1251(const char16_t *utf16, std::size_t units, char *out) {
    return ToCp1251(Native(utf16), units, out);
}

std::size_t Utf16LeToCp1251(const char *utf16le, std::size_t units, char *out) {
    return ToCp1251(LittleEndian(utf16le), units, out);
}

void Cp1251ToUtf16(const char *cp1251, std::size_t size, char16_t *out) {
    FromCp1251(cp1251, size, Native(out));
}

void Cp1251ToUtf16Le(const char *cp1251, std::size_t size, char *out) {
    FromCp1251(cp1251, size, LittleEndian(out));
}

void AppendCp1251(const char16_t *utf16, std::size_t units, std::string &out) {
    AppendThroughBuffer(Native(utf16), units, out);
}

void AppendCp1251FromUtf16Le(const char *utf16le, std::size_t units, std::string &out) {
    AppendThroughBuffer(LittleEndian(utf16le), units, out);
}

void AppendUtf16Le(std::string_view cp1251, std::string &out) {
    constexpr std::size_t kChunk = 512;
    char buffer[2 * kChunk];
    while (!cp1251.empty()) {
        const std::size_t take = std::min(cp1251.size(), kChunk);
        Cp1251ToUtf16Le(cp1251.data(), take, buffer);
        out.append(buffer, 2 * take);
        cp1251.remove_prefix(take);
    }
}

std::u16string Cp1251ToUtf16(std::string_view cp1251) {
    std::u16string out(cp1251.size(), u'\0');
    Cp1251ToUtf16(cp1251.data(), cp1251.size(), out.data());
    return out;
}

std::string Utf16ToCp1251(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    AppendCp1251(utf16.data(), utf16.size(), out);
    return out;
}

}  // namespace text
