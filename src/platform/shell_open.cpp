#include "platform/shell_open.h"

#ifdef _WIN32
#include <filesystem>

#include "platform/win32_shell_open.h"
#else
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#endif

namespace platform {

#ifdef _WIN32

void ShellOpenFile(const QString &path) {
    Win32ShellOpenFile(std::filesystem::path(path.toStdU16String()));
}

void ShellOpenAddress(const QString &address) {
    Win32ShellOpenAddress(address.toStdWString());
}

#else

void ShellOpenFile(const QString &path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void ShellOpenAddress(const QString &address) {
    QDesktopServices::openUrl(QUrl(address));
}

#endif

}  // namespace platform
