// The database commands of the "Файл" and "Правка" menus and their hidden
// buttons: saving, partial saves, merging, reloading, import and export.
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <filesystem>

#include "core/format/html_export.h"
#include "core/format/legacy_import.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/files/files_area.h"
#include "gui/qt/guarded_connect.h"
#include "gui/qt/localized_file_model.h"
#include "gui/qt/qt_path.h"
#include "gui/qt/qt_text.h"

QString FilesArea::AskFileName(FileQuestion question, const QString &filter) {
    // When a callback is installed, it replaces the dialog entirely; an empty result means
    // cancelled.
    if (askFile_)
        return askFile_(question, filter);
    const DialogFolder start = FileDialogFolder();
    // If the working folder cannot be shown, the user is warned and the dialog opens in the folder
    // given by FileDialogFolder instead.
    if (start.elsewhere) {
        ShowWarning(&form_, QStringLiteral("Внимание!"),
                    QStringLiteral("Окно выбора файла не может показать рабочую папку \"%1\": в "
                                   "её имени есть знаки, которые не являются текстом.\n"
                                   "Окно откроется в папке \"%2\".")
                        .arg(ShownWorkingFolder(), QDir::toNativeSeparators(start.folder)));
    }
    // The standard captions, named: Windows' own dialog would show none.
    const bool save = question == FileQuestion::Save;
    QFileDialog dialog(&form_, save ? QStringLiteral("Сохранить как") : QStringLiteral("Открыть"),
                       start.folder, filter);
    // Only local files are offered.
    dialog.setSupportedSchemes({QStringLiteral("file")});
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a new name; opening requires an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    ShowFileDetailsInLocale(dialog);
    // Cancelling, or accepting with nothing selected, gives an empty string, which every caller
    // treats as no file.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

data::ChooseFile FilesArea::Chooser(FileQuestion question, const QString &filter) {
    // The question is asked only when the core calls the chooser. The filter is captured by value
    // and this by pointer, so the FilesArea must outlive the callback.
    return [this, question, filter]() -> std::optional<std::filesystem::path> {
        const QString name = AskFileName(question, filter);
        if (name.isEmpty())
            return std::nullopt;
        return PathFromQt(name);
    };
}

void FilesArea::ReportFileError(const io::Status &done) {
    // Nothing is shown on success. The core's error text is UTF-8 and is converted for display.
    if (!done.Ok())
        ShowWarning(&form_, QStringLiteral("Внимание!"), FromUtf8(done.Error().Text()));
}

void FilesArea::SaveBoth() {
    ReportSaveErrors(SaveBothDatabases());
}

void FilesArea::SaveSelectedPersons() {
    ReportFileError(data::SaveSelectedPersons(
        db_, Chooser(FileQuestion::Save, QStringLiteral("Ответственные лица (bdl) (*.bdl)"))));
}

void FilesArea::SaveSelectedObjects() {
    ReportFileError(data::SaveSelectedObjects(
        db_, Chooser(FileQuestion::Save, QStringLiteral("Объекты (bde) (*.bde)"))));
}

void FilesArea::Merge() {
    const QString name =
        AskFileName(FileQuestion::Open, QStringLiteral("БД объектов (*.bde);;БД отв.лиц (*.bdl)"));
    if (name.isEmpty())
        return;
    // The depth-limit state is cleared before the merge and reported for the same path afterwards,
    // so the report covers only this merge.
    ForgetDepthLimit();
    ReportFileError(data::MergeDatabase(db_, PathFromQt(name)));
    ReportDepthLimit(PathFromQt(name));
}

void FilesArea::Save(data::DatabaseFile file) {
    ReportSaveErrors(SaveDatabase(file));
}

void FilesArea::Import() {
    const QString name =
        AskFileName(FileQuestion::Open, QStringLiteral("БД программы Korvel (*.svg)"));
    if (name.isEmpty())
        return;
    const io::Result<data::Imported> imported = data::ImportFile(db_, PathFromQt(name));
    // On failure, only the error is shown. The import notice appears only on success, and only
    // when it is not empty.
    if (!imported.Ok()) {
        ReportFileError(imported.Error());
        return;
    }
    if (!imported->notice.Empty())
        ShowInformation(&form_, QStringLiteral("Импорт"), FromUtf8(imported->notice));
}

void FilesArea::ExportHtml() {
    const QString name =
        AskFileName(FileQuestion::Save, QStringLiteral("Персонажи и объекты (html) (*.html)"));
    if (!name.isEmpty())
        ReportFileError(data::ExportHtml(db_.VT, db_.VT1, PathFromQt(name)));
}

void FilesArea::Attach(const FilesWidgets &widgets, TreeViewBinding &persons,
                       TreeViewBinding &objects, StateFields state) {
    // Only pointers to the bindings are kept, so the caller's bindings must outlive this object.
    personsView_ = &persons;
    objectsView_ = &objects;
    state_ = std::move(state);
    // Each button is connected through ConnectCommand with the form, so all four commands are
    // wired the same way.
    const auto command = [this](QPushButton *button, const std::function<void()> &handler) {
        ConnectCommand(form_, button, &QPushButton::clicked, handler);
    };
    // Each database has its own save and reload button.
    command(widgets.SaveVT, [this] { Save(data::DatabaseFile::Persons); });
    command(widgets.LoadVT, [this] { Reload(data::DatabaseFile::Persons); });
    command(widgets.SaveBox, [this] { Save(data::DatabaseFile::Objects); });
    command(widgets.LoadBox, [this] { Reload(data::DatabaseFile::Objects); });
}
