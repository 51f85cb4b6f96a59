#pragma once

// A file's new contents for a save: bytes held whole, or a function that
// hands them over piece by piece, so that a large file is never held whole
// in memory while it is written.

#include <functional>
#include <string>
#include <string_view>

namespace io {

// Takes the next piece of a file's contents; false, errno set, when the
// piece could not be written.
using PutBytes = std::function<bool(std::string_view piece)>;

class Contents {
  public:
    // Hands every piece to put, in order; false as soon as put fails.
    using Producer = std::function<bool(const PutBytes &put)>;

    // The bytes must outlive the contents.
    explicit Contents(std::string_view bytes) : bytes_(bytes) {}
    explicit Contents(Producer produce) : produce_(std::move(produce)) {}

    // Hands the contents to put, in order; false as soon as put fails.
    bool WriteTo(const PutBytes &put) const { return produce_ ? produce_(put) : put(bytes_); }
    // The contents in one text.
    std::string Whole() const {
        if (!produce_)
            return std::string(bytes_);
        std::string whole;
        produce_([&whole](std::string_view piece) {
            whole.append(piece);
            return true;
        });
        return whole;
    }

  private:
    std::string_view bytes_;
    Producer produce_;
};

}  // namespace io
