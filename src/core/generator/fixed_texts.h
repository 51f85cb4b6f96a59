#pragma once

// Fixed texts of the permit run, Windows-1251.

#include <string_view>

#include "core/generator/cp1251_literal.h"

namespace generator {

inline constexpr std::string_view kNoManager = "Не назначается"_cp;
inline constexpr std::string_view kOperationalStaff = "Оперативному персоналу"_cp;
inline constexpr std::string_view kNoGroup = "Нет"_cp;
inline constexpr std::string_view kNotRequired = "Не требуется"_cp;
// Begins with a Latin C.
inline constexpr std::string_view kOverflowRowText = "Cм. дополнительный бланк"_cp;

// The output file's folder and name; the name has a Latin a, o and c.
inline constexpr std::string_view kDocumentFolder = "Наряды"_cp;
inline constexpr std::string_view kDocumentFileName = "Нaряд-дoпуcк.rtf"_cp;
// What the caption of a window showing the document begins with.
inline constexpr std::string_view kDocumentCaptionPrefix = "Нaряд-дoпуcк"_cp;

inline constexpr std::string_view kAttentionCaption = "Внимание!"_cp;
inline constexpr std::string_view kWarningCaption = "Предупреждение!"_cp;

}  // namespace generator
