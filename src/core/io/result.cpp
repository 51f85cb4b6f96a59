/*
 * Builds the text a user reads from a Failure, and a Failure for a file named as DisplayPath shows
 * it; printing a Failure writes that same text.
 */
#include "core/io/result.h"

#include <ostream>

#include "core/io/files.h"

namespace io {

text::Utf8Text Failure::Text() const {
    text::Utf8Text text = message;
    // The name line is left out when the message already holds the name, so it is not shown twice.
    if (!file.Empty() && !message.Contains(file))
        text += text::Utf8Text("\nФайл: \"") + file + text::Utf8Text("\"");
    if (!detail.Empty())
        text += text::Utf8Text("\n") + detail;
    return text;
}

Failure FailureOf(text::Utf8Text message, const std::filesystem::path &file,
                  text::Utf8Text detail) {
    return Failure{std::move(message), text::Utf8Text(DisplayPath(file)), std::move(detail)};
}

std::ostream &operator<<(std::ostream &out, const Failure &failure) {
    return out << failure.Text();
}

}  // namespace io
