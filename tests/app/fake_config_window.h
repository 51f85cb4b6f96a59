#pragma once

#include "app/config_file.h"

// A main window of 800 x 700 as config.cfg sees it, for tests and fuzzing.
struct FakeConfigWindow : ConfigWindow {
    bool maximised = false;
    int width = 800;
    int height = 700;
    bool IsMaximised() const override { return maximised; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Maximise() override { maximised = true; }
    void SetWidth(int w) override { width = w; }
    void SetHeight(int h) override { height = h; }
};
