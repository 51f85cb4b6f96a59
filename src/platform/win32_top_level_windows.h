#pragma once

#include <vector>

#include "platform/window_info.h"

namespace platform {

// The top-level windows of the current desktop, topmost first.
std::vector<WindowInfo> Win32TopLevelWindows();

}  // namespace platform
