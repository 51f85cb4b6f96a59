/*
 * Converts between Qt's UTF-16 QString and the Windows-1251 byte strings of the core, in both
 * directions, through the text module's converters.
 */
#pragma once

// The edge between the core's Windows-1251 texts and Qt's QString.

#include <QString>
#include <string>
#include <string_view>

#include "text/cp1251.h"

// The length passed is QString::size(), counted in UTF-16 units, so the view covers every unit,
// surrogate pairs included.
inline std::string ToCp1251(const QString &text) {
    return text::Utf16ToCp1251(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                                   static_cast<std::size_t>(text.size())));
}

inline QString FromCp1251(std::string_view text) {
    const std::u16string utf16 = text::Cp1251ToUtf16(text);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}
