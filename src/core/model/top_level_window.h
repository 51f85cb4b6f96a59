#pragma once

// One top-level window of the desktop, as plain data: the platform layer
// lists them and the generator looks among them for an open document.

#include <cstddef>
#include <string>

namespace data {

// GetWindowText fills a 128-character buffer: at most 127 characters and a zero.
inline constexpr std::size_t kMaxCaptionLength = 127;

struct TopLevelWindow {
    // The caption as Windows-1251 bytes, at most kMaxCaptionLength of them;
    // empty when the window has none.
    std::string caption;
    // Shown on the desktop, minimized windows included (as IsWindowVisible).
    bool visible = false;
    // Has an owner window (GW_OWNER on Windows, WM_TRANSIENT_FOR on X11).
    bool owned = false;
};

}  // namespace data
