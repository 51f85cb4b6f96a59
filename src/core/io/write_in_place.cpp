// Writing a file in place, where no temporary file can be made beside it:
// the same on every system, from the platform's plain calls.
#include <cerrno>
#include <string>

#include "core/io/file_replace.h"

namespace io::platform {
namespace {

ReplaceResult Closed(int fd, ReplaceStep step, int error) {
    CloseFile(fd);
    return {step, error};
}

}  // namespace

ReplaceResult WriteInPlace(const std::filesystem::path &target, std::string_view bytes) {
    std::uint64_t size = 0;
    const int fd = OpenInPlace(target, size);
    if (fd < 0)
        return {errno == 0 ? ReplaceStep::NotAFile : ReplaceStep::Create, errno};
    // The old contents first: they go back when the new ones fail. They are
    // held in memory, so only up to a bound.
    if (size > kMaxInPlaceBytes)
        return Closed(fd, ReplaceStep::Create, EFBIG);
    std::string old;
    try {
        old.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc &) {
        return Closed(fd, ReplaceStep::Create, ENOMEM);
    }
    if (!ReadInto(fd, old))
        return Closed(fd, ReplaceStep::Create, errno);
    if (!WriteFromStart(fd, bytes)) {
        const int error = errno;
        const bool restored = WriteFromStart(fd, old);
        return Closed(fd, restored ? ReplaceStep::Write : ReplaceStep::Restore, error);
    }
    if (CloseFile(fd) != 0)
        return {ReplaceStep::Write, errno};
    return {};
}

}  // namespace io::platform
