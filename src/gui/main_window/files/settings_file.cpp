// config.cfg at start-up and at close: read within its bound, and written
// with the databases, never replacing unasked a file that was too large to
// read or that another copy of the program wrote since it was read.
#include <optional>

#include "core/format/config_file.h"
#include "core/format/save_rules.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/files/files_area.h"
#include "gui/qt/command_guard.h"
#include "gui/qt/qt_text.h"

namespace {

QString Message(const io::Failure &error) {
    return FromUtf8(error.Text());
}

}  // namespace

void FilesArea::ReadSettings(data::Settings &settings, data::ConfigWindow &window) {
    if (const std::optional<text::Utf8Text> warning = rules_.ReadSettings(settings, window))
        ShowWarning(&form_, QStringLiteral("Внимание!"), FromUtf8(*warning));
}

bool FilesArea::MayReplaceSettings(const std::string &bytes, QStringList &errors) {
    data::SaveErrors refused;
    const bool may = rules_.MayReplaceSettings(bytes, Questions(), refused);
    errors << FromUtf8(refused);
    return may;
}

QStringList FilesArea::SaveSettings(const data::Settings &settings,
                                    const data::ConfigWindow &window) {
    QStringList errors;
    const std::optional<QString> failure = FailureOf([&] {
        if (!MayReplaceSettings(data::FormatConfig(settings, window), errors))
            return;
        if (const io::Status written = data::WriteConfig(settings, window); !written.Ok()) {
            errors << QStringLiteral("Настройки не сохранены.\n") + Message(written.Error());
            return;
        }
        rules_.NoteSettingsWritten();
    });
    if (failure)
        errors << QStringLiteral("Настройки не сохранены: %1.").arg(*failure);
    return errors;
}
