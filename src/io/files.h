#pragma once

// Whole-file reading and safe whole-file writing. A failure comes back as a
// Russian message that names the file; an empty message means success.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace io {

struct ReadResult {
    std::optional<std::string> bytes;  // empty when the file could not be read
    std::string error;                 // why, naming the file
    bool missing = false;              // the file does not exist
};

ReadResult ReadWholeFile(const std::filesystem::path &path);

// Writes to a temporary file beside the target, flushes it and renames it
// over the target, so a failed write leaves the previous file as it was.
// Returns an empty text on success, else the reason naming the file.
std::string WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes);

// A path as the user should read it in a message (UTF-8).
std::string DisplayPath(const std::filesystem::path &path);

// The reason of an errno value, in Russian where the reason is a common one.
std::string ReasonOf(int errorNumber);

}  // namespace io
