#pragma once

#include <vector>

#include "core/model/top_level_window.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "working_folder.h"

// A main window in a fresh working folder with its settings dialog, and no
// other program's window open: what a run of "ЗАПОЛНИТЬ НАРЯД" needs.
struct GenerationWindow {
    WorkingFolder folder{WorkingFolder::WithBaseAndPermits};
    TForm1 form;
    TForm2 settings{&form};

    GenerationWindow() {
        form.SetDialogs({&settings, nullptr, nullptr, nullptr, nullptr});
        form.SetWindowLister([] { return std::vector<data::TopLevelWindow>{}; });
    }
};
