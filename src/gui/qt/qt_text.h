#pragma once

// The edge between the core's Windows-1251 texts and Qt's QString.

#include <QString>
#include <string>
#include <string_view>

#include "core/text/cp1251.h"

inline std::string ToCp1251(const QString &text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    text::AppendCp1251(reinterpret_cast<const char16_t *>(text.utf16()),
                       static_cast<std::size_t>(text.size()), out);
    return out;
}

inline QString FromCp1251(std::string_view text) {
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    text::Cp1251ToUtf16(text.data(), text.size(), reinterpret_cast<char16_t *>(out.data()));
    return out;
}
