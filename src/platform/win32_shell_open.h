#pragma once

// The Windows shell's "open" through its wide-character call, so that every
// character of a path or address reaches the shell whatever the system's ANSI
// code page is.

#include <filesystem>
#include <string>

namespace platform {

// Opens the file with the application associated with its type. A relative
// path is taken from the current directory; the shell gets the full path.
// True when the shell accepted the request (the result is for tests: the
// program reports nothing either way).
bool Win32ShellOpenFile(const std::filesystem::path &file);

// Opens a full address such as "http://host/page" in the default browser.
bool Win32ShellOpenAddress(const std::wstring &address);

}  // namespace platform
