/*
 * Checks a filled permit before generation and builds the message texts. These are the list of
 * errors, the measures rows that fit neither the permit nor the additional sheet, the question
 * whether to go on anyway, and the name of an open document window that must be closed first. Each
 * error line starts with a CRLF, so callers can simply join the results.
 */
#include "generator/validation.h"

#include "generator/fixed_texts.h"

namespace generator {
namespace {

// A caption as the window list's 128-byte buffer holds it.
constexpr std::size_t kCaptionLimit = 127;

}  // namespace

std::string ValidatePermitForm(const PermitEntries &e) {
    std::string errors;
    auto add = [&errors](std::string_view text) {
        errors += "\r\n";
        errors += text;
    };
    // The first two checks assign rather than append, and they cannot both be true, so at most one
    // of them starts the text. Example: no producer or observer and no issuer gives the first
    // message, then CRLF, then the issuer message.
    if (e.PRO.empty() && e.NAB.empty())
        errors = "- не назначен производитель или наблюдающий;"_cp;
    if (!e.PRO.empty() && !e.NAB.empty())
        errors = "- назначены сразу и производитель и наблюдающий;"_cp;
    if (e.PRO == e.GIV && e.RUC == e.GIV)
        add("- выдающий наряд совмещает много функций;"_cp);
    if (e.Assignment.empty())
        add("- не заполнена графа \"Поручается\";"_cp);
    if (!e.Assignment.empty() && e.Assignment == e.LastObjectPath)
        add("- возможно в графе \"Поручается\" не указано что делать;"_cp);
    if (e.GIV.empty())
        add("- не определен выдающий наряд;"_cp);
    // Only row 1 of each table is checked.
    if (e.Brg_Table[1].Name.empty())
        add("- не назначены члены бригады;"_cp);
    if (e.Obj_Table[1].Installation.empty())
        add("- не определены меры безопасности."_cp);
    return errors;
}

std::string MeasuresLeftOutError(const MeasuresTable &measures,
                                 const std::vector<std::pair<int, int>> &shown) {
    // A row counts as left out when either cell has text and no shown range [first, last] contains
    // it.
    auto leftOut = [&](int row) {
        const MeasuresRow &cells = measures[static_cast<std::size_t>(row)];
        if (cells.Installation.empty() && cells.Measures.empty())
            return false;
        for (const auto &[first, last] : shown) {
            if (row >= first && row <= last)
                return false;
        }
        return true;
    };
    std::string rows;
    int count = 0;
    for (int row = 1; row <= kMeasuresRows; ++row) {
        if (!leftOut(row))
            continue;
        // Runs of left-out rows merge into ranges. Example: rows 4, 5, 6 and 9 give "4–6, 9", with
        // count 4, so the plural word is used.
        int end = row;
        while (end < kMeasuresRows && leftOut(end + 1))
            ++end;
        if (!rows.empty())
            rows += ", ";
        rows += std::to_string(row);
        if (end > row)
            rows += "\x96" + std::to_string(end);  // an en dash
        count += end - row + 1;
        // Jumps to the end of the range. The loop's increment then moves past it.
        row = end;
    }
    if (rows.empty())
        return {};
    std::string error = "\r\n";
    error += "- меры безопасности "_cp;
    error += count == 1 ? "строки "_cp : "строк "_cp;
    error += rows;
    error += " не помещаются в наряд и дополнительный бланк;"_cp;
    return error;
}

std::string ValidationQuestion(std::string_view errors) {
    std::string text;  // appended, not constructed: clang 14 fails on the latter
    text += "Обнаружены следующие ошибки:"_cp;
    text += "\r\n";
    text += errors;
    text += "\r\n";
    text += "Все равно продолжить?"_cp;
    return text;
}

std::string FindOpenDocumentWindow(const std::vector<TopLevelWindow> &windows) {
    std::string found;
    for (const TopLevelWindow &window : windows) {
        if (!window.Visible || window.Owned)
            continue;
        // The caption is cut at the first NUL, or kept whole when there is none, and then cut to
        // 127 bytes. Only visible, unowned windows are considered, and the last match wins.
        std::string caption = window.Caption.substr(0, window.Caption.find('\0'));
        if (caption.size() > kCaptionLimit)
            caption.resize(kCaptionLimit);
        if (caption.starts_with(kDocumentCaptionPrefix))
            found = std::move(caption);
    }
    return found;
}

std::string OpenDocumentMessage(std::string_view caption) {
    std::string text;
    text += "Закройте окно"_cp;
    text += " \"";
    text += caption;
    text += '"';
    return text;
}

}  // namespace generator
