#pragma once

#include "core/format/config_file.h"

// A main window of 800 x 700 on a screen of 1920 x 1040 available pixels
// as config.cfg sees it, for tests and fuzzing.
struct FakeConfigWindow : data::ConfigWindow {
    bool maximised = false;
    int width = 800;
    int height = 700;
    int availableWidth = 1920;
    int availableHeight = 1040;
    bool IsMaximised() const override { return maximised; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    int AvailableWidth() const override { return availableWidth; }
    int AvailableHeight() const override { return availableHeight; }
    void Maximise() override { maximised = true; }
    void SetWidth(int w) override { width = w; }
    void SetHeight(int h) override { height = h; }
};
