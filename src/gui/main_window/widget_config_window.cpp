#include "gui/main_window/widget_config_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The screen area that panels and docks leave free, on the window's screen.
QRect AvailableArea(const QWidget &window) {
    const QScreen *screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 700);
}

// The frame's width and height beyond the window's own (0 while the
// window manager has not framed the window yet).
QSize FrameExtra(const QWidget &window) {
    return window.frameGeometry().size() - window.size();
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

// The window's position is its frame's top left corner: the room is what
// lies right of it and below it, less the frame.
int WidgetConfigWindow::AvailableWidth() const {
    const QRect area = AvailableArea(window_);
    return area.x() + area.width() - window_.x() - FrameExtra(window_).width();
}

int WidgetConfigWindow::AvailableHeight() const {
    const QRect area = AvailableArea(window_);
    return area.y() + area.height() - window_.y() - FrameExtra(window_).height();
}

void KeepFrameOnScreen(QWidget &window) {
    if (window.isMaximized() || window.isFullScreen())
        return;
    const WidgetConfigWindow room(window);
    const QSize fitting(std::min(window.width(), room.AvailableWidth()),
                        std::min(window.height(), room.AvailableHeight()));
    if (fitting != window.size())
        window.resize(fitting);
}

void WidgetConfigWindow::Maximise() {
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

void WidgetConfigWindow::SetWidth(int width) {
    window_.resize(width, window_.height());
}

void WidgetConfigWindow::SetHeight(int height) {
    window_.resize(window_.width(), height);
}
