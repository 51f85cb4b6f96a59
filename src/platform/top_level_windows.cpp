/*
 * Picks the platform's list of top-level windows: the Win32 enumeration on Windows, the X11 one
 * when Qt runs on xcb with an X11 native interface, and an empty list otherwise.
 */
#include "platform/top_level_windows.h"

#ifdef _WIN32
#include "platform/win32_top_level_windows.h"
#else
#include <QGuiApplication>

#include "platform/x11_top_level_windows.h"
#endif

namespace platform {

std::vector<data::TopLevelWindow> TopLevelWindows() {
#ifdef _WIN32
    return Win32TopLevelWindows();
#else
#if QT_CONFIG(xcb)
    if (const auto *app = qGuiApp) {
        if (const auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>()) {
            return X11TopLevelWindows(x11->connection(), x11->display());
        }
    }
#endif
    return {};
#endif
}

}  // namespace platform
