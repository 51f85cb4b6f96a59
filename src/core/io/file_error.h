#pragma once

// A failed file operation as the user is to read it.

#include <filesystem>
#include <optional>
#include <string>

namespace data {

struct FileError {
    std::string message;  // the operation's fixed message (UTF-8)
    std::string file;     // the file's name as shown to the user (UTF-8)
    std::string detail;   // the system's reason, when there is one (UTF-8)

    // The message, the file's name when the message does not hold it, and
    // the reason, one to a line.
    std::string Text() const;

    bool operator==(const FileError &) const = default;
};

// Empty on success.
using FileResult = std::optional<FileError>;

FileError MakeFileError(std::string message, const std::filesystem::path &file,
                        std::string detail = {});

}  // namespace data
