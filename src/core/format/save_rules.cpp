#include "core/format/save_rules.h"

#include <filesystem>
#include <system_error>

#include "core/format/tree_file.h"
#include "core/io/files.h"

namespace data {

namespace {

const std::filesystem::path kSettingsPath = data::kConfigFileName;

const text::Utf8Text kQuestion("Предупреждение!");

text::Utf8Text Shown(const std::filesystem::path &path) {
    return text::Utf8Text(io::DisplayPath(path));
}

text::Utf8Text Text(const char *utf8) {
    return text::Utf8Text(utf8);
}

bool Ask(const SaveQuestions::Asker &ask, const text::Utf8Text &text) {
    return ask && ask(kQuestion, text);
}

// A free name beside the file for keeping its previous contents.
std::filesystem::path AsidePath(const std::filesystem::path &file) {
    std::filesystem::path aside = file;
    aside += ".bak";
    std::error_code ec;
    for (int n = 2;
         std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found;
         ++n) {
        aside = file;
        aside += ".bak" + std::to_string(n);
    }
    return aside;
}

// Whether the file at path, as it was on disk then (known), may be replaced
// by what saved() gives; "Нет" goes to errors.
bool MayReplaceChanged(const std::filesystem::path &path, const std::optional<io::FileStamp> &known,
                       std::uint64_t maxBytes, const std::function<std::string()> &saved,
                       const SaveQuestions &questions, SaveErrors &errors) {
    const std::optional<io::FileStamp> now = io::StampOf(path);
    if (!now || now == known)
        return true;
    // Only a file with contents of its own is asked about: one that is gone
    // loses nothing, a folder or device cannot be replaced anyway, and one
    // that holds just what the save would write (the other copy saved the
    // same) loses nothing either.
    const io::Result<std::string> read = io::ReadWholeFile(path, maxBytes);
    const io::ReadFailure failure = io::ReadFailureOf(read);
    if (failure != io::ReadFailure::None && failure != io::ReadFailure::TooLarge)
        return true;
    if (read.Ok() && *read == saved())
        return true;
    if (Ask(questions.AskYesNo,
            Text("Файл \"") + Shown(path) +
                Text("\" изменён на диске после того, как программа его загрузила или "
                     "сохранила: возможно, его сохранила другая копия программы.\n"
                     "Заменить его? То, что в нём сохранено после этого, будет потеряно.")))
        return true;
    errors.push_back(Text("Файл \"") + Shown(path) +
                     Text("\" не сохранён: он изменён на диске другой программой."));
    return false;
}

}  // namespace

bool IsOpenFailure(const io::Failure &error, DatabaseFile file) {
    return error.message == WithFileName(kUnableToOpenFile, PathOf(file));
}

void SaveRules::NoteStamp(DatabaseFile file, const std::optional<io::FileStamp> &stamp) {
    onDisk_[Index(file)] = stamp;
}

void SaveRules::NoteNewFile(DatabaseFile file) {
    loadState_[Index(file)] = LoadState::Loaded;
}

void SaveRules::NoteNotLoaded(DatabaseFile file) {
    loadState_[Index(file)] = LoadState::NotLoaded;
}

std::optional<text::Utf8Text> SaveRules::NoteLoad(Databases &databases, DatabaseFile file,
                                                  const io::Status &loaded) {
    LoadState &state = loadState_[Index(file)];
    if (loaded.Ok()) {
        state = LoadState::Loaded;
        return std::nullopt;
    }
    // Part of the file was read when it opened and nodes came out of it.
    const io::Failure &error = loaded.Error();
    const bool partly = !IsOpenFailure(error, file) && !TreeOf(databases, file).Empty();
    state = partly ? LoadState::Partly : LoadState::NotLoaded;
    const io::ReadFailure now =
        io::ReadFailureOf(io::CheckBeforeReading(PathOf(file), kMaxDatabaseFileBytes));
    return (partly ? Text("Файл не загружен полностью.\n") : Text("Файл не загружен.\n")) +
           error.Text() + Text("\n\n") + FateOfUnloadedFile(now);
}

bool SaveRules::MayOverwrite(DatabaseFile file, const SaveQuestions &questions,
                             SaveErrors &errors) {
    LoadState &state = loadState_[Index(file)];
    if (state == LoadState::Loaded)
        return true;
    const std::filesystem::path path = PathOf(file);
    const io::Status check = io::CheckBeforeReading(path, kMaxDatabaseFileBytes);
    if (io::ReadFailureOf(check) == io::ReadFailure::Missing) {
        state = LoadState::Loaded;  // gone since: nothing to keep
        return true;
    }
    if (!check.Ok()) {
        // A folder, a device or a file too large is left as it is and not
        // copied: the save could not replace it anyway, or would destroy
        // what was never read.
        errors.push_back(Text("Файл \"") + Shown(path) +
                         Text("\" не был загружен и не заменён.\n") + check.Error().Text() +
                         Text("\nБаза не сохранена."));
        return false;
    }
    const std::filesystem::path aside = AsidePath(path);
    if (!Ask(
            questions.AskYesCancel,
            Text("Файл \"") + Shown(path) + Text("\" ") +
                Text(state == LoadState::Partly ? "не был загружен полностью" : "не был загружен") +
                Text(".\nСохранить базу поверх него? Прежний файл будет сохранён как \"") +
                Shown(aside.filename()) + Text("\".")))
        return false;
    if (const io::Status copied = io::CopyToNewFile(path, aside, kMaxDatabaseFileBytes);
        !copied.Ok()) {
        errors.push_back(Text("Не удалось сохранить копию \"") + Shown(path) + Text("\".\n") +
                         copied.Error().Text() + Text("\nБаза не сохранена."));
        return false;
    }
    state = LoadState::Loaded;
    return true;
}

bool SaveRules::MayReplaceOnDisk(Databases &databases, DatabaseFile file,
                                 const SaveQuestions &questions, SaveErrors &errors) {
    return MayReplaceChanged(
        PathOf(file), onDisk_[Index(file)], kMaxDatabaseFileBytes,
        [&] { return SaveTree(TreeOf(databases, file)); }, questions, errors);
}

void SaveRules::NoteSaved(DatabaseFile file) {
    onDisk_[Index(file)] = io::StampOf(PathOf(file));
}

std::optional<text::Utf8Text> SaveRules::ReadSettings(data::Settings &settings,
                                                      data::ConfigWindow &window) {
    // Taken before the file is read: a save by another copy in between
    // shows as a change.
    settingsOnDisk_ = io::StampOf(kSettingsPath);
    const io::Status read = data::ReadConfig(settings, window);
    settingsRefused_ = io::ReadFailureOf(read) == io::ReadFailure::TooLarge;
    if (!settingsRefused_)
        return std::nullopt;
    return Text("Настройки не прочитаны, действуют настройки по умолчанию.\n") +
           read.Error().Text() +
           Text("\n\nПри выходе этот файл будет заменён только с вашего согласия.");
}

bool SaveRules::MayReplaceSettings(const std::string &bytes, const SaveQuestions &questions,
                                   SaveErrors &errors) {
    if (settingsRefused_) {
        const io::Status check = io::CheckBeforeReading(kSettingsPath, data::kMaxConfigFileBytes);
        if (io::ReadFailureOf(check) == io::ReadFailure::TooLarge) {
            if (Ask(questions.AskYesNo,
                    Text("Файл \"") + Shown(kSettingsPath) +
                        Text("\" не был прочитан при запуске.\n") + check.Error().Text() +
                        Text("\nЗаменить его настройками программы? То, что в нём записано, "
                             "будет потеряно.")))
                return true;
            errors.push_back(Text("Файл \"") + Shown(kSettingsPath) +
                             Text("\" не был прочитан и не заменён: настройки не сохранены."));
            return false;
        }
        // Gone or replaced since: what stands there now is asked about as
        // any file changed on disk.
    }
    return MayReplaceChanged(
        kSettingsPath, settingsOnDisk_, data::kMaxConfigFileBytes, [&] { return bytes; }, questions,
        errors);
}

void SaveRules::NoteSettingsWritten() {
    settingsRefused_ = false;
    settingsOnDisk_ = io::StampOf(kSettingsPath);
}

}  // namespace data
