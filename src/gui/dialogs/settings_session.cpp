/*
 * Moves settings between a stored data::Settings and the settings dialog's controls.
 * ApplySettingsToDialog fills the controls only once; after that the controls are treated as the
 * live values. ReadControls reads the controls back over a base Settings, and both
 * CopyBackFromDialog and Live use it. The radio buttons are written to the dialog but never read
 * back.
 */
#include "gui/dialogs/settings_session.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "core/format/config_file.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/qt/qt_text.h"

namespace {

// The dialog's controls over a base whose radio-button flags stay as they are.
data::Settings ReadControls(const TForm2 &dialog, data::Settings settings) {
    // Only the fields listed here are overwritten. Every other field of the base, including the
    // wording flags, keeps its value.
    settings.FillWithDashes = dialog.LineCell->isChecked();
    settings.PrefixSubdivision = dialog.CheckBox2->isChecked();
    settings.IssuerInstructsSelf = dialog.CheckBox3->isChecked();
    settings.GroupsInAllTables = dialog.GruppaB->isChecked();
    settings.SeparateInstructionTables = dialog.CheckBox5->isChecked();
    settings.InsertStamp = dialog.stz->isChecked();
    // The edit's text is converted to Windows-1251 and passed through data::OneLinePrefix before
    // it is stored.
    settings.GroupPrefix = data::OneLinePrefix(ToCp1251(dialog.GRUPPA->text()));
    return settings;
}

}  // namespace

void SettingsSession::ApplySettingsToDialog(TForm2 &dialog) {
    // Later calls leave the controls untouched, so changes the user made in an earlier showing
    // survive.
    if (SettingsApplied)
        return;
    // If both flags are set, RadioButton2 wins because it is set last and the pair is exclusive.
    // If neither is set, the default RadioButton1 stays checked.
    if (Saved.WordingImperative)
        dialog.RadioButton1->setChecked(true);
    if (Saved.WordingPerfective)
        dialog.RadioButton2->setChecked(true);
    dialog.LineCell->setChecked(Saved.FillWithDashes);
    dialog.CheckBox2->setChecked(Saved.PrefixSubdivision);
    dialog.CheckBox3->setChecked(Saved.IssuerInstructsSelf);
    dialog.GruppaB->setChecked(Saved.GroupsInAllTables);
    dialog.CheckBox5->setChecked(Saved.SeparateInstructionTables);
    dialog.GRUPPA->setText(FromCp1251(Saved.GroupPrefix));
    dialog.stz->setChecked(Saved.InsertStamp);
    // This keeps LineCell1 the opposite of CheckBox5 even if setting CheckBox5 caused no toggle.
    dialog.LineCell1->setChecked(!dialog.CheckBox5->isChecked());
    SettingsApplied = true;
}

void SettingsSession::CopyBackFromDialog(const TForm2 &dialog) {
    Saved = ReadControls(dialog, Saved);
}

data::Settings SettingsSession::Live(const TForm2 &dialog) const {
    data::Settings live = ReadControls(dialog, Saved);
    // The stamp comes from Saved, not from the stz box, so a change to the stamp reaches the
    // generator only after CopyBackFromDialog.
    live.InsertStamp = Saved.InsertStamp;
    return live;
}

void SettingsSession::ShowDialog(TForm2 &dialog) {
    ApplySettingsToDialog(dialog);
    dialog.exec();
    // The copy-back runs however the dialog was closed, whether by OK or by the close button.
    CopyBackFromDialog(dialog);
}
