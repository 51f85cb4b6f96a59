/*
 * Turns a failed file operation into the text shown to the user: MakeFileError stores the path in
 * its display form, and FileError::Text joins message, file name and system reason, one per line.
 */
#include "core/io/file_error.h"

#include "core/io/files.h"

namespace data {

std::string FileError::Text() const {
    std::string text = message;
    // The file line is skipped when the message already quotes the same display name, so the name
    // is not printed twice.
    if (!file.empty() && message.find(file) == std::string::npos)
        text += "\nФайл: \"" + file + "\"";
    if (!detail.empty())
        text += "\n" + detail;
    return text;
}

FileError MakeFileError(std::string message, const std::filesystem::path &file,
                        std::string detail) {
    return FileError{std::move(message), io::DisplayPath(file), std::move(detail)};
}

}  // namespace data
