// The databases at start-up and shutdown: loading, the state record, and
// saving without ever overwriting unasked a file that failed to load or that
// changed on disk since (another copy of the program saved it).
#include <QMessageBox>
#include <filesystem>
#include <optional>

#include "core/format/database.h"
#include "core/format/save_rules.h"
#include "core/format/startup_reads.h"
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
        rules_.NoteNotLoaded(file);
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
    rules_.NoteStamp(file, read->stamp);
    if (!read->exists) {
        // A new database starts empty; a new state file gets its two nodes
        // at shutdown, filled from the window, so that the state is kept.
        if (file == data::DatabaseFile::State) {
            data::NewStateTree(db_.VT4);
            stateIsNew_ = true;
        } else {
            data::TreeOf(db_, file).Clear();
        }
        rules_.NoteNewFile(file);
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
    if (!loaded.Ok() && data::IsOpenFailure(loaded.Error(), file)) {
        // The tree keeps every node and change: a later save loses nothing.
        ShowWarning(&form_, QStringLiteral("Внимание!"),
                    QStringLiteral("Файл не загружен, база осталась как была.\n") +
                        Message(loaded.Error()));
        return;
    }
    rules_.NoteStamp(file, stamp);
    NoteLoad(file, loaded);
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
    if (const std::optional<text::Utf8Text> warning = rules_.NoteLoad(db_, file, loaded))
        ShowWarning(&form_, QStringLiteral("Внимание!"), FromUtf8(*warning));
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

data::SaveQuestions FilesArea::Questions() {
    const auto ask = [this](QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton) {
        return [this, buttons, defaultButton](const text::Utf8Text &caption,
                                              const text::Utf8Text &text) {
            return AskWarning(&form_, FromUtf8(caption), FromUtf8(text), buttons, defaultButton) ==
                   QMessageBox::Yes;
        };
    };
    return {ask(QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel),
            ask(QMessageBox::Yes | QMessageBox::No, QMessageBox::No)};
}

bool FilesArea::MayOverwrite(data::DatabaseFile file, QStringList &errors) {
    data::SaveErrors refused;
    const bool may = rules_.MayOverwrite(file, Questions(), refused);
    errors << FromUtf8(refused);
    return may;
}

bool FilesArea::MayReplaceOnDisk(data::DatabaseFile file, QStringList &errors) {
    data::SaveErrors refused;
    const bool may = rules_.MayReplaceOnDisk(db_, file, Questions(), refused);
    errors << FromUtf8(refused);
    return may;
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
        rules_.NoteSaved(file);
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
