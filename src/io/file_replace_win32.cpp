// Saving on Windows: a temporary file beside the target, flushed, then
// renamed over the target.
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "io/file_replace.h"

namespace io::platform {
namespace {

constexpr int kMaxCollisions = 100;

std::uint64_t RandomNumber() {
    static std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int ErrnoOf(const std::error_code &ec) {
    const std::error_condition condition = ec.default_error_condition();
    return condition.category() == std::generic_category() ? condition.value() : EIO;
}

}  // namespace

std::filesystem::path WriteTarget(const std::filesystem::path &path, int &error) {
    error = 0;
    return path;
}

int CreateTemporaryBeside(const std::filesystem::path &, const std::function<std::uint64_t()> &,
                          std::filesystem::path &) {
    errno = ENOSYS;
    return -1;
}

ReplaceResult ReplaceFile(const std::filesystem::path &path, std::string_view bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return {ReplaceStep::NotAFile, EISDIR};

    std::filesystem::path temporary;
    std::FILE *file = nullptr;
    for (int attempt = 0; attempt < kMaxCollisions && file == nullptr; ++attempt) {
        wchar_t suffix[24];
        std::swprintf(suffix, 24, L".%016llx.tmp", static_cast<unsigned long long>(RandomNumber()));
        temporary = path;
        temporary += suffix;
        if (!std::filesystem::exists(temporary, ec))
            file = ::_wfopen(temporary.c_str(), L"wb");
    }
    if (file == nullptr)
        return {ReplaceStep::Create, errno};

    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = ok ? 0 : errno;
    if (ok && std::fflush(file) != 0)
        ok = false, error = errno;
    if (std::fclose(file) != 0 && ok)
        ok = false, error = errno;
    if (!ok) {
        std::filesystem::remove(temporary, ec);
        return {ReplaceStep::Write, error};
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        const int renameError = ErrnoOf(ec);
        std::filesystem::remove(temporary, ec);
        return {ReplaceStep::Replace, renameError};
    }
    return {};
}

}  // namespace io::platform
