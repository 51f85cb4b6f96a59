// Saving on Windows: an exclusive temporary file beside the target, flushed
// to the disk, then moved over the target with the call that replaces an
// existing file (a plain rename refuses to); or, in a folder that takes no
// new file, the target written in place. Paths go through the wide API.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <system_error>

#include "core/io/file_replace.h"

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

ReplaceResult Fail(ReplaceStep step, int error, int fd, const std::filesystem::path &created) {
    if (fd >= 0)
        ::_close(fd);
    if (!created.empty())
        DeleteFileW(created.c_str());
    return {step, error};
}

}  // namespace

bool ReadInto(int fd, std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t left = bytes.size() - done;
        const unsigned chunk = left > (1u << 30) ? 1u << 30 : static_cast<unsigned>(left);
        const int got = ::_read(fd, bytes.data() + done, chunk);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

long long ReadSome(int fd, char *to, std::size_t count) {
    return ::_read(fd, to, count > (1u << 30) ? 1u << 30 : static_cast<unsigned>(count));
}

bool SkipBytes(int fd, std::uint64_t count) {
    return ::_lseeki64(fd, static_cast<long long>(count), SEEK_CUR) >= 0;
}

std::filesystem::path WriteTarget(const std::filesystem::path &path, int &error) {
    error = 0;
    return path;
}

int CreateNewFile(const std::filesystem::path &path) {
    return ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
}

int OpenInPlace(const std::filesystem::path &target, std::uint64_t &size) {
    const int fd = ::_wopen(target.c_str(), _O_RDWR | _O_BINARY | _O_NOINHERIT);
    if (fd < 0)
        return -1;
    const __int64 length = ::_filelengthi64(fd);
    const bool disk = GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(fd))) == FILE_TYPE_DISK;
    if (!disk || length < 0) {
        const int error = disk ? errno : 0;
        ::_close(fd);
        errno = error;
        return -1;
    }
    size = static_cast<std::uint64_t>(length);
    return fd;
}

bool WriteFromStart(int fd, std::string_view bytes) {
    return ::_lseeki64(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
           ::_chsize_s(fd, static_cast<__int64>(bytes.size())) == 0 && ::_commit(fd) == 0;
}

int CloseFile(int fd) {
    return ::_close(fd);
}

ReplaceResult WriteNewFile(const std::filesystem::path &path, std::string_view bytes) {
    const int fd = CreateNewFile(path);
    if (fd < 0)
        return {ReplaceStep::Create, errno};
    if (!WriteAll(fd, bytes) || ::_commit(fd) != 0)
        return Fail(ReplaceStep::Write, errno, fd, path);
    if (::_close(fd) != 0)
        return Fail(ReplaceStep::Write, errno, -1, path);
    return {};
}

ReplaceResult ReplaceFile(const std::filesystem::path &path, const Contents &contents) {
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
    if (fd < 0) {
        if (attributes == INVALID_FILE_ATTRIBUTES || !MayWriteInPlaceAfter(errno))
            return {ReplaceStep::Create, errno};
        // A folder that takes no new file may still hold a file we may write.
        const ReplaceResult inPlace = WriteInPlace(path, contents.Whole());
        if (inPlace.step == ReplaceStep::None)
            RemoveLeftoverTemporaries(path);
        return inPlace;
    }
    bool ok = false;
    try {
        ok = contents.WriteTo([fd](std::string_view piece) { return WriteAll(fd, piece); });
    } catch (...) {
        ::_close(fd);
        DeleteFileW(temporary.c_str());
        throw;
    }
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
    RemoveLeftoverTemporaries(path);
    return {};
}

}  // namespace io::platform
