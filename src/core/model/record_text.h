#pragma once

// A text field of a node record, in Windows-1251 bytes. Most fields of a
// record are empty, so a field is one pointer, null when empty; a text is
// its length and its bytes in one piece of memory. Texts that a tree file
// brings in lie in the tree's arena (see node_arena.h) and go with it; a
// text set afterwards has a piece of the heap of its own. A copy, and a
// move out of the arena, always takes a piece of the heap, so a record
// taken out of a tree never points into its arena.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace data {

class Arena;

class RecordText {
  public:
    RecordText() = default;
    RecordText(std::string_view text) { Assign(text); }
    RecordText(const std::string &text) : RecordText(std::string_view(text)) {}
    RecordText(const char *text) : RecordText(std::string_view(text)) {}
    RecordText(const RecordText &other) : RecordText(other.View()) {}
    RecordText(RecordText &&other) noexcept;
    RecordText &operator=(const RecordText &other);
    RecordText &operator=(RecordText &&other) noexcept;
    ~RecordText() { Release(); }

    std::string_view View() const {
        return text_ == nullptr ? std::string_view() : std::string_view(text_ + kHeader, Size());
    }
    operator std::string_view() const { return View(); }
    operator std::string() const { return std::string(View()); }

    bool empty() const { return text_ == nullptr; }
    std::size_t size() const { return text_ == nullptr ? 0 : Size(); }
    const char *data() const { return View().data(); }
    const char *begin() const { return data(); }
    const char *end() const { return data() + size(); }
    char operator[](std::size_t i) const { return text_[kHeader + i]; }
    bool starts_with(std::string_view prefix) const { return View().starts_with(prefix); }
    std::size_t find(std::string_view part, std::size_t from = 0) const {
        return View().find(part, from);
    }
    std::string substr(std::size_t from, std::size_t count = std::string::npos) const {
        return std::string(View().substr(from, count));
    }
    void clear() {
        Release();
        text_ = nullptr;
    }

    // Found only through a RecordText operand, so that they never make a
    // comparison of two other kinds of text ambiguous.
    friend bool operator==(const RecordText &a, const RecordText &b) {
        return a.View() == b.View();
    }
    friend bool operator==(const RecordText &a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const RecordText &a, const std::string &b) {
        return a.View() == std::string_view(b);
    }
    friend bool operator==(const RecordText &a, const char *b) {
        return a.View() == std::string_view(b);
    }
    friend std::string operator+(const RecordText &a, const RecordText &b) { return Join(a, b); }
    friend std::string operator+(const RecordText &a, std::string_view b) { return Join(a, b); }
    friend std::string operator+(std::string_view a, const RecordText &b) { return Join(a, b); }
    friend std::string operator+(const RecordText &a, const std::string &b) { return Join(a, b); }
    friend std::string operator+(const std::string &a, const RecordText &b) { return Join(a, b); }
    friend std::string operator+(const RecordText &a, const char *b) { return Join(a, b); }
    friend std::string operator+(const char *a, const RecordText &b) { return Join(a, b); }
    friend std::ostream &operator<<(std::ostream &out, const RecordText &text) {
        return Print(out, text.View());
    }

    // Room for a text of at most capacity bytes in the arena, to be written
    // in place and then ended with Finish (no other piece of the arena may
    // be taken in between). Replaces the text; nullptr for no room.
    char *Place(std::size_t capacity, Arena &arena);
    // Ends a text begun with Place after size bytes (at most its capacity),
    // giving the rest back to the arena.
    void Finish(std::size_t size, Arena &arena);

  private:
    // The piece starts with the length shifted left by one, its low bit
    // telling a piece of the heap from one of an arena.
    static constexpr std::size_t kHeader = sizeof(std::uint32_t);
    static constexpr std::uint32_t kOwned = 1;

    std::uint32_t Header() const {
        std::uint32_t header;
        std::memcpy(&header, text_, kHeader);
        return header;
    }
    void SetHeader(std::uint32_t header) { std::memcpy(text_, &header, kHeader); }
    std::size_t Size() const { return Header() >> 1; }
    bool Owned() const { return (Header() & kOwned) != 0; }
    void Assign(std::string_view text);
    void Release();
    static std::string Join(std::string_view a, std::string_view b);
    static std::ostream &Print(std::ostream &out, std::string_view text);

    char *text_ = nullptr;
};

}  // namespace data
