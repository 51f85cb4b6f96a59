/*
 * Turns reading and saving into whole-file outcomes and Russian messages that name the file.
 * ReadWholeFile opens an InputFile, reserves room for its reported size, and appends each chunk
 * read until a read returns zero. A failure to open, or a ReadError, becomes the result's message.
 * WriteFileAtomically hands the bytes to platform::ReplaceFile and turns the failed step and its
 * errno into a message through Failure, which joins the action, the display path and ReasonOf's
 * reason.
 */
#include "io/files.h"

#include <cerrno>
#include <string>

#include "io/file_replace.h"
#include "io/input_file.h"

namespace io {

std::string DisplayPath(const std::filesystem::path &path) {
    // u8string gives the path as UTF-8 on every system; its char8_t bytes are copied unchanged
    // into a plain string for the message.
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

std::string ReasonOf(int errorNumber) {
    switch (errorNumber) {
        // Zero is not an errno value here: it stands for a path that exists but is not a regular
        // file.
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
            // Any value not listed is shown by number, e.g. 123 gives "системная ошибка 123".
            return "системная ошибка " + std::to_string(errorNumber);
    }
}

std::string ReasonOf(const std::error_code &error) {
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category())
        return ReasonOf(condition.value());
    // An error outside the generic category has no errno to map, so its own code number goes into
    // the message.
    return "системная ошибка " + std::to_string(error.value());
}

std::string Failure(const char *what, const std::filesystem::path &path, int errorNumber) {
    return std::string(what) + " \"" + DisplayPath(path) + "\": " + ReasonOf(errorNumber) + ".";
}

ReadResult ReadWholeFile(const std::filesystem::path &path) {
    ReadResult result;
    InputFile file;
    if (!file.Open(path)) {
        result.error = file.Error();
        result.missing = file.Missing();
        return result;
    }
    std::string bytes;
    // The size only sizes the reservation; the loop reads until a read returns zero, so a file
    // that grows or shrinks meanwhile is still read whole.
    bytes.reserve(static_cast<std::size_t>(file.Size()));
    // Through a small buffer: the text's room is not filled before it is read into.
    char chunk[16384];
    try {
        while (const std::size_t got = file.Read(chunk, sizeof chunk))
            bytes.append(chunk, got);
    } catch (const ReadError &error) {
        result.error = error.what();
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
            // A read-only refusal with EACCES or EPERM gets its own wording; any other errno for
            // that step falls back to the common message.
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
            // Write and Replace failures leave the switch and share the "could not write" message
            // below.
            break;
    }
    return Failure("Не удалось записать файл", path, result.error);
}

}  // namespace io
