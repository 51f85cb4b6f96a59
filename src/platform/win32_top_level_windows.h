#pragma once

#include <vector>

#include "core/model/top_level_window.h"

namespace platform {

// The top-level windows of the current desktop, topmost first.
std::vector<data::TopLevelWindow> Win32TopLevelWindows();

}  // namespace platform
