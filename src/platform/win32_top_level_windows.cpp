#include "platform/win32_top_level_windows.h"

#include <windows.h>

namespace platform {
namespace {

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
    char caption[kMaxCaptionLength + 1] = {};
    const int length = GetWindowTextA(window, caption, static_cast<int>(sizeof caption));
    reinterpret_cast<std::vector<WindowInfo> *>(list)->push_back(
        {std::string(caption, length > 0 ? static_cast<std::size_t>(length) : 0),
         IsWindowVisible(window) != FALSE, GetWindow(window, GW_OWNER) != nullptr});
    return TRUE;
}

}  // namespace

std::vector<WindowInfo> Win32TopLevelWindows() {
    // EnumWindows walks the same Z order as a GetWindow(GW_HWNDNEXT) loop, but
    // cannot loop forever or reach a destroyed handle when windows come and go
    // during the walk.
    std::vector<WindowInfo> windows;
    EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace platform
