#pragma once

// The platform's part of saving a file: write the new contents to a fresh
// temporary file beside the file and put it in the file's place. One
// implementation per system (file_replace_posix.cpp, file_replace_win32.cpp).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace io::platform {

// The step of a replacement that failed, for the message.
enum class ReplaceStep : std::uint8_t {
    None,      // done
    ReadOnly,  // the file exists and must not be written
    NotAFile,  // a folder or a device stands where the file should be
    Create,    // the temporary file could not be made
    Write,     // writing or flushing the temporary file failed
    Replace,   // the temporary file could not take the file's place
};

struct ReplaceResult {
    ReplaceStep step = ReplaceStep::None;
    int error = 0;  // errno
};

// Replaces the contents of the file at path (of the file a symbolic link
// leads to) by bytes. The file keeps its mode and, where the system lets
// us, its owner and group; a failure leaves it as it was and removes the
// temporary file.
ReplaceResult ReplaceFile(const std::filesystem::path &path, std::string_view bytes);

// Where the bytes go for path: the end of its chain of symbolic links.
// Sets error (ELOOP for a loop) and returns path itself when it cannot tell.
std::filesystem::path WriteTarget(const std::filesystem::path &path, int &error);

// Creates a new temporary file beside target, exclusively (an existing name
// is never opened), named target + "." + 16 hex digits of random() + ".tmp",
// trying other numbers on a collision. Returns the open descriptor and sets
// name, or -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path &target,
                          const std::function<std::uint64_t()> &random,
                          std::filesystem::path &name);

// A random number for CreateTemporaryBeside.
std::uint64_t RandomNumber();

// Creates the file at path for writing, private to its owner, only if no
// file, folder or link has that name; -1 with errno set otherwise.
int CreateNewFile(const std::filesystem::path &path);

}  // namespace io::platform
