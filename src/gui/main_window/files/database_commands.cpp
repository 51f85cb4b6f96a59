// The database commands of the "Файл" and "Правка" menus and their hidden
// buttons: saving, partial saves, merging, reloading, import and export.
#include <QDir>
#include <QFileDialog>
#include <filesystem>

#include "core/format/html_export.h"
#include "core/format/legacy_import.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/files/files_area.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/localized_file_model.h"
#include "gui/qt/qt_path.h"
#include "gui/qt/qt_text.h"

QString FilesArea::AskFileName(FileQuestion question, const QString &filter) {
    if (askFile_)
        return askFile_(question, filter);
    const DialogFolder start = FileDialogFolder();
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
    dialog.setSupportedSchemes({QStringLiteral("file")});
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    ShowFileDetailsInLocale(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

data::ChooseFile FilesArea::Chooser(FileQuestion question, const QString &filter) {
    return [this, question, filter]() -> std::optional<std::filesystem::path> {
        const QString name = AskFileName(question, filter);
        if (name.isEmpty())
            return std::nullopt;
        return PathFromQt(name);
    };
}

void FilesArea::ReportFileError(const io::Status &done) {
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

// The window's slots.
void TForm1::MenuItem47Click() {
    files_->SaveBoth();
}
void TForm1::MenuItem17Click() {
    files_->SaveSelectedPersons();
}
void TForm1::MenuItem16Click() {
    files_->SaveSelectedObjects();
}
void TForm1::MenuItem5Click() {
    files_->Merge();
}
void TForm1::MenuItem13Click() {
    files_->Reload(data::DatabaseFile::Persons);
}
void TForm1::MenuItem14Click() {
    files_->Reload(data::DatabaseFile::Objects);
}
void TForm1::SaveVTClick() {
    files_->Save(data::DatabaseFile::Persons);
}
void TForm1::SaveBoxClick() {
    files_->Save(data::DatabaseFile::Objects);
}
void TForm1::ImportClick() {
    files_->Import();
}
void TForm1::MenuItem7Click() {
    files_->ExportHtml();
}
