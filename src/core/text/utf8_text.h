#pragma once

// A text in UTF-8, the form in which the user reads it (messages, names of
// files). Inside the core a plain std::string holds Windows-1251 bytes; a
// Utf8Text is a type of its own, so that neither can pass for the other
// without a conversion that says so.

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace text {

class Utf8Text {
  public:
    Utf8Text() = default;
    // From bytes that are UTF-8 already (the program's own literals, a
    // name made by ValidUtf8 or DisplayPath).
    explicit Utf8Text(std::string utf8) : bytes_(std::move(utf8)) {}
    explicit Utf8Text(std::string_view utf8) : bytes_(utf8) {}
    explicit Utf8Text(const char *utf8) : bytes_(utf8) {}

    const std::string &Bytes() const { return bytes_; }
    bool Empty() const { return bytes_.empty(); }
    bool Contains(const Utf8Text &part) const {
        return bytes_.find(part.bytes_) != std::string::npos;
    }

    Utf8Text &operator+=(const Utf8Text &more) {
        bytes_ += more.bytes_;
        return *this;
    }
    friend Utf8Text operator+(Utf8Text text, const Utf8Text &more) { return text += more; }

    bool operator==(const Utf8Text &) const = default;

  private:
    std::string bytes_;
};

// The text itself, for test output.
std::ostream &operator<<(std::ostream &out, const Utf8Text &text);

}  // namespace text
