#pragma once

#include "core/model/settings.h"

class TForm2;

// The saved settings of this run of the program and their hand-over to and
// from the settings dialog, whose controls are the live settings.
struct SettingsSession {
    data::Settings Saved;
    bool SettingsApplied = false;

    // Copies the saved settings into the dialog's controls, once per start.
    void ApplySettingsToDialog(TForm2 &dialog);

    // Copies the check boxes and the group prefix back into the saved
    // settings; the radio buttons are not copied.
    void CopyBackFromDialog(const TForm2 &dialog);

    // The settings as the generator reads them: the dialog's controls, with
    // the stamp taken from the saved setting.
    data::Settings Live(const TForm2 &dialog) const;

    // "Настройки": apply once, show modally, copy back however it closed.
    void ShowDialog(TForm2 &dialog);
};
