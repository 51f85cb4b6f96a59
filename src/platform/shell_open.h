#pragma once

// Opening a file or a web address with the desktop's associated application.
// Whether that worked is not reported: a missing file or an unreachable site
// gives no message of the program's own.

#include <QString>
#include <filesystem>

namespace platform {

// A relative path is taken from the current directory. The path goes to the
// desktop in the system's own form, whatever bytes its names hold.
void ShellOpenFile(const std::filesystem::path &path);

// A full address such as "http://host/page".
void ShellOpenAddress(const QString &address);

}  // namespace platform
