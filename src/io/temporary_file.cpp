// The name and exclusive creation of a save's temporary file, the same on
// every system; the platform gives the exclusive open itself.
#include <cerrno>
#include <cstdio>
#include <random>

#include "io/file_replace.h"

namespace io::platform {
namespace {

constexpr int kMaxCollisions = 100;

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

}  // namespace io::platform
