#pragma once

// The Windows shell's "open" through its wide-character call, so that every
// character of a path or address reaches the shell whatever the system's ANSI
// code page is. The owner is the window over which the shell shows its own
// messages (an application missing for the file type, and the like).

#include <windows.h>

#include <filesystem>
#include <string>

namespace platform {

// Opens the file with the application associated with its type, its window
// restored (SW_RESTORE). A relative path is taken from the current directory;
// the shell gets the full path. True when the shell accepted the request (the
// result is for tests: the program reports nothing either way).
bool Win32ShellOpenFile(const std::filesystem::path &file, HWND owner);

// Opens a full address such as "http://host/page" in the default browser,
// its window shown as it is (SW_SHOW).
bool Win32ShellOpenAddress(const std::wstring &address, HWND owner);

}  // namespace platform
