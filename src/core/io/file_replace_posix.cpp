// Saving on POSIX systems: an exclusive temporary file beside the target
// with the target's mode and owner, fsync, rename, fsync of the folder; or,
// in a folder that takes no new file, the target written in place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "core/io/file_replace.h"

namespace io::platform {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on link chains

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The mode a new file gets: what an ordinary creation would give.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the temporary file the target's owner and group where we may (a
// user may keep the group when he belongs to it), then its mode.
bool TakeOwnerAndMode(int fd, const struct stat *existing) {
    if (existing == nullptr)
        return ::fchmod(fd, NewFileMode()) == 0;
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), existing->st_gid);
    return ::fchmod(fd, existing->st_mode & 07777) == 0;
}

// Makes the rename itself durable; not every file system can sync a folder.
void SyncFolder(const std::filesystem::path &file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

ReplaceResult Fail(ReplaceStep step, int error, int fd, const std::filesystem::path &temporary) {
    if (fd >= 0)
        ::close(fd);
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    return {step, error};
}

}  // namespace

bool ReadInto(int fd, std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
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
    for (;;) {
        const ssize_t got = ::read(fd, to, std::min(count, static_cast<std::size_t>(SSIZE_MAX)));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool SkipBytes(int fd, std::uint64_t count) {
    return ::lseek(fd, static_cast<off_t>(count), SEEK_CUR) >= 0;
}

std::filesystem::path WriteTarget(const std::filesystem::path &path, int &error) {
    error = 0;
    std::filesystem::path target = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec)))
            return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            error = ec.value();
            return path;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    error = ELOOP;
    return path;
}

int CreateNewFile(const std::filesystem::path &path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int OpenInPlace(const std::filesystem::path &target, std::uint64_t &size) {
    const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        const int error = known ? 0 : errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    size = static_cast<std::uint64_t>(status.st_size);
    return fd;
}

bool WriteFromStart(int fd, std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

int CloseFile(int fd) {
    return ::close(fd);
}

ReplaceResult WriteNewFile(const std::filesystem::path &path, std::string_view bytes) {
    const int fd = CreateNewFile(path);
    if (fd < 0)
        return {ReplaceStep::Create, errno};
    if (::fchmod(fd, NewFileMode()) != 0)
        return Fail(ReplaceStep::Create, errno, fd, path);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        return Fail(ReplaceStep::Write, errno, fd, path);
    if (::close(fd) != 0)
        return Fail(ReplaceStep::Write, errno, -1, path);
    SyncFolder(path);
    return {};
}

ReplaceResult ReplaceFile(const std::filesystem::path &path, const Contents &contents) {
    int error = 0;
    const std::filesystem::path target = WriteTarget(path, error);
    if (error != 0)
        return {ReplaceStep::Create, error};

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return {ReplaceStep::Create, errno};
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            return {ReplaceStep::NotAFile, EISDIR};
        if (!S_ISREG(existing.st_mode))
            return {ReplaceStep::NotAFile, 0};
        // A file that nobody may write, or that this user may not write,
        // stays as it is, even where the folder would let us replace it.
        if ((existing.st_mode & 0222) == 0)
            return {ReplaceStep::ReadOnly, EACCES};
        if (::access(target.c_str(), W_OK) != 0)
            return {ReplaceStep::ReadOnly, errno};
    }

    std::filesystem::path temporary;
    const int fd = CreateTemporaryBeside(target, RandomNumber, temporary);
    if (fd < 0) {
        if (!exists || !MayWriteInPlaceAfter(errno))
            return {ReplaceStep::Create, errno};
        // A folder that takes no new file may still hold a file we may write.
        const ReplaceResult inPlace = WriteInPlace(target, contents.Whole());
        if (inPlace.step == ReplaceStep::None)
            RemoveLeftoverTemporaries(target);
        return inPlace;
    }
    if (!TakeOwnerAndMode(fd, exists ? &existing : nullptr))
        return Fail(ReplaceStep::Create, errno, fd, temporary);
    bool written = false;
    try {
        written = contents.WriteTo([fd](std::string_view piece) { return WriteAll(fd, piece); });
    } catch (...) {
        Fail(ReplaceStep::Write, 0, fd, temporary);
        throw;
    }
    if (!written || ::fsync(fd) != 0)
        return Fail(ReplaceStep::Write, errno, fd, temporary);
    if (::close(fd) != 0)
        return Fail(ReplaceStep::Write, errno, -1, temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return Fail(ReplaceStep::Replace, errno, -1, temporary);
    SyncFolder(target);
    RemoveLeftoverTemporaries(target);
    return {};
}

}  // namespace io::platform
