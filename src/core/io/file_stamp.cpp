/*
 * Builds a FileStamp for a path from the system's own file information: on Windows from a handle
 * opened only for its attributes, elsewhere from stat(). Both branches fill the same four fields,
 * so two stamps compare equal only when device, file number, size and modification time all match.
 */
#include "core/io/file_stamp.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace io {

#ifdef _WIN32

std::optional<FileStamp> StampOf(const std::filesystem::path &path) {
    // Opened for its attributes only, sharing everything: no other program
    // is hindered, and a folder opens too.
    const HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    // Closed before the result is checked, so the handle is freed whether or not the information
    // was read.
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    FileStamp stamp;
    stamp.device = info.dwVolumeSerialNumber;
    // Two 32-bit halves joined into one 64-bit number: high 1 and low 2 give 4294967298; the size
    // is built the same way.
    stamp.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.modified = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
        info.ftLastWriteTime.dwLowDateTime);
    return stamp;
}

#else

std::optional<FileStamp> StampOf(const std::filesystem::path &path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.file = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    // Nanoseconds since the epoch: 5 seconds and 7 nanoseconds give 5000000007.
    stamp.modified =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

#endif

}  // namespace io
