#pragma once

// What tells one state of a file on disk from another: its identity (the
// device and the file's number there), its size and its modification time.
// A save that renames a new file into place changes the identity; a write
// in place changes the size or the time.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace io {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // in the system's own units

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at path (a symbolic link leads to its target);
// nullopt when nothing can be found there.
std::optional<FileStamp> StampOf(const std::filesystem::path &path);

}  // namespace io
