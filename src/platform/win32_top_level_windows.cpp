#include "platform/win32_top_level_windows.h"

#include <windows.h>

#include <string>

#include "core/text/cp1251.h"

namespace platform {
namespace {

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
    // The caption is read as UTF-16 and turned into Windows-1251 by the
    // program's own table: GetWindowTextA would give it in the system's ANSI
    // code page, where a Cyrillic caption is all "?" outside Russian Windows.
    wchar_t caption[data::kMaxCaptionLength + 1] = {};
    const int length =
        GetWindowTextW(window, caption, static_cast<int>(data::kMaxCaptionLength + 1));
    const std::u16string utf16(caption, caption + (length > 0 ? length : 0));
    reinterpret_cast<std::vector<data::TopLevelWindow> *>(list)->push_back(
        {text::Utf16ToCp1251(utf16), IsWindowVisible(window) != FALSE,
         GetWindow(window, GW_OWNER) != nullptr});
    return TRUE;
}

}  // namespace

std::vector<data::TopLevelWindow> Win32TopLevelWindows() {
    // EnumWindows walks the same Z order as a GetWindow(GW_HWNDNEXT) loop, but
    // cannot loop forever or reach a destroyed handle when windows come and go
    // during the walk.
    std::vector<data::TopLevelWindow> windows;
    EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace platform
