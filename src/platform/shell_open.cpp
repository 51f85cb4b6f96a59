#include "platform/shell_open.h"

#ifdef _WIN32
#include "platform/win32_shell_open.h"
#else
#include <spawn.h>
#include <sys/wait.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>

extern char **environ;
#endif

namespace platform {

#ifdef _WIN32

void ShellOpenFile(const std::filesystem::path &path, WId owner) {
    Win32ShellOpenFile(path, reinterpret_cast<HWND>(owner));
}

void ShellOpenAddress(const QString &address, WId owner) {
    Win32ShellOpenAddress(address.toStdWString(), reinterpret_cast<HWND>(owner));
}

#else

void ShellOpenFile(const std::filesystem::path &path, WId) {
    std::error_code ec;
    const std::filesystem::path full =
        path.is_absolute() ? path : std::filesystem::current_path(ec) / path;
    if (ec)
        return;  // the working folder is gone: there is nothing to open
    // The address is made from the path's bytes, percent-encoded, so that
    // names which are no valid text reach the opener unchanged.
    const QByteArray bytes = QByteArray::fromStdString(full.native());
    QDesktopServices::openUrl(
        QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode));
}

void ShellOpenAddress(const QString &address, WId) {
    QDesktopServices::openUrl(QUrl(address));
}

namespace {

// Starts the desktop's opener on an address as QDesktopServices would, but
// with posix_spawn, which copies nothing of this process. The opener may
// run as long as the application it starts, so a shell starts it in the
// background and ends at once; the address is the shell's argument, never
// part of its command.
class DesktopOpener : public QObject {
    Q_OBJECT
  public:
    static constexpr const char *kSchemes[] = {"file", "http", "https"};

    using QObject::QObject;
    ~DesktopOpener() override {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

  public slots:
    void open(const QUrl &url) const {
        const QByteArray address = url.toEncoded();
        const char *argv[] = {
            "sh", "-c", "xdg-open \"$1\" >/dev/null 2>&1 &", "sh", address.constData(), nullptr};
        pid_t shell = 0;
        if (posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char *const *>(argv),
                        environ) != 0) {
            return;
        }
        while (waitpid(shell, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
};

}  // namespace

#endif

void InstallDesktopOpener() {
#ifndef _WIN32
    // Without xdg-open Qt's own search for a launcher stays in charge.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return;
    auto *opener = new DesktopOpener(QCoreApplication::instance());
    for (const char *scheme : DesktopOpener::kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), opener, "open");
#endif
}

}  // namespace platform

#ifndef _WIN32
#include "shell_open.moc"
#endif
