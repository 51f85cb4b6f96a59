#pragma once

// The window list of an X server, read from its window tree through xcb.

#include <vector>

#include "core/model/top_level_window.h"

struct xcb_connection_t;
typedef struct _XDisplay Display;

namespace platform {

// The top-level windows of every screen of the connection, screen by screen,
// each topmost first. Under a window manager that publishes
// _NET_CLIENT_LIST_STACKING these are its client windows; otherwise the
// children of the root window that are not override-redirect, each replaced by
// the window inside it that carries WM_STATE (the client in a window manager's
// frame) when there is one. The display, which may be null, is the Xlib
// display of the same server, used to decode COMPOUND_TEXT titles.
std::vector<data::TopLevelWindow> X11TopLevelWindows(xcb_connection_t *connection,
                                                     Display *display);

}  // namespace platform
