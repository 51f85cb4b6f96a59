// The databases at start-up and shutdown: loading, the state record, and
// saving without ever overwriting unasked a file that failed to load or that
// changed on disk since (another copy of the program saved it).
#include <QMessageBox>
#include <filesystem>

#include "core/format/database.h"
#include "core/format/startup_reads.h"
#include "core/format/tree_file.h"
#include "core/io/file_stamp.h"
#include "core/io/files.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/files/files_area.h"
#include "gui/qt/command_guard.h"
#include "gui/qt/qt_path.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_view_binding.h"

namespace {

constexpr data::DatabaseFile kLoadOrder[] = {
    data::DatabaseFile::Objects, data::DatabaseFile::Persons, data::DatabaseFile::State};

QString Message(const io::Failure &error) {
    return FromUtf8(error.Text());
}

QString DisplayName(data::DatabaseFile file) {
    return ShownPath(data::PathOf(file));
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

// The failed saves, one to a paragraph, and what to do when the working
// folder is gone.
QString FailedSavesText(const QStringList &errors) {
    QString text =
        QStringLiteral("Не удалось сохранить:\n\n") + errors.join(QStringLiteral("\n\n"));
    if (const QString gone = WorkingFolderGoneNote(); !gone.isEmpty())
        text += QStringLiteral("\n\n") + gone;
    return text;
}

}  // namespace

bool FilesArea::BaseFolderExists() const {
    std::error_code ec;
    return std::filesystem::is_directory("base", ec);
}

void FilesArea::LoadDatabases(data::StartUpReads *reads) {
    if (!BaseFolderExists()) {
        for (data::DatabaseFile file : kLoadOrder)
            data::TreeOf(db_, file).Clear();
        ShowWarning(
            &form_, QStringLiteral("Внимание!"),
            QStringLiteral("В текущей папке \"%1\" нет папки base.\n"
                           "Базы данных не загружены и не будут сохранены, пока эта папка не "
                           "будет создана.")
                .arg(ShownWorkingFolder()));
        return;
    }
    for (data::DatabaseFile file : kLoadOrder)
        LoadDatabaseAtStartUp(file, reads);
}

void FilesArea::LoadDatabaseAtStartUp(data::DatabaseFile file, data::StartUpReads *reads) {
    if (const std::optional<QString> failure = FailureOf([&] { LoadAtStartUp(file, reads); })) {
        // The tree starts empty and the file counts as not loaded: the
        // close asks before it replaces the file.
        data::TreeOf(db_, file).Clear();
        loadState_[static_cast<std::size_t>(file)] = LoadState::NotLoaded;
        ShowWarning(
            &form_, QStringLiteral("Внимание!"),
            QStringLiteral("Файл \"%1\" не загружен: %2.").arg(DisplayName(file), *failure));
    }
}

void FilesArea::LoadAtStartUp(data::DatabaseFile file, data::StartUpReads *reads) {
    // Read since the program started, or now; told about here either way.
    std::optional<data::StartUpFile> read = reads != nullptr ? reads->Take(file) : std::nullopt;
    if (!read)
        read = data::ReadAtStartUp(file);
    onDisk_[static_cast<std::size_t>(file)] = read->stamp;
    if (!read->exists) {
        // A new database starts empty; a new state file gets its two nodes
        // at shutdown, filled from the window, so that the state is kept.
        if (file == data::DatabaseFile::State) {
            data::NewStateTree(db_.VT4);
            stateIsNew_ = true;
        } else {
            data::TreeOf(db_, file).Clear();
        }
        loadState_[static_cast<std::size_t>(file)] = LoadState::Loaded;
        return;
    }
    ForgetDepthLimit();
    if (read->failure)
        std::rethrow_exception(read->failure);
    if (read->replaced)
        data::TreeOf(db_, file).TakeNodesOf(*read->tree);
    NoteLoad(file, read->loaded);
}

void FilesArea::Reload(data::DatabaseFile file) {
    ForgetDepthLimit();
    const std::optional<io::FileStamp> stamp = io::StampOf(data::PathOf(file));
    const io::Status loaded = data::LoadDatabaseFile(db_, file);
    if (!loaded.Ok() && IsOpenFailure(loaded.Error(), file)) {
        // The tree keeps every node and change: a later save loses nothing.
        ShowWarning(&form_, QStringLiteral("Внимание!"),
                    QStringLiteral("Файл не загружен, база осталась как была.\n") +
                        Message(loaded.Error()));
        return;
    }
    onDisk_[static_cast<std::size_t>(file)] = stamp;
    NoteLoad(file, loaded);
}

bool FilesArea::IsOpenFailure(const io::Failure &error, data::DatabaseFile file) {
    return error.message == data::WithFileName(data::kUnableToOpenFile, data::PathOf(file));
}

void FilesArea::ForgetDepthLimit() {
    for (TreeViewBinding *binding : {personsView_, objectsView_})
        binding->TakeDepthLimitReached();
}

void FilesArea::ReportDepthLimit(const std::filesystem::path &file) {
    bool reached = false;
    for (TreeViewBinding *binding : {personsView_, objectsView_})
        reached = binding->TakeDepthLimitReached() || reached;
    if (!reached)
        return;
    ShowWarning(
        &form_, QStringLiteral("Внимание!"),
        QStringLiteral("В файле \"%1\" ветви дерева вложены глубже %2 уровней.\n"
                       "Глубже этого ветви показаны свёрнутыми и не раскрываются; в базе они "
                       "остаются и сохраняются полностью.")
            .arg(QString::fromStdString(io::DisplayPath(file)))
            .arg(TreeViewBinding::kMaxExpandedLevel));
}

void FilesArea::NoteLoad(data::DatabaseFile file, const io::Status &loaded) {
    ReportDepthLimit(data::PathOf(file));
    LoadState &state = loadState_[static_cast<std::size_t>(file)];
    if (loaded.Ok()) {
        state = LoadState::Loaded;
        return;
    }
    // Part of the file was read when it opened and nodes came out of it.
    const io::Failure &error = loaded.Error();
    const bool partly = !IsOpenFailure(error, file) && !data::TreeOf(db_, file).Empty();
    state = partly ? LoadState::Partly : LoadState::NotLoaded;
    const io::ReadFailure now =
        io::ReadFailureOf(io::CheckBeforeReading(data::PathOf(file), data::kMaxDatabaseFileBytes));
    ShowWarning(&form_, QStringLiteral("Внимание!"),
                (partly ? QStringLiteral("Файл не загружен полностью.\n")
                        : QStringLiteral("Файл не загружен.\n")) +
                    Message(error) + QStringLiteral("\n\n") +
                    FromUtf8(data::FateOfUnloadedFile(now)));
}

void FilesArea::RestoreState() {
    const data::TStateRecord *state = data::StateRecordOf(db_.VT4);
    if (state == nullptr || stateIsNew_)
        return;
    state_.Restore(*state);
}

void FilesArea::StoreState() {
    data::TStateRecord *state = data::StateRecordOf(db_.VT4);
    if (state == nullptr)
        return;
    state_.Store(*state);
}

bool FilesArea::MayOverwrite(data::DatabaseFile file, QStringList &errors) {
    LoadState &state = loadState_[static_cast<std::size_t>(file)];
    if (state == LoadState::Loaded)
        return true;
    const std::filesystem::path path = data::PathOf(file);
    const io::Status check = io::CheckBeforeReading(path, data::kMaxDatabaseFileBytes);
    if (io::ReadFailureOf(check) == io::ReadFailure::Missing) {
        state = LoadState::Loaded;  // gone since: nothing to keep
        return true;
    }
    if (!check.Ok()) {
        // A folder, a device or a file too large is left as it is and not
        // copied: the save could not replace it anyway, or would destroy
        // what was never read.
        errors << QStringLiteral(
                      "Файл \"%1\" не был загружен и не заменён.\n%2\nБаза не сохранена.")
                      .arg(DisplayName(file), Message(check.Error()));
        return false;
    }
    const std::filesystem::path aside = AsidePath(path);
    const auto answer = AskWarning(
        &form_, QStringLiteral("Предупреждение!"),
        QStringLiteral("Файл \"%1\" %2.\n"
                       "Сохранить базу поверх него? Прежний файл будет сохранён как \"%3\".")
            .arg(DisplayName(file),
                 state == LoadState::Partly ? QStringLiteral("не был загружен полностью")
                                            : QStringLiteral("не был загружен"),
                 ShownPath(aside.filename())),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Yes)
        return false;
    if (const io::Status copied = io::CopyToNewFile(path, aside, data::kMaxDatabaseFileBytes);
        !copied.Ok()) {
        errors << QStringLiteral("Не удалось сохранить копию \"%1\".\n%2\nБаза не сохранена.")
                      .arg(DisplayName(file), Message(copied.Error()));
        return false;
    }
    state = LoadState::Loaded;
    return true;
}

bool FilesArea::MayReplaceOnDisk(data::DatabaseFile file, QStringList &errors) {
    return MayReplaceChanged(
        data::PathOf(file), onDisk_[static_cast<std::size_t>(file)], data::kMaxDatabaseFileBytes,
        [&] { return data::SaveTree(data::TreeOf(db_, file)); }, errors);
}

bool FilesArea::MayReplaceChanged(const std::filesystem::path &path,
                                  const std::optional<io::FileStamp> &known, std::uint64_t maxBytes,
                                  const std::function<std::string()> &saved, QStringList &errors) {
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
    const auto answer = AskWarning(
        &form_, QStringLiteral("Предупреждение!"),
        QStringLiteral("Файл \"%1\" изменён на диске после того, как программа его загрузила "
                       "или сохранила: возможно, его сохранила другая копия программы.\n"
                       "Заменить его? То, что в нём сохранено после этого, будет потеряно.")
            .arg(ShownPath(path)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return true;
    errors << QStringLiteral("Файл \"%1\" не сохранён: он изменён на диске другой программой.")
                  .arg(ShownPath(path));
    return false;
}

QStringList FilesArea::SaveDatabase(data::DatabaseFile file) {
    QStringList errors;
    const std::optional<QString> failure = FailureOf([&] {
        if (!MayOverwrite(file, errors) || !MayReplaceOnDisk(file, errors))
            return;
        if (const io::Status saved = data::SaveDatabaseFile(db_, file); !saved.Ok()) {
            errors << Message(saved.Error());
            return;
        }
        onDisk_[static_cast<std::size_t>(file)] = io::StampOf(data::PathOf(file));
    });
    if (failure) {
        errors << QStringLiteral("Файл \"%1\" не сохранён: %2.").arg(DisplayName(file), *failure);
    }
    return errors;
}

QStringList FilesArea::SaveAtShutdown() {
    if (!BaseFolderExists()) {
        // A removed working folder is told after the list (FailedSavesText).
        if (!WorkingFolderGoneNote().isEmpty())
            return {QStringLiteral("Базы данных не сохранены.")};
        return {QStringLiteral("Базы данных не сохранены: в текущей папке \"%1\" нет папки base.")
                    .arg(ShownWorkingFolder())};
    }
    StoreState();
    // The state file first, then the objects and the persons, one after
    // another (also the questions about files that failed to load).
    QStringList errors = SaveDatabase(data::DatabaseFile::State);
    errors += SaveBothDatabases();
    return errors;
}

QStringList FilesArea::SaveBothDatabases() {
    // As the core's SaveAllDatabases, but each file is tried (a failure
    // does not stop the other) and a file that failed to load is asked for.
    db_.VT1.DeselectAndCollapse();
    db_.VT.DeselectAndCollapse();
    QStringList errors = SaveDatabase(data::DatabaseFile::Objects);
    errors += SaveDatabase(data::DatabaseFile::Persons);
    return errors;
}

bool FilesArea::MayCloseAfter(const QStringList &errors) {
    if (errors.isEmpty())
        return true;
    const auto answer = AskWarning(
        &form_, QStringLiteral("Внимание!"),
        FailedSavesText(errors) +
            QStringLiteral("\n\nЗакрыть программу без сохранения? Всё, что не сохранено, "
                           "будет потеряно.\nОтветьте \"Нет\", чтобы продолжить работу, "
                           "устранить причину и закрыть программу снова."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void FilesArea::ReportSaveErrors(const QStringList &errors) {
    if (errors.isEmpty())
        return;
    ShowWarning(&form_, QStringLiteral("Внимание!"), FailedSavesText(errors));
}
