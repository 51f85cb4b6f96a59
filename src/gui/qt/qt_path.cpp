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
