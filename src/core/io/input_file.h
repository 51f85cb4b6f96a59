#pragma once

// Reading a file in pieces, through a buffer of the caller's, with the
// checks of a whole-file read (read_file.cpp holds both).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/io/files.h"

namespace io {

// Reading a file that opened failed; what() names the file and the reason.
class ReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Bytes that come in pieces, each from where the last one ended.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // How many bytes there are, as counted at the start.
    virtual std::uint64_t Size() const = 0;
    // Up to count bytes into to; 0 at the end. Throws ReadError.
    virtual std::size_t Read(char *to, std::size_t count) = 0;
    // Moves on by count bytes without reading them. Throws ReadError.
    virtual void Skip(std::uint64_t count) = 0;
};

class InputFile final : public ByteSource {
  public:
    InputFile() = default;
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;
    ~InputFile() override;

    // Opens a regular file of at most maxBytes for reading, checked as
    // ReadWholeFile checks it.
    Status Open(const std::filesystem::path &path, std::uint64_t maxBytes);

    // The file's size when it was opened.
    std::uint64_t Size() const override { return size_; }
    std::size_t Read(char *to, std::size_t count) override;
    void Skip(std::uint64_t count) override;

  private:
    [[noreturn]] void FailReading(int error) const;

    int fd_ = -1;
    std::filesystem::path path_;
    std::uint64_t size_ = 0;
};

}  // namespace io
