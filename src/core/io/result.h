#pragma once

// What a file operation (and every reader and writer of the program's file
// formats) gives back: success, with its value if it has one, or the
// failure as the user is to read it, in UTF-8. Marked [[nodiscard]]: a call
// that drops the outcome does not compile.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <utility>
#include <variant>

#include "core/text/utf8_text.h"

namespace io {

// What stood in the way of reading a file; None for a failure of another
// kind (a write, a wrong format).
enum class ReadFailure : std::uint8_t {
    None,
    Missing,   // no file of that name
    Folder,    // a folder stands there
    NotAFile,  // a FIFO, a device or a socket
    TooLarge,  // larger than the bound
    InUse,     // another program holds it open and lets nobody read it (Windows)
    Other,     // the system's error
};

struct Failure {
    text::Utf8Text message;  // what failed, as the operation words it
    text::Utf8Text file;     // the file's name as shown to the user, or empty
    text::Utf8Text detail;   // the reason behind it, when there is one
    ReadFailure read = ReadFailure::None;

    // The message, the file's name when the message does not hold it, and
    // the detail, one to a line.
    text::Utf8Text Text() const;

    bool operator==(const Failure &) const = default;
};

// A failure about the file at path (its name as DisplayPath shows it).
Failure FailureOf(text::Utf8Text message, const std::filesystem::path &file,
                  text::Utf8Text detail = {});

// The text of the failure, for test output.
std::ostream &operator<<(std::ostream &out, const Failure &failure);

// The outcome of an operation that gives a value on success.
template <class T = void>
class [[nodiscard]] Result {
  public:
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : outcome_(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const { return outcome_.index() == 0; }

    // The value; only on success.
    T &operator*() & { return std::get<0>(outcome_); }
    const T &operator*() const & { return std::get<0>(outcome_); }
    T &&operator*() && { return std::get<0>(std::move(outcome_)); }
    T *operator->() { return &std::get<0>(outcome_); }
    const T *operator->() const { return &std::get<0>(outcome_); }

    // The failure; only when it failed.
    const Failure &Error() const { return std::get<1>(outcome_); }

  private:
    std::variant<T, Failure> outcome_;
};

// The outcome of an operation that gives nothing but success.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool Ok() const { return !failure_; }

    // The failure; only when it failed.
    const Failure &Error() const { return failure_.value(); }

  private:
    std::optional<Failure> failure_;
};

using Status = Result<void>;

// What stood in the way of the read: None on success.
template <class T>
ReadFailure ReadFailureOf(const Result<T> &result) {
    return result.Ok() ? ReadFailure::None : result.Error().read;
}

}  // namespace io
