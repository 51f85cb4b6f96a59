/*
 * Carries out RecordText's two kinds of piece: a heap piece, marked by the owned bit and freed in
 * Release, and an arena piece, which only the arena frees. Moves hand over a heap pointer as it
 * is, and Place and Finish write a file's text straight into the arena's newest piece.
 */
#include "core/model/record_text.h"

#include <ostream>
#include <stdexcept>

#include "core/model/node_arena.h"

namespace data {
namespace {

std::uint32_t HeaderOf(std::size_t size, std::uint32_t owned) {
    // 32 bits less the owned bit leave 2^31 - 1 bytes as the longest text; anything longer throws
    // before any memory is taken.
    if (size > UINT32_MAX >> 1)
        throw std::length_error("a record text beyond 2 GB");
    return static_cast<std::uint32_t>(size) << 1 | owned;
}

}  // namespace

RecordText::RecordText(RecordText &&other) noexcept {
    if (other.text_ != nullptr && other.Owned()) {
        text_ = other.text_;
        other.text_ = nullptr;
    } else {
        // This is also the path for an empty source, where Assign leaves text_ null.
        Assign(other.View());
    }
}

RecordText &RecordText::operator=(const RecordText &other) {
    if (this != &other) {
        // Copying first means the new heap piece exists before the old text is released.
        RecordText copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RecordText &RecordText::operator=(RecordText &&other) noexcept {
    if (this == &other)
        return *this;
    if (other.text_ != nullptr && other.Owned()) {
        Release();
        text_ = other.text_;
        other.text_ = nullptr;
    } else {
        RecordText copy(other.View());
        Release();
        text_ = copy.text_;
        copy.text_ = nullptr;
    }
    return *this;
}

void RecordText::Assign(std::string_view text) {
    if (text.empty())
        return;
    const std::uint32_t header = HeaderOf(text.size(), kOwned);
    text_ = static_cast<char *>(::operator new(kHeader + text.size()));
    SetHeader(header);
    std::memcpy(text_ + kHeader, text.data(), text.size());
}

void RecordText::Release() {
    if (text_ != nullptr && Owned())
        ::operator delete(text_);
}

char *RecordText::Place(std::size_t capacity, Arena &arena) {
    clear();
    if (capacity == 0)
        return nullptr;
    const std::uint32_t header = HeaderOf(capacity, 0);
    text_ = static_cast<char *>(arena.Allocate(kHeader + capacity));
    SetHeader(header);
    return text_ + kHeader;
}

void RecordText::Finish(std::size_t size, Arena &arena) {
    if (text_ == nullptr)
        return;
    if (size == 0) {
        // Giving back from text_ returns the header too, and ShrinkLast does so only while this
        // piece is still the arena's last.
        arena.ShrinkLast(text_);
        text_ = nullptr;
        return;
    }
    arena.ShrinkLast(text_ + kHeader + size);
    // The owned bit stays clear, so Release never frees arena memory.
    SetHeader(HeaderOf(size, 0));
}

std::string RecordText::Join(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
}

std::ostream &RecordText::Print(std::ostream &out, std::string_view text) {
    return out << text;
}

}  // namespace data
