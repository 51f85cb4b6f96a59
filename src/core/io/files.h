#pragma once

// Whole-file reading and safe whole-file writing. A failure comes back as a
// Russian message that names the file.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "core/io/contents.h"
#include "core/io/result.h"

namespace io {

inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// Reads a whole regular file (a symbolic link leads to its target). The file
// is opened without blocking and checked before anything is read: a folder,
// a FIFO, a device or a socket is refused at once, and so is a file of more
// than maxBytes. Every file the program reads has a bound of its own.
Result<std::string> ReadWholeFile(const std::filesystem::path &path, std::uint64_t maxBytes);

// What ReadWholeFile would refuse the file for, found without opening it.
Status CheckBeforeReading(const std::filesystem::path &path, std::uint64_t maxBytes);

// Writes to a new temporary file beside the target, flushes it and renames
// it over the target, so a failed write leaves the previous file as it was.
// Where the folder refuses a new file beside an existing one (the user may
// not write the folder, or it is read-only), the file is written in place,
// and put back as it was when that fails; any other failure to make the
// temporary file fails the save. After a successful save, temporary files of the target
// that a killed save left behind before this process started are removed.
// The file keeps its mode (and, where the system lets us, its owner); a
// symbolic link stays a link and its target is written; a file that is
// protected from writing is not replaced.
Status WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes);
// The same with contents written piece by piece into the temporary file.
Status WriteFileAtomically(const std::filesystem::path &path, const Contents &contents);

// Copies a regular file of at most maxBytes to a new file `to`, which must
// not exist yet; flushed to the disk. A failed copy leaves no new file.
Status CopyToNewFile(const std::filesystem::path &from, const std::filesystem::path &to,
                     std::uint64_t maxBytes);

// A path as the user should read it in a message: valid UTF-8, bytes that
// are no text shown as U+FFFD.
std::string DisplayPath(const std::filesystem::path &path);

// The reason of an errno value (0: not a regular file), in Russian.
std::string ReasonOf(int errorNumber);
std::string ReasonOf(const std::error_code &error);

}  // namespace io
