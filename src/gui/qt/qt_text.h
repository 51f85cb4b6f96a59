#pragma once

// The edge between the core's Windows-1251 texts and Qt's QString.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/cp1251.h"
#include "core/text/utf8_text.h"

inline std::string ToCp1251(const QString &text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    text::AppendCp1251(reinterpret_cast<const char16_t *>(text.utf16()),
                       static_cast<std::size_t>(text.size()), out);
    return out;
}

// A message or a name for the user, which the core hands over in UTF-8.
inline QString FromUtf8(const text::Utf8Text &text) {
    return QString::fromStdString(text.Bytes());
}

// Messages for the user, one to an item.
inline QStringList FromUtf8(const std::vector<text::Utf8Text> &texts) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(texts.size()));
    for (const text::Utf8Text &text : texts)
        out << FromUtf8(text);
    return out;
}

inline QString FromCp1251(std::string_view text) {
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    text::Cp1251ToUtf16(text.data(), text.size(), reinterpret_cast<char16_t *>(out.data()));
    return out;
}
