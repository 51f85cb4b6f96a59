#include "io/files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include "io/file_replace.h"

namespace io {

std::string DisplayPath(const std::filesystem::path &path) {
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

std::string ReasonOf(int errorNumber) {
    switch (errorNumber) {
        case 0:
            return "это не обычный файл";
        case ENOENT:
            return "нет такого файла или папки";
        case EACCES:
        case EPERM:
            return "доступ запрещён";
        case ENOSPC:
            return "на диске нет места";
#ifdef EDQUOT
        case EDQUOT:
            return "превышена дисковая квота";
#endif
        case EFBIG:
            return "файл слишком велик";
        case EROFS:
            return "файловая система только для чтения";
        case EISDIR:
            return "это папка, а не файл";
        case ENOTDIR:
            return "часть пути не является папкой";
        case EEXIST:
            return "файл уже существует";
        case EBUSY:
#ifdef ETXTBSY
        case ETXTBSY:
#endif
            return "файл занят";
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        case EIO:
            return "ошибка ввода-вывода";
        case ENAMETOOLONG:
            return "слишком длинное имя файла";
        case ELOOP:
            return "слишком много символических ссылок";
        case EINVAL:
            return "недопустимое имя или тип файла";
#ifdef ENOTSUP
        case ENOTSUP:
#endif
#if defined(EOPNOTSUPP) && (!defined(ENOTSUP) || EOPNOTSUPP != ENOTSUP)
        case EOPNOTSUPP:
#endif
            return "операция не поддерживается для этого файла";
        case EXDEV:
            return "файл на другом диске";
        case ENOMEM:
            return "не хватает памяти";
        case EINTR:
        case EAGAIN:
            return "операция прервана";
        default:
            return "системная ошибка " + std::to_string(errorNumber);
    }
}

std::string ReasonOf(const std::error_code &error) {
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category())
        return ReasonOf(condition.value());
    return "системная ошибка " + std::to_string(error.value());
}

namespace {

std::string Failure(const char *what, const std::filesystem::path &path, int errorNumber) {
    return std::string(what) + " \"" + DisplayPath(path) + "\": " + ReasonOf(errorNumber) + ".";
}

}  // namespace

ReadResult ReadWholeFile(const std::filesystem::path &path) {
    ReadResult result;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        result.error = Failure("Не удалось прочитать файл", path, EISDIR);
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int err = errno != 0 ? errno : ENOENT;
        result.missing = !std::filesystem::exists(path, ec);
        result.error = Failure("Не удалось открыть файл", path, result.missing ? ENOENT : err);
        return result;
    }
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        result.error = Failure("Не удалось прочитать файл", path, EIO);
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

std::string WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes) {
    using platform::ReplaceStep;
    const platform::ReplaceResult result = platform::ReplaceFile(path, bytes);
    switch (result.step) {
        case ReplaceStep::None:
            return {};
        case ReplaceStep::ReadOnly:
            if (result.error == EACCES || result.error == EPERM) {
                return "Не удалось записать файл \"" + DisplayPath(path) +
                       "\": файл защищён от записи.";
            }
            return Failure("Не удалось записать файл", path, result.error);
        case ReplaceStep::NotAFile:
        case ReplaceStep::Create:
            return Failure("Не удалось создать файл", path, result.error);
        case ReplaceStep::Write:
        case ReplaceStep::Replace:
            break;
    }
    return Failure("Не удалось записать файл", path, result.error);
}

}  // namespace io
