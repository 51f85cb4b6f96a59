// The name and exclusive creation of a save's temporary file, and the
// removal of those a killed save left, the same on every system; the
// platform gives the exclusive open itself.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

#include "core/io/file_replace.h"

namespace io::platform {
namespace {

constexpr int kMaxCollisions = 100;
constexpr std::size_t kHexDigits = 16;

// A little before this process started, as the file system tells time. A
// temporary file last written before it cannot belong to a save of this
// process. The margin covers file times kept in whole seconds (the Windows
// C runtime's, and FAT's two-second steps): a file written just after the
// start must never look older than it.
const std::filesystem::file_time_type kProcessStart =
    std::filesystem::file_time_type::clock::now() - std::chrono::seconds(3);

using Name = std::filesystem::path::string_type;

bool IsLowerHex(Name::value_type c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Whether name is prefix + "." + 16 hex digits + ".tmp".
bool IsTemporaryName(const Name &name, const Name &prefix) {
    const std::size_t length = prefix.size() + 1 + kHexDigits + 4;
    if (name.size() != length || name.compare(0, prefix.size(), prefix) != 0 ||
        name[prefix.size()] != '.') {
        return false;
    }
    for (std::size_t i = prefix.size() + 1; i < prefix.size() + 1 + kHexDigits; ++i) {
        if (!IsLowerHex(name[i]))
            return false;
    }
    const Name::value_type *tail = name.c_str() + prefix.size() + 1 + kHexDigits;
    return tail[0] == '.' && tail[1] == 't' && tail[2] == 'm' && tail[3] == 'p';
}

}  // namespace

std::uint64_t RandomNumber() {
    static std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int CreateTemporaryBeside(const std::filesystem::path &target,
                          const std::function<std::uint64_t()> &random,
                          std::filesystem::path &name) {
    for (int attempt = 0; attempt < kMaxCollisions; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        std::filesystem::path candidate = target;
        candidate += suffix;
        const int fd = CreateNewFile(candidate);
        if (fd >= 0) {
            name = std::move(candidate);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

void RemoveLeftoverTemporaries(const std::filesystem::path &target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    const Name prefix = target.filename().native();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::directory_entry &entry = *it;
        if (!IsTemporaryName(entry.path().filename().native(), prefix))
            continue;
        // Only files of our own making: never a link or a folder.
        std::error_code entryError;
        if (!std::filesystem::is_regular_file(entry.symlink_status(entryError)))
            continue;
        const std::filesystem::file_time_type written = entry.last_write_time(entryError);
        if (!entryError && written < kProcessStart)
            std::filesystem::remove(entry.path(), entryError);
    }
}

}  // namespace io::platform
