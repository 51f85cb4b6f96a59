#include "gui/qt/qt_path.h"

#include <QDir>
#include <QFile>

#include "core/io/files.h"

std::filesystem::path PathFromQt(const QString &name) {
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    // The name in the form Qt gives it to the system, without the library's
    // conversion (which throws on what is no valid text).
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

QString ShownPath(const std::filesystem::path &path) {
    return QDir::toNativeSeparators(QString::fromStdString(io::DisplayPath(path)));
}

QString ShownWorkingFolder() {
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    return ShownPath(ec ? std::filesystem::path(".") : current);
}

namespace {

// Qt's name of the path when it leads back to exactly that path; empty
// otherwise.
QString ExactQtName(const std::filesystem::path &path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());  // UTF-16 as it stands
#else
    const QString name = QFile::decodeName(QByteArray::fromStdString(path.native()));
    return PathFromQt(name) == path ? name : QString();
#endif
}

}  // namespace

DialogFolder FileDialogFolder() {
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    if (ec)
        return {QDir::currentPath(), false};
    for (std::filesystem::path folder = current;; folder = folder.parent_path()) {
        if (const QString name = ExactQtName(folder); !name.isEmpty())
            return {name, folder != current};
        if (folder == folder.parent_path())
            break;
    }
    return {QDir::rootPath(), true};
}

QString WorkingFolderGoneNote() {
    std::error_code ec;
    (void)std::filesystem::current_path(ec);
    if (!ec)
        return {};
    return QStringLiteral(
        "Рабочая папка программы удалена: записать в неё ничего нельзя. "
        "Выделенных ответственных лиц и выделенные объекты можно сохранить в "
        "другую папку (меню \"Файл\").");
}
