#pragma once

// The platform's part of saving a file: write the new contents to a fresh
// temporary file beside the file and put it in the file's place, or, where
// no temporary file can be made, write the file in place. One implementation
// per system (file_replace_posix.cpp, file_replace_win32.cpp).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "core/io/contents.h"

namespace io::platform {

// The step of a replacement that failed, for the message.
enum class ReplaceStep : std::uint8_t {
    None,      // done
    ReadOnly,  // the file exists and must not be written
    NotAFile,  // a folder or a device stands where the file should be
    Create,    // the temporary file could not be made
    Write,     // writing or flushing the temporary file failed
    Replace,   // the temporary file could not take the file's place
    Restore,   // writing in place failed and the old contents could not be put back
};

struct ReplaceResult {
    ReplaceStep step = ReplaceStep::None;
    int error = 0;  // errno
};

// Replaces the contents of the file at path (of the file a symbolic link
// leads to) by contents, written piece by piece into the temporary file; a
// producer of contents that throws leaves no temporary file behind. The file
// keeps its mode and, where the system lets us, its owner and group; a
// failure leaves it as it was and removes the temporary file. When the
// folder refuses a temporary file beside an existing regular file
// (MayWriteInPlaceAfter), the file is written in place (WriteInPlace). After a
// success, the target's own leftover temporary files are removed.
ReplaceResult ReplaceFile(const std::filesystem::path &path, const Contents &contents);

// The largest file written in place (as large as the largest file the
// program reads): its old contents are held in memory meanwhile.
inline constexpr std::uint64_t kMaxInPlaceBytes = std::uint64_t{256} << 20;

// Writes bytes over the existing regular file target: its old contents are
// read first, the new ones written from the start, the file cut to their
// length and flushed; on any failure the old contents are written back. A
// file larger than kMaxInPlaceBytes is left as it is (EFBIG).
ReplaceResult WriteInPlace(const std::filesystem::path &target, std::string_view bytes);

// The system's calls that WriteInPlace is made of. OpenInPlace opens an
// existing regular file for reading and writing and sets its size; -1 with
// errno set (0: it is no regular file) otherwise. WriteFromStart puts bytes
// at the start of the file, cuts it to their length and flushes it.
int OpenInPlace(const std::filesystem::path &target, std::uint64_t &size);
bool WriteFromStart(int fd, std::string_view bytes);
int CloseFile(int fd);

// Creates a new file at path (CreateNewFile) holding bytes, flushed to the
// disk; a failure removes it again.
ReplaceResult WriteNewFile(const std::filesystem::path &path, std::string_view bytes);

// Removes the temporary files of target (the names CreateTemporaryBeside
// makes) that were last written before this process started: a killed
// save left them, while another program's save in progress is younger.
void RemoveLeftoverTemporaries(const std::filesystem::path &target);

// Where the bytes go for path: the end of its chain of symbolic links.
// Sets error (ELOOP for a loop) and returns path itself when it cannot tell.
std::filesystem::path WriteTarget(const std::filesystem::path &path, int &error);

// Creates a new temporary file beside target, exclusively (an existing name
// is never opened), named target + "." + 16 hex digits of random() + ".tmp",
// trying other numbers on a collision. Where that name would be too long for
// the folder, the target's name is cut short first (never inside a
// character), so that the temporary name is no longer than the target's.
// Returns the open descriptor and sets name, or -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path &target,
                          const std::function<std::uint64_t()> &random,
                          std::filesystem::path &name);

// Whether a temporary file that could not be made for the error (errno)
// lets the save write the existing file in place: only when the folder
// refuses new files (no permission, a read-only file system). Any other
// error fails the save.
bool MayWriteInPlaceAfter(int error);

// A random number for CreateTemporaryBeside.
std::uint64_t RandomNumber();

// Creates the file at path for writing, private to its owner, only if no
// file, folder or link has that name; -1 with errno set otherwise.
int CreateNewFile(const std::filesystem::path &path);

// Reads from the open file fd into bytes until bytes is full or the file
// ends, and cuts bytes to what was read; false with errno set on an error.
bool ReadInto(int fd, std::string &bytes);
// Reads up to count bytes from the open file fd; how many (0 at its end),
// or -1 with errno set on an error.
long long ReadSome(int fd, char *to, std::size_t count);
// Moves the open file's position on by count bytes; false with errno set.
bool SkipBytes(int fd, std::uint64_t count);

}  // namespace io::platform
