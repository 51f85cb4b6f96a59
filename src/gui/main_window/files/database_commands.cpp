// The database commands of the "Файл" and "Правка" menus and their hidden
// buttons: saving, partial saves, merging, reloading, import and export.
#include <QDir>
#include <QFileDialog>
#include <filesystem>

#include "core/format/html_export.h"
#include "core/format/legacy_import.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/qt_path.h"

QString TForm1::AskFileName(FileQuestion question, const QString &filter) {
    if (askFile_)
        return askFile_(question, filter);
    const QString folder = QDir::currentPath();
    return question == FileQuestion::Save
               ? QFileDialog::getSaveFileName(this, QString(), folder, filter)
               : QFileDialog::getOpenFileName(this, QString(), folder, filter);
}

data::ChooseFile TForm1::Chooser(FileQuestion question, const QString &filter) {
    return [this, question, filter]() -> std::optional<std::filesystem::path> {
        const QString name = AskFileName(question, filter);
        if (name.isEmpty())
            return std::nullopt;
        return PathFromQt(name);
    };
}

void TForm1::ReportFileError(const data::FileResult &error) {
    if (error) {
        ShowWarning(this, QStringLiteral("Внимание!"), QString::fromStdString(error->Text()));
    }
}

void TForm1::MenuItem47Click() {
    ReportSaveErrors(SaveBothDatabases());
}

void TForm1::MenuItem17Click() {
    ReportFileError(data::SaveSelectedPersons(
        db_, Chooser(FileQuestion::Save, QStringLiteral("Ответственные лица (bdl) (*.bdl)"))));
}

void TForm1::MenuItem16Click() {
    ReportFileError(data::SaveSelectedObjects(
        db_, Chooser(FileQuestion::Save, QStringLiteral("Объекты (bde) (*.bde)"))));
}

void TForm1::MenuItem5Click() {
    const QString name =
        AskFileName(FileQuestion::Open, QStringLiteral("БД объектов (*.bde);;БД отв.лиц (*.bdl)"));
    if (name.isEmpty())
        return;
    ForgetDepthLimit();
    ReportFileError(data::MergeDatabase(db_, PathFromQt(name)));
    ReportDepthLimit(PathFromQt(name));
}

void TForm1::MenuItem13Click() {
    ReloadDatabase(data::DatabaseFile::Persons);
}

void TForm1::MenuItem14Click() {
    ReloadDatabase(data::DatabaseFile::Objects);
}

void TForm1::SaveVTClick() {
    ReportSaveErrors(SaveDatabase(data::DatabaseFile::Persons));
}

void TForm1::SaveBoxClick() {
    ReportSaveErrors(SaveDatabase(data::DatabaseFile::Objects));
}

void TForm1::ImportClick() {
    const QString name =
        AskFileName(FileQuestion::Open, QStringLiteral("БД программы Korvel (*.svg)"));
    if (name.isEmpty())
        return;
    const data::ImportResult result = data::ImportFile(db_, PathFromQt(name));
    ReportFileError(result.error);
    if (!result.notice.empty()) {
        ShowInformation(this, QStringLiteral("Импорт"), QString::fromStdString(result.notice));
    }
}

void TForm1::MenuItem7Click() {
    const QString name =
        AskFileName(FileQuestion::Save, QStringLiteral("Персонажи и объекты (html) (*.html)"));
    if (!name.isEmpty())
        ReportFileError(data::ExportHtml(db_.VT, db_.VT1, PathFromQt(name)));
}
