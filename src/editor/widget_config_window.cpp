/*
 * Lets window settings read and change one wrapped QWidget: whether it is maximised, its size, and
 * the free area of the screen it is on. Each size setter changes one dimension and keeps the other
 * as the window has it now.
 */
#include "editor/widget_config_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The screen area that panels and docks leave free, on the window's screen.
QSize AvailableSize(const QWidget &window) {
    const QScreen *screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // Falls back to the primary screen, and to 800 by 700 when there is no screen at all.
    return screen != nullptr ? screen->availableGeometry().size() : QSize(800, 700);
}

}  // namespace

bool WidgetConfigWindow::IsMaximised() const {
    return window_.isMaximized();
}

int WidgetConfigWindow::Width() const {
    return window_.width();
}

int WidgetConfigWindow::Height() const {
    return window_.height();
}

int WidgetConfigWindow::AvailableWidth() const {
    return AvailableSize(window_).width();
}

int WidgetConfigWindow::AvailableHeight() const {
    return AvailableSize(window_).height();
}

void WidgetConfigWindow::Maximise() {
    // The flag is added to the current state rather than replacing it, so other state bits stay
    // set.
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

void WidgetConfigWindow::SetWidth(int width) {
    window_.resize(width, window_.height());
}

void WidgetConfigWindow::SetHeight(int height) {
    window_.resize(window_.width(), height);
}
