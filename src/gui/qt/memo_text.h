#pragma once

// The text of a memo as the core holds it: Windows-1251 with CR LF line
// breaks.

#include <QPlainTextEdit>
#include <string>
#include <string_view>

#include "gui/qt/qt_text.h"

inline std::string MemoText(const QPlainTextEdit &memo) {
    return ToCp1251(memo.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

inline void SetMemoText(QPlainTextEdit &memo, std::string_view text) {
    memo.setPlainText(FromCp1251(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
