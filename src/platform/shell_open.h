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

// Lets the desktop's opener run as a process of its own, started without a
// copy of this one (a fork of a large program costs as much as its memory).
// It becomes the handler of file and web addresses for QDesktopServices, so
// that a handler set later for a scheme still takes its place. Called once
// at start-up; on Windows the shell starts the application without one.
void InstallDesktopOpener();

}  // namespace platform
