#pragma once

// Opening a file or a web address with the desktop's associated application.
// Whether that worked is not reported: a missing file or an unreachable site
// gives no message of the program's own. The owner is the program's window
// that asks: on Windows the shell shows its own messages over it.

#include <qwindowdefs.h>
#include <QString>
#include <filesystem>

namespace platform {

// A relative path is taken from the current directory. The path goes to the
// desktop in the system's own form, whatever bytes its names hold. On
// Windows the application's window comes up restored.
void ShellOpenFile(const std::filesystem::path &path, WId owner);

// A full address such as "http://host/page". On Windows the browser's window
// is shown as it is.
void ShellOpenAddress(const QString &address, WId owner);

// Lets the desktop's opener run as a process of its own, started without a
// copy of this one (a fork of a large program costs as much as its memory).
// It becomes the handler of file and web addresses for QDesktopServices, so
// that a handler set later for a scheme still takes its place. Called once
// at start-up; on Windows the shell starts the application without one.
void InstallDesktopOpener();

}  // namespace platform
