// Linux and the other POSIX systems lock the folder itself with flock(): no
// file is made, a folder the user may not write can be locked too, and a
// second open of the folder conflicts even inside one process. Windows
// cannot lock a folder without barring everyone from it, so a hidden file
// in it is held open without sharing and goes away when it is closed.
#include "core/io/folder_lock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace io {

#ifdef _WIN32

namespace {

constexpr wchar_t kLockFileName[] = L"permit.lock";

}  // namespace

FolderLock::State FolderLock::Take(const std::filesystem::path &folder) {
    Release();
    const std::filesystem::path file = folder / kLockFileName;
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A file being deleted by the copy that held it refuses access too.
        const DWORD error = GetLastError();
        return error == ERROR_SHARING_VIOLATION ? State::HeldElsewhere : State::Unavailable;
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    return State::Held;
}

void FolderLock::Release() {
    if (handle_ != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = -1;
}

#else

FolderLock::State FolderLock::Take(const std::filesystem::path &folder) {
    Release();
    // O_CLOEXEC: programs the shell opener starts must not inherit the lock.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return State::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    }
    handle_ = fd;
    return State::Held;
}

void FolderLock::Release() {
    if (handle_ != -1)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
}

#endif

FolderLock::~FolderLock() {
    Release();
}

}  // namespace io
