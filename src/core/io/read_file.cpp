// Reading a file, whole or in pieces. Every check before the read is here,
// in one place: the file is opened without blocking (a FIFO without a
// writer or a device would hold the program for ever), it must be a regular
// file, and it must not be larger than the caller's bound.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include <utility>

#include "core/io/file_replace.h"
#include "core/io/files.h"
#include "core/io/input_file.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <cstdlib>  // _doserrno
#else
#include <unistd.h>
#endif

namespace io {
namespace {

// Digits in groups of three, as Russian texts write large numbers, joined
// by no-break spaces (U+00A0) so that a message never breaks a number.
std::string Grouped(std::uint64_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, "\u00A0");
    return digits;
}

std::string Refused(const std::filesystem::path &path, const std::string &reason) {
    return "Не удалось открыть файл \"" + DisplayPath(path) + "\": " + reason + ".";
}

Failure Failed(ReadFailure failure, const std::filesystem::path &path, const std::string &reason) {
    Failure refused = FailureOf(text::Utf8Text(Refused(path, reason)), path);
    refused.read = failure;
    return refused;
}

Failure TooLarge(const std::filesystem::path &path, std::uint64_t size, std::uint64_t maxBytes) {
    return Failed(ReadFailure::TooLarge, path,
                  "файл слишком велик (" + Grouped(size) + " байт, а можно не больше " +
                      Grouped(maxBytes) + " байт)");
}

// An open file that closes itself.
struct OpenFile {
    int fd = -1;
    OpenFile() = default;
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile() {
        if (fd >= 0) {
#ifdef _WIN32
            ::_close(fd);
#else
            ::close(fd);
#endif
        }
    }
};

#ifdef _WIN32

// What a handle that is no disk file leads to.
const char *KindOf(DWORD fileType) {
    return fileType == FILE_TYPE_PIPE ? "это канал" : "это устройство";
}

Status CheckFolder(const std::filesystem::path &path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Failed(ReadFailure::Folder, path, ReasonOf(EISDIR));
    return {};
}

// Opens path and checks it; size is set for a regular file.
Status Open(const std::filesystem::path &path, std::uint64_t maxBytes, OpenFile &file,
            std::uint64_t &size) {
    if (Status folder = CheckFolder(path); !folder.Ok())
        return folder;
    file.fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (file.fd < 0) {
        const int error = errno;
        // A program that opened the file without sharing it (as word
        // processors and spreadsheets do) gives only EACCES in errno.
        const unsigned long system = _doserrno;
        if (system == ERROR_SHARING_VIOLATION || system == ERROR_LOCK_VIOLATION)
            return Failed(ReadFailure::InUse, path, "файл открыт в другой программе");
        return Failed(error == ENOENT ? ReadFailure::Missing : ReadFailure::Other, path,
                      ReasonOf(error));
    }
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.fd));
    const DWORD type = GetFileType(handle);
    if (type != FILE_TYPE_DISK)
        return Failed(ReadFailure::NotAFile, path, ReasonOf(0) + " (" + KindOf(type) + ")");
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(handle, &length))
        return Failed(ReadFailure::Other, path, ReasonOf(EIO));
    size = static_cast<std::uint64_t>(length.QuadPart);
    if (size > maxBytes)
        return TooLarge(path, size, maxBytes);
    return {};
}

#else

// What a file that is no regular file is, for the message.
std::string NotARegularFile(mode_t mode) {
    const char *kind = S_ISFIFO(mode) ? "это именованный канал"
                       : S_ISSOCK(mode) ? "это сокет"
                                        : "это устройство";
    return ReasonOf(0) + " (" + kind + ")";
}

// The checks of a file's status, the same before and after opening it.
Status CheckStatus(const std::filesystem::path &path, const struct stat &status,
                   std::uint64_t maxBytes) {
    if (S_ISDIR(status.st_mode))
        return Failed(ReadFailure::Folder, path, ReasonOf(EISDIR));
    if (!S_ISREG(status.st_mode))
        return Failed(ReadFailure::NotAFile, path, NotARegularFile(status.st_mode));
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxBytes)
        return TooLarge(path, size, maxBytes);
    return {};
}

// The failure of an open or stat call: a name that leads nowhere, or the
// system's reason.
Status FailedCall(const std::filesystem::path &path, int error) {
    return Failed(error == ENOENT ? ReadFailure::Missing : ReadFailure::Other, path,
                  ReasonOf(error));
}

Status Open(const std::filesystem::path &path, std::uint64_t maxBytes, OpenFile &file,
            std::uint64_t &size) {
    // O_NONBLOCK: a FIFO opens at once and no device waits for a carrier;
    // O_NOCTTY: a terminal never becomes the program's.
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all: say what it is.
        struct stat status {};
        if (error != ENOENT && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return CheckStatus(path, status, maxBytes);
        return FailedCall(path, error);
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return FailedCall(path, errno);
    if (Status check = CheckStatus(path, status, maxBytes); !check.Ok())
        return check;
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
    size = static_cast<std::uint64_t>(status.st_size);
    return {};
}

#endif

}  // namespace

Status CheckBeforeReading(const std::filesystem::path &path, std::uint64_t maxBytes) {
#ifdef _WIN32
    // Opening blocks on nothing here, and the checks are those of a read.
    OpenFile file;
    std::uint64_t size = 0;
    return Open(path, maxBytes, file, size);
#else
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return FailedCall(path, errno);
    return CheckStatus(path, status, maxBytes);
#endif
}

InputFile::~InputFile() {
    OpenFile file;  // closes it as every file read here is closed
    file.fd = fd_;
}

Status InputFile::Open(const std::filesystem::path &path, std::uint64_t maxBytes) {
    path_ = path;
    OpenFile file;
    Status check = io::Open(path, maxBytes, file, size_);
    if (check.Ok())
        fd_ = std::exchange(file.fd, -1);
    return check;
}

void InputFile::FailReading(int error) const {
    throw ReadError("Не удалось прочитать файл \"" + DisplayPath(path_) + "\": " + ReasonOf(error) +
                    ".");
}

std::size_t InputFile::Read(char *to, std::size_t count) {
    const long long got = platform::ReadSome(fd_, to, count);
    if (got < 0)
        FailReading(errno);
    return static_cast<std::size_t>(got);
}

void InputFile::Skip(std::uint64_t count) {
    if (count > 0 && !platform::SkipBytes(fd_, count))
        FailReading(errno);
}

Result<std::string> ReadWholeFile(const std::filesystem::path &path, std::uint64_t maxBytes) {
    OpenFile file;
    std::uint64_t size = 0;
    if (Status check = Open(path, maxBytes, file, size); !check.Ok())
        return check.Error();
    std::string bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc &) {
        return Failed(ReadFailure::Other, path, ReasonOf(ENOMEM));
    }
    if (!platform::ReadInto(file.fd, bytes)) {
        const int error = errno;
        Failure failure =
            FailureOf(text::Utf8Text("Не удалось прочитать файл \"" + DisplayPath(path) +
                                     "\": " + ReasonOf(error) + "."),
                      path);
        failure.read = ReadFailure::Other;
        return failure;
    }
    return bytes;
}

}  // namespace io
