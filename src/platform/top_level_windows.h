#pragma once

#include <vector>

#include "core/model/top_level_window.h"

namespace platform {

// The top-level windows of the desktop in Z order, topmost first: the order in
// which GetWindow(GW_HWNDFIRST) and then GW_HWNDNEXT walk them on Windows. On
// X11, the windows of every screen of the application's X connection, screen
// by screen. Empty where no such list can be had (offscreen, Wayland, or no
// QGuiApplication yet).
std::vector<data::TopLevelWindow> TopLevelWindows();

}  // namespace platform
