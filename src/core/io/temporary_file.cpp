// The name and exclusive creation of a save's temporary file, and the
// removal of those a killed save left, the same on every system; the
// platform gives the exclusive open itself.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

#ifndef _WIN32
#include <unistd.h>
#endif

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

// "." + 16 hex digits + ".tmp" after the prefix.
constexpr std::size_t kSuffixLength = 1 + kHexDigits + 4;

bool IsLowerHex(Name::value_type c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

std::filesystem::path FolderOf(const std::filesystem::path &target) {
    std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The longest name the target's folder takes, in the units of a name.
std::size_t NameLimit(const std::filesystem::path &target) {
#ifdef _WIN32
    (void)target;
    return 255;
#else
    const long limit = ::pathconf(FolderOf(target).c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
#endif
}

// Whether a name may be cut before its unit at: not inside a character.
bool IsCharacterStart(const Name &name, std::size_t at) {
#ifdef _WIN32
    return at == 0 || name[at - 1] < 0xD800 || name[at - 1] > 0xDBFF;  // no high surrogate
#else
    return (static_cast<unsigned char>(name[at]) & 0xC0) != 0x80;  // no UTF-8 continuation
#endif
}

// What a temporary name of target begins with: the target's name, or, when
// the suffix would make the name too long for the folder, as much of it as
// leaves the temporary name no longer than the target's own.
Name TemporaryPrefix(const std::filesystem::path &target) {
    const Name name = target.filename().native();
    if (name.size() + kSuffixLength <= NameLimit(target))
        return name;
    std::size_t cut = name.size() > kSuffixLength ? name.size() - kSuffixLength : 0;
    while (cut > 0 && !IsCharacterStart(name, cut))
        --cut;
    return name.substr(0, cut);
}

// Whether name is prefix + "." + 16 hex digits + ".tmp".
bool IsTemporaryName(const Name &name, const Name &prefix) {
    const std::size_t length = prefix.size() + kSuffixLength;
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

bool MayWriteInPlaceAfter(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

int CreateTemporaryBeside(const std::filesystem::path &target,
                          const std::function<std::uint64_t()> &random,
                          std::filesystem::path &name) {
    const std::filesystem::path prefix = target.parent_path() / TemporaryPrefix(target);
    for (int attempt = 0; attempt < kMaxCollisions; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        std::filesystem::path candidate = prefix;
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
    const Name prefix = TemporaryPrefix(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(target), ec);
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
