#include "platform/win32_shell_open.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {
namespace {

bool ShellOpen(const wchar_t *target) {
    // ShellExecuteW returns a value greater than 32 on success.
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", target, nullptr, nullptr, SW_RESTORE);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace

bool Win32ShellOpenFile(const std::filesystem::path &file) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(file, error);
    if (error) {
        full = file;
    }
    return ShellOpen(full.make_preferred().c_str());
}

bool Win32ShellOpenAddress(const std::wstring &address) {
    return ShellOpen(address.c_str());
}

}  // namespace platform
