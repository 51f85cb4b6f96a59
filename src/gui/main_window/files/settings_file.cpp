// config.cfg at start-up and at close: read within its bound, and written
// with the databases, never replacing unasked a file that was too large to
// read or that another copy of the program wrote since it was read.
#include <QMessageBox>

#include "core/format/config_file.h"
#include "core/io/file_stamp.h"
#include "core/io/files.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/files/files_area.h"
#include "gui/qt/command_guard.h"
#include "gui/qt/qt_path.h"
#include "gui/qt/qt_text.h"

namespace {

const std::filesystem::path kSettingsPath = data::kConfigFileName;

QString Message(const io::Failure &error) {
    return FromUtf8(error.Text());
}

}  // namespace

void FilesArea::ReadSettings(data::Settings &settings, data::ConfigWindow &window) {
    // Taken before the file is read: a save by another copy in between
    // shows as a change.
    settingsOnDisk_ = io::StampOf(kSettingsPath);
    const io::Status read = data::ReadConfig(settings, window);
    // Any other file that cannot be read gives the defaults without a word,
    // as a missing one does.
    settingsRefused_ = io::ReadFailureOf(read) == io::ReadFailure::TooLarge;
    if (!settingsRefused_)
        return;
    ShowWarning(&form_, QStringLiteral("Внимание!"),
                QStringLiteral("Настройки не прочитаны, действуют настройки по умолчанию.\n") +
                    Message(read.Error()) +
                    QStringLiteral("\n\nПри выходе этот файл будет заменён только с вашего "
                                   "согласия."));
}

bool FilesArea::MayReplaceSettings(const std::string &bytes, QStringList &errors) {
    if (settingsRefused_) {
        const io::Status check = io::CheckBeforeReading(kSettingsPath, data::kMaxConfigFileBytes);
        if (io::ReadFailureOf(check) == io::ReadFailure::TooLarge) {
            const auto answer = AskWarning(
                &form_, QStringLiteral("Предупреждение!"),
                QStringLiteral("Файл \"%1\" не был прочитан при запуске.\n%2\n"
                               "Заменить его настройками программы? То, что в нём записано, "
                               "будет потеряно.")
                    .arg(ShownPath(kSettingsPath), Message(check.Error())),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer == QMessageBox::Yes)
                return true;
            errors << QStringLiteral(
                          "Файл \"%1\" не был прочитан и не заменён: настройки не "
                          "сохранены.")
                          .arg(ShownPath(kSettingsPath));
            return false;
        }
        // Gone or replaced since: what stands there now is asked about
        // as any file changed on disk.
    }
    return MayReplaceChanged(
        kSettingsPath, settingsOnDisk_, data::kMaxConfigFileBytes, [&] { return bytes; }, errors);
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
        settingsRefused_ = false;
        settingsOnDisk_ = io::StampOf(kSettingsPath);
    });
    if (failure)
        errors << QStringLiteral("Настройки не сохранены: %1.").arg(*failure);
    return errors;
}
