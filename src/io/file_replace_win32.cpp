// Saving on Windows: an exclusive temporary file beside the target, flushed
// to the disk, then moved over the target with the call that replaces an
// existing file (a plain rename refuses to). Paths go through the wide API.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <system_error>

#include "io/file_replace.h"

// windows.h makes ReplaceFile a macro for its own call.
#undef ReplaceFile

namespace io::platform {
namespace {

// The errno value of a Win32 error, for the message (the library's mapping).
int ErrnoOf(DWORD error) {
    const std::error_condition condition =
        std::error_code(static_cast<int>(error), std::system_category()).default_error_condition();
    return condition.category() == std::generic_category() ? condition.value() : EIO;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned chunk =
            bytes.size() > (1u << 30) ? 1u << 30 : static_cast<unsigned>(bytes.size());
        const int written = ::_write(fd, bytes.data(), chunk);
        if (written < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::filesystem::path WriteTarget(const std::filesystem::path &path, int &error) {
    error = 0;
    return path;
}

int CreateNewFile(const std::filesystem::path &path) {
    return ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
}

ReplaceResult ReplaceFile(const std::filesystem::path &path, std::string_view bytes) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return {ReplaceStep::NotAFile, EISDIR};
        // Refused here, with the other systems' message: Windows' own refusal
        // of the move says only "access denied", and Wine lets it replace.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return {ReplaceStep::ReadOnly, EACCES};
    }

    std::filesystem::path temporary;
    const int fd = CreateTemporaryBeside(path, RandomNumber, temporary);
    if (fd < 0)
        return {ReplaceStep::Create, errno};
    bool ok = WriteAll(fd, bytes);
    int error = ok ? 0 : errno;
    if (ok && ::_commit(fd) != 0)
        ok = false, error = errno;
    if (::_close(fd) != 0 && ok)
        ok = false, error = errno;
    if (ok && !MoveFileExW(temporary.c_str(), path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const int moveError = ErrnoOf(GetLastError());
        DeleteFileW(temporary.c_str());
        return {ReplaceStep::Replace, moveError};
    }
    if (!ok) {
        DeleteFileW(temporary.c_str());
        return {ReplaceStep::Write, error};
    }
    return {};
}

}  // namespace io::platform
