/*
 * Wraps ShellExecuteW's "open" verb for a file or an address. A file's path is made absolute and
 * given backslashes first.
 */
#include "platform/win32_shell_open.h"

#include <shellapi.h>

namespace platform {
namespace {

bool ShellOpen(HWND owner, const wchar_t *target, int show) {
    // ShellExecuteW returns a value greater than 32 on success.
    const HINSTANCE result = ShellExecuteW(owner, L"open", target, nullptr, nullptr, show);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace

bool Win32ShellOpenFile(const std::filesystem::path &file, HWND owner) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(file, error);
    // If the absolute path cannot be built, the path goes to the shell as given.
    if (error) {
        full = file;
    }
    return ShellOpen(owner, full.make_preferred().c_str(), SW_RESTORE);
}

bool Win32ShellOpenAddress(const std::wstring &address, HWND owner) {
    return ShellOpen(owner, address.c_str(), SW_SHOW);
}

}  // namespace platform
