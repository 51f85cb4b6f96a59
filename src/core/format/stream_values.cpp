/*
 * The byte level of the tree files. ByteReader serves reads through one reusable buffer,
 * ValueWriter appends little-endian numbers and tagged values, and ValueReader decodes one payload
 * block's tagged integers and texts into Windows-1251. Running out of bytes ends in FailReading's
 * StreamError, and an unknown tag ends in one with kInvalidValue.
 */
#include "core/format/stream_values.h"

#include <cstring>

#include "core/format/tree_file.h"
#include "core/io/input_file.h"
#include "core/text/cp1251.h"

namespace data {
namespace {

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

namespace {

// Large enough that a file costs few reads, small enough to stay in the cache.
constexpr std::size_t kFileBuffer = std::size_t{256} << 10;

}  // namespace

ByteReader::ByteReader(io::ByteSource &source)
    : size_(static_cast<std::size_t>(source.Size())), source_(&source) {}

ByteReader::~ByteReader() = default;

// Bytes calls this only when the count bytes are not already at hand. It fails for a memory
// reader, which has no source, when count runs past the size, and when the position has gone back
// before the bytes at hand.
std::string_view ByteReader::Fetch(std::size_t count) {
    if (source_ == nullptr || count > Remaining() || position_ < start_)
        FailReading();
    // What is at hand from the position on stays; bytes skipped past the
    // end of it are not read.
    const std::size_t end = start_ + bytes_.size();
    // Example: the bytes at hand cover 1000 to 1100 and the position is 1060, so keep is 40; those
    // 40 bytes go to the buffer's front and only count minus 40 more are read.
    const std::size_t keep = position_ < end ? end - position_ : 0;
    if (position_ > end)
        source_->Skip(position_ - end);
    const char *kept = keep > 0 ? bytes_.data() + (position_ - start_) : nullptr;
    // The buffer grows only when one request is larger than it, and then to at least kFileBuffer;
    // the first fetch always allocates.
    if (capacity_ < count || capacity_ == 0) {
        const std::size_t capacity = count > kFileBuffer ? count : kFileBuffer;
        std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(capacity);
        if (keep > 0)
            std::memcpy(buffer.get(), kept, keep);
        buffer_ = std::move(buffer);
        capacity_ = capacity;
    } else if (keep > 0) {
        std::memmove(buffer_.get(), kept, keep);
    }
    std::size_t have = keep;
    // unread is what the source still holds past the kept bytes, so a read never asks for more
    // than the file has, while the loop may fill past count up to the buffer's room.
    std::size_t unread = size_ - position_ - keep;
    while (have < count) {
        const std::size_t room = capacity_ - have;
        const std::size_t got = source_->Read(buffer_.get() + have, room < unread ? room : unread);
        if (got == 0)
            FailReading();  // the file has become shorter since it was opened
        have += got;
        unread -= got;
    }
    // start_ now gives the position of the buffer's first byte, so later calls to Bytes are served
    // from it without a fetch.
    start_ = position_;
    bytes_ = std::string_view(buffer_.get(), have);
    position_ += count;
    return bytes_.substr(0, count);
}

void ValueWriter::U32(std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    out_.append(bytes, 4);
}

void ValueWriter::Text(std::string_view cp1251) {
    U8(tags::kWideString);
    I32(static_cast<std::int32_t>(cp1251.size()));
    text::AppendUtf16Le(cp1251, out_);
}

void ValueWriter::Integer(std::int32_t value) {
    // Example: 200 is outside -128..127 but inside the 16-bit range, so it is written as tag
    // kInt16, then C8 00.
    if (value >= -128 && value <= 127) {
        U8(tags::kInt8);
        U8(static_cast<std::uint8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
        U8(tags::kInt16);
        const auto v = static_cast<std::uint16_t>(value);
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    } else {
        U8(tags::kInt32);
        I32(value);
    }
}

ValueReader::TextValue ValueReader::ReadText() {
    if (Ended())
        return {};
    const std::uint8_t tag = static_cast<std::uint8_t>(Take(1)[0]);
    std::size_t length = 0;
    bool wide = false;
    switch (tag) {
        case tags::kWideString:
        case tags::kUtf8String:
        case tags::kLongString: {
            // The count is read as signed, so a count of 2^31 or more turns negative and is
            // refused.
            const auto count = static_cast<std::int32_t>(Le32(Take(4)));
            if (count < 0)
                throw StreamError(std::string(kInvalidValue));
            // Both wide tags count UTF-16 units of two bytes each; kLongString counts single
            // bytes.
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
    if (!wide)
        return {Take(length), false};
    // Checked against the block before anything is allocated.
    if (length > (size_ - position_) / 2)
        FailReading();
    return {Take(length * 2), true};
}

namespace {

// Converts a text value into room for at least its character count; each
// byte of a narrow value is a UTF-16 unit of the same value.
std::size_t Convert(std::string_view bytes, bool wide, char *out) {
    if (wide)
        return text::Utf16LeToCp1251(bytes.data(), bytes.size() / 2, out);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = text::ByteOf(static_cast<std::uint8_t>(bytes[i]));
    return bytes.size();
}

void AppendText(std::string_view bytes, bool wide, std::string &out) {
    if (wide) {
        text::AppendCp1251FromUtf16Le(bytes.data(), bytes.size() / 2, out);
    } else {
        const std::size_t start = out.size();
        out.resize(start + bytes.size());
        Convert(bytes, false, out.data() + start);
    }
}

}  // namespace

void ValueReader::Text(std::string &out) {
    // An empty wide text is the tag and a zero length, five bytes passed over here without the
    // general decode.
    if (!Ended() && EmptyWideTextNext()) {
        position_ += 5;
        out.clear();
        return;
    }
    const TextValue value = ReadText();
    // A short text, as most names are, is converted in one piece.
    char converted[64];
    // Example: a wide value of 100 bytes is 50 characters and fits the 64-byte buffer; one of 200
    // bytes goes through AppendText.
    if ((value.wide ? value.bytes.size() / 2 : value.bytes.size()) <= sizeof converted) {
        out.assign(converted, Convert(value.bytes, value.wide, converted));
        return;
    }
    out.clear();
    AppendText(value.bytes, value.wide, out);
}

void ValueReader::Text(RecordText &out) {
    if (!Ended() && EmptyWideTextNext()) {
        position_ += 5;
        out.clear();
        return;
    }
    const TextValue value = ReadText();
    if (texts_ == nullptr) {
        std::string text;
        AppendText(value.bytes, value.wide, text);
        out = text;
        return;
    }
    // capacity is the most characters the value can convert to; when Place gives no room, Finish
    // is given 0 characters.
    const std::size_t capacity = value.wide ? value.bytes.size() / 2 : value.bytes.size();
    char *room = out.Place(capacity, *texts_);
    out.Finish(room != nullptr ? Convert(value.bytes, value.wide, room) : 0, *texts_);
}

std::int32_t ValueReader::Integer() {
    if (Ended())
        return 0;
    const std::uint8_t tag = static_cast<std::uint8_t>(Take(1)[0]);
    switch (tag) {
        case tags::kInt8:
            // Each width is sign-extended to 32 bits: tag kInt8 followed by byte FF reads as -1.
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
    out.clear();
    text::AppendCp1251FromUtf16Le(utf16le.data(), utf16le.size() / 2, out);
}

void AppendCp1251AsUtf16Le(std::string_view cp1251, std::string &out) {
    text::AppendUtf16Le(cp1251, out);
}

}  // namespace data
