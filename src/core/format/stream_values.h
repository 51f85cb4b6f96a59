#pragma once

// The byte level of the tree files: a bounds-checked little-endian reader,
// and the tagged values that node payloads are made of.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/model/record_text.h"

namespace io {
class ByteSource;
}

namespace data {

class Arena;

// A failure while reading a tree stream; what() is one of the fixed
// messages of tree_file.h.
class StreamError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws StreamError with "Stream read error".
[[noreturn]] void FailReading();

// Reads bytes in memory, or streams a file through one buffer of its own,
// filled again and again: the file is never in memory as a whole. The
// position may be moved past the end; reading there fails with "Stream read
// error". A stream goes forward only: no position before the bytes last
// read is ever asked for.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes), size_(bytes.size()) {}
    // Streams a source, such as a file (io::InputFile); a failure to read
    // it throws io::ReadError.
    explicit ByteReader(io::ByteSource &source);
    ByteReader(const ByteReader &) = delete;
    ByteReader &operator=(const ByteReader &) = delete;
    ~ByteReader();

    std::size_t Position() const { return position_; }
    void Seek(std::size_t position) { position_ = position; }
    std::size_t Size() const { return size_; }
    // Bytes left before the end, 0 when past it.
    std::size_t Remaining() const { return position_ < size_ ? size_ - position_ : 0; }

    // The next count bytes, valid until the next read.
    std::string_view Bytes(std::size_t count) {
        const std::size_t offset = position_ - start_;
        if (position_ >= start_ && offset <= bytes_.size() && count <= bytes_.size() - offset) {
            position_ += count;
            return std::string_view(bytes_.data() + offset, count);
        }
        return Fetch(count);
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Bytes(1)[0]); }
    std::uint16_t U16() {
        const std::string_view b = Bytes(2);
        return static_cast<std::uint16_t>(Byte(b, 0) | Byte(b, 1) << 8);
    }
    std::uint32_t U32() {
        const std::string_view b = Bytes(4);
        return Byte(b, 0) | Byte(b, 1) << 8 | Byte(b, 2) << 16 | Byte(b, 3) << 24;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

  private:
    static std::uint32_t Byte(std::string_view bytes, std::size_t i) {
        return static_cast<std::uint8_t>(bytes[i]);
    }
    // Reads on from the source until count bytes from the position are at hand.
    std::string_view Fetch(std::size_t count);

    std::string_view bytes_;  // the bytes at hand, from the position start_ on
    std::size_t start_ = 0;
    std::size_t position_ = 0;
    std::size_t size_ = 0;
    io::ByteSource *source_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
};

// Value tags of the payloads.
namespace tags {
inline constexpr std::uint8_t kInt8 = 0x02;
inline constexpr std::uint8_t kInt16 = 0x03;
inline constexpr std::uint8_t kInt32 = 0x04;
inline constexpr std::uint8_t kShortString = 0x06;
inline constexpr std::uint8_t kLongString = 0x0C;
inline constexpr std::uint8_t kWideString = 0x12;
inline constexpr std::uint8_t kUtf8String = 0x14;  // read like kWideString
}  // namespace tags

// Appends little-endian numbers and tagged values to a byte string.
class ValueWriter {
  public:
    explicit ValueWriter(std::string &out) : out_(out) {}

    void U8(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void U32(std::uint32_t value);
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }

    // A Windows-1251 text as a UTF-16 value (tag 12 hex).
    void Text(std::string_view cp1251);
    // An integer with the shortest of tags 02, 03 and 04.
    void Integer(std::int32_t value);

    // How many bytes Text and Integer write for a value: a text takes one
    // UTF-16 unit per Windows-1251 character.
    static constexpr std::size_t TextSize(std::string_view cp1251) { return 5 + 2 * cp1251.size(); }
    static constexpr std::size_t IntegerSize(std::int32_t value) {
        if (value >= -128 && value <= 127)
            return 2;
        return value >= -32768 && value <= 32767 ? 3 : 5;
    }

  private:
    std::string &out_;
};

// Reads the tagged values of one payload block of size bytes, of which
// bytes holds those the input has (all of them, unless the input ends
// inside the block). A value that is not there (the block has ended) reads
// as empty or 0; a value that runs past the block's end or the input's
// fails with "Stream read error"; a tag that the field does not take fails
// with "Invalid value for property".
class ValueReader {
  public:
    // Texts go to texts when given (they last as long as it), else to the heap.
    ValueReader(std::string_view bytes, std::size_t size, Arena *texts = nullptr)
        : bytes_(bytes), size_(size), texts_(texts) {}

    // Into a Windows-1251 text.
    void Text(std::string &out);
    void Text(RecordText &out);
    std::int32_t Integer();

  private:
    // The value's characters: wide (UTF-16LE) or one byte each.
    struct TextValue {
        std::string_view bytes;
        bool wide = false;
    };
    // Reads a text value's tag, length and characters; nothing when the
    // block has ended.
    TextValue ReadText();
    bool Ended() const { return position_ >= size_; }
    std::string_view Take(std::size_t count) {
        if (count > bytes_.size() - position_)
            FailReading();
        const std::string_view taken(bytes_.data() + position_, count);
        position_ += count;
        return taken;
    }
    // Whether an empty wide text comes next, the form of most fields.
    bool EmptyWideTextNext() const {
        return bytes_.size() - position_ >= 5 &&
               bytes_.compare(position_, 5, std::string_view("\x12\0\0\0\0", 5)) == 0;
    }

    std::string_view bytes_;
    std::size_t size_;
    std::size_t position_ = 0;
    Arena *texts_;
};

// UTF-16LE bytes (an even count) to Windows-1251, "?" for what it cannot hold.
void Utf16LeToCp1251(std::string_view utf16le, std::string &out);
// Windows-1251 to UTF-16LE bytes, appended.
void AppendCp1251AsUtf16Le(std::string_view cp1251, std::string &out);

}  // namespace data
