#include "editor/widget_config_window.h"

#include <QWidget>

bool WidgetConfigWindow::IsMaximised() const {
    return window_.isMaximized();
}

int WidgetConfigWindow::Width() const {
    return window_.width();
}

int WidgetConfigWindow::Height() const {
    return window_.height();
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
