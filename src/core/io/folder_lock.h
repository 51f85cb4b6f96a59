#pragma once

// A lock on the program's working folder, held while the program runs, that
// the system itself releases when the process ends in any way (a crash or a
// kill included), so no lock is ever left behind. Two copies of the program
// on one folder find each other through it.

#include <cstdint>
#include <filesystem>

namespace io {

class FolderLock {
  public:
    enum class State : std::uint8_t {
        Held,           // this object holds the lock
        HeldElsewhere,  // another process (or another lock object) holds it
        Unavailable,    // the folder cannot be locked here (file system, rights)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Tries once to lock folder, without waiting.
    State Take(const std::filesystem::path &folder);
    void Release();

  private:
    std::intptr_t handle_ = -1;
};

}  // namespace io
