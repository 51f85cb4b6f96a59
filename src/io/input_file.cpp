/*
 * Opens a file by descriptor for reading and reads or skips its bytes. One set of small helpers
 * serves Windows (wide path, binary mode, 64-bit stat and seek) and another serves POSIX. Open
 * must succeed before Read or Skip; it records the path and the size, and on failure a message and
 * whether the file is missing. Read and Skip report failure by throwing ReadError with an I/O
 * message.
 */
#include "io/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "io/files.h"

namespace io {
namespace {

#ifdef _WIN32
int OpenForReading(const std::filesystem::path &path) {
    return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
bool SizeOf(int fd, std::uint64_t &size) {
    struct _stat64 status;
    if (::_fstat64(fd, &status) != 0)
        return false;
    size = static_cast<std::uint64_t>(status.st_size);
    return true;
}
long long ReadSome(int fd, char *to, std::size_t count) {
    // _read takes an unsigned count and returns an int, so one request is capped at INT_MAX bytes;
    // the caller loops for the rest.
    return ::_read(fd, to, static_cast<unsigned>(count > INT_MAX ? INT_MAX : count));
}
bool SkipBytes(int fd, std::uint64_t count) {
    return ::_lseeki64(fd, static_cast<long long>(count), SEEK_CUR) >= 0;
}
void Close(int fd) {
    ::_close(fd);
}
#else
int OpenForReading(const std::filesystem::path &path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}
bool SizeOf(int fd, std::uint64_t &size) {
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return false;
    size = static_cast<std::uint64_t>(status.st_size);
    return true;
}
long long ReadSome(int fd, char *to, std::size_t count) {
    return ::read(fd, to, count > SSIZE_MAX ? SSIZE_MAX : count);
}
bool SkipBytes(int fd, std::uint64_t count) {
    return ::lseek(fd, static_cast<off_t>(count), SEEK_CUR) >= 0;
}
void Close(int fd) {
    ::close(fd);
}
#endif

}  // namespace

InputFile::~InputFile() {
    if (fd_ >= 0)
        Close(fd_);
}

bool InputFile::Open(const std::filesystem::path &path) {
    path_ = path;
    std::error_code ec;
    // A folder is refused before opening, because a read-only open of a directory can succeed on
    // POSIX.
    if (std::filesystem::is_directory(path, ec)) {
        error_ = Failure("Не удалось прочитать файл", path, EISDIR);
        return false;
    }
    fd_ = OpenForReading(path);
    if (fd_ < 0) {
        // A failed open that left errno at 0 is reported as ENOENT. When the path does not exist
        // at all, ENOENT is reported whatever errno said.
        const int err = errno != 0 ? errno : ENOENT;
        missing_ = !std::filesystem::exists(path, ec);
        error_ = Failure("Не удалось открыть файл", path, missing_ ? ENOENT : err);
        return false;
    }
    if (!SizeOf(fd_, size_)) {
        error_ = Failure("Не удалось прочитать файл", path, EIO);
        return false;
    }
    return true;
}

void InputFile::FailReading() const {
    throw ReadError(Failure("Не удалось прочитать файл", path_, EIO));
}

std::size_t InputFile::Read(char *to, std::size_t count) {
    // The read is retried only after an interruption by a signal (EINTR); zero means end of file
    // and is returned as it is.
    for (;;) {
        const long long got = ReadSome(fd_, to, count);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            FailReading();
    }
}

void InputFile::Skip(std::uint64_t count) {
    // Skipping zero bytes does nothing and never touches the descriptor.
    if (count > 0 && !SkipBytes(fd_, count))
        FailReading();
}

}  // namespace io
