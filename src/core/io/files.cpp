/*
 * Turns the platform layer's results into Status values whose Russian messages name the file.
 * DisplayPath and ReasonOf build the parts of each message. WriteFileAtomically and CopyToNewFile
 * call platform::ReplaceFile or platform::WriteNewFile and pick the message from the step that
 * failed. An errno value with no text of its own is shown by its number.
 */
#include "core/io/files.h"

#include <cerrno>
#include <string>

#include "core/io/file_replace.h"
#include "core/text/utf8.h"

namespace io {

std::string DisplayPath(const std::filesystem::path &path) {
    // The system's own form, never converted by the library (which throws
    // on bytes that are no text).
#ifdef _WIN32
    const std::wstring &wide = path.native();
    // The wide native string holds UTF-16 code units, so it is read in place as char16_t.
    return text::Utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t *>(wide.data()), wide.size()));
#else
    return text::ValidUtf8(path.native());
#endif
}

std::string ReasonOf(int errorNumber) {
    switch (errorNumber) {
        // 0 is no errno value; callers pass it to mean that the path is not a regular file.
        case 0:
            return "не является обычным файлом";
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
        // A separate label only where EOPNOTSUPP differs from ENOTSUP, since two case labels with
        // one value would not compile.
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
            // An unlisted value such as 1234 gives "системная ошибка 1234".
            return "системная ошибка " + std::to_string(errorNumber);
    }
}

std::string ReasonOf(const std::error_code &error) {
    // Where the library maps the code to an errno value, the text comes from the errno table;
    // otherwise only the raw number is shown.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category())
        return ReasonOf(condition.value());
    return "системная ошибка " + std::to_string(error.value());
}

namespace {

// A failure naming the file, with the system's reason.
Failure Failed(const char *what, const std::filesystem::path &path, int errorNumber,
               const char *after = "") {
    // The message reads: what "path": reason. When after is given, it must start with a space to
    // follow the full stop.
    return FailureOf(text::Utf8Text(std::string(what) + " \"" + DisplayPath(path) +
                                    "\": " + ReasonOf(errorNumber) + "." + after),
                     path);
}

}  // namespace

Status WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes) {
    return WriteFileAtomically(path, Contents(bytes));
}

Status WriteFileAtomically(const std::filesystem::path &path, const Contents &contents) {
    using platform::ReplaceStep;
    const platform::ReplaceResult result = platform::ReplaceFile(path, contents);
    switch (result.step) {
        case ReplaceStep::None:
            return {};
        case ReplaceStep::ReadOnly:
            // Only a refusal of access gets the "protected from writing" text; any other error of
            // this step gets the general reason.
            if (result.error == EACCES || result.error == EPERM) {
                return FailureOf(text::Utf8Text("Не удалось записать файл \"" + DisplayPath(path) +
                                                "\": файл защищён от записи."),
                                 path);
            }
            return Failed("Не удалось записать файл", path, result.error);
        case ReplaceStep::NotAFile:
        // A folder at the path arrives here as NotAFile with EISDIR, so its reason reads "это
        // папка, а не файл".
        case ReplaceStep::Create:
            return Failed("Не удалось создать файл", path, result.error);
        // The in-place write failed and the old contents could not be put back, so a warning
        // follows the reason.
        case ReplaceStep::Restore:
            return Failed("Не удалось записать файл", path, result.error,
                          " Прежнее содержимое вернуть не удалось: файл может быть испорчен.");
        case ReplaceStep::Write:
        case ReplaceStep::Replace:
            break;
    }
    // Write and Replace end here, and so would any step not listed above.
    return Failed("Не удалось записать файл", path, result.error);
}

Status CopyToNewFile(const std::filesystem::path &from, const std::filesystem::path &to,
                     std::uint64_t maxBytes) {
    const Result<std::string> read = ReadWholeFile(from, maxBytes);
    // The read failure is passed on as it is, with ReadWholeFile's own message.
    if (!read.Ok())
        return read.Error();
    // The file is created exclusively, so an existing `to` fails at the Create step with EEXIST,
    // whose reason reads "файл уже существует".
    const platform::ReplaceResult result = platform::WriteNewFile(to, *read);
    switch (result.step) {
        case platform::ReplaceStep::None:
            return {};
        case platform::ReplaceStep::Create:
            return Failed("Не удалось создать файл", to, result.error);
        default:
            return Failed("Не удалось записать файл", to, result.error);
    }
}

}  // namespace io
