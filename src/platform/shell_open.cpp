#include "platform/shell_open.h"

#ifdef _WIN32
#include "platform/win32_shell_open.h"
#else
#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>
#endif

namespace platform {

#ifdef _WIN32

void ShellOpenFile(const std::filesystem::path &path) {
    Win32ShellOpenFile(path);
}

void ShellOpenAddress(const QString &address) {
    Win32ShellOpenAddress(address.toStdWString());
}

#else

void ShellOpenFile(const std::filesystem::path &path) {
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

void ShellOpenAddress(const QString &address) {
    QDesktopServices::openUrl(QUrl(address));
}

#endif

}  // namespace platform
