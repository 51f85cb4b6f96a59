#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

void ShellOpenFile(const QString &path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void ShellOpenAddress(const QString &address) {
    QDesktopServices::openUrl(QUrl(address));
}

}  // namespace platform
