#pragma once

// Whole-file reading and safe whole-file writing. A failure comes back as a
// Russian message that names the file; an empty message means success.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace io {

struct ReadResult {
    std::optional<std::string> bytes;  // empty when the file could not be read
    std::string error;                 // why, naming the file
    bool missing = false;              // the file does not exist
};

ReadResult ReadWholeFile(const std::filesystem::path &path);

// Writes to a new temporary file beside the target, flushes it and renames
// it over the target, so a failed write leaves the previous file as it was.
// The file keeps its mode (and, where the system lets us, its owner); a
// symbolic link stays a link and its target is written; a file that is
// protected from writing is not replaced. Returns an empty text on success,
// else the reason naming the file.
std::string WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes);

// A path as the user should read it in a message (UTF-8).
std::string DisplayPath(const std::filesystem::path &path);

// The reason of an errno value (0: not a regular file), in Russian.
std::string ReasonOf(int errorNumber);
std::string ReasonOf(const std::error_code &error);

// What failed, the file and the reason: "<what> "<file>": <reason>."
std::string Failure(const char *what, const std::filesystem::path &path, int errorNumber);

}  // namespace io
