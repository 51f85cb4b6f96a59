#pragma once

// The names of the files that were renamed into a folder, in the order the
// system saw it happen: how a save's temporary file takes the file's place.

#include <QStringList>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

class RenamedIntoFolder {
  public:
    explicit RenamedIntoFolder(const char *folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        if (fd_ >= 0)
            inotify_add_watch(fd_, folder, IN_MOVED_TO);
    }
    ~RenamedIntoFolder() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RenamedIntoFolder(const RenamedIntoFolder &) = delete;
    RenamedIntoFolder &operator=(const RenamedIntoFolder &) = delete;

    bool Works() const { return fd_ >= 0; }

    // The names since the last call.
    QStringList Take() {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                if (event.len > 0)
                    names << QString::fromUtf8(buffer + at + sizeof event);
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        return names;
    }

  private:
    int fd_;
};
#endif
