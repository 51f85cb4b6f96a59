#pragma once

#include "core/format/config_file.h"

class QWidget;

// A top-level widget seen through the window interface of config.cfg. Its
// available size is the room that its frame has on the screen, from where
// the window stands.
class WidgetConfigWindow : public data::ConfigWindow {
  public:
    explicit WidgetConfigWindow(QWidget &window) : window_(window) {}

    bool IsMaximised() const override;
    int Width() const override;
    int Height() const override;
    int AvailableWidth() const override;
    int AvailableHeight() const override;
    void Maximise() override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;

  private:
    QWidget &window_;
};

// Shrinks a window that is neither maximised nor full screen until its
// frame, where it stands, lies inside the screen's available area (its
// minimum size still holds).
void KeepFrameOnScreen(QWidget &window);
