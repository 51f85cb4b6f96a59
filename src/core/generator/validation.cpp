/*
 * Builds the texts of the pre-generation check: ValidatePermitForm returns the problem lines of
 * the entries, and the other error builders each make one more "\r\n"-led line about rows or a
 * field, meant to be appended to that text before ValidationQuestion wraps the whole list.
 * FindOpenDocumentWindow and OpenDocumentMessage make a separate message when a window of a
 * generated document is still open.
 */
#include "core/generator/validation.h"

#include <algorithm>

#include "core/generator/fixed_texts.h"

namespace generator {
namespace {

// A caption as the window list's 128-byte buffer holds it.
constexpr std::size_t kCaptionLimit = 127;

// The subject and the tail of a line about rows, for one row and for more.
struct RowsWording {
    // Subject and Tail are used when there is one distinct row, SubjectOfMany and TailOfMany
    // otherwise.
    std::string_view Subject, Tail, SubjectOfMany, TailOfMany;
};

// "\r\n", the subject, "строки 5" or "строк 5–7, 9" and the tail; empty
// when there are no rows.
std::string RowsLine(std::vector<int> rows, const RowsWording &wording) {
    // Sorting and dropping duplicates lets the loop below merge consecutive numbers, e.g. {9, 5,
    // 6, 7, 5} becomes {5, 6, 7, 9} and then the list "5–7, 9".
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return {};
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t end = i;
        // end advances while the next row is exactly one more, so each run of consecutive rows
        // gives one range.
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1)
            ++end;
        if (!list.empty())
            list += ", ";
        list += std::to_string(rows[i]);
        if (end > i)
            list += "\x96" + std::to_string(rows[end]);  // an en dash
        i = end;
    }
    // The choice counts distinct rows, not ranges: {5, 6} gives the plural wording with "5–6".
    const bool one = rows.size() == 1;
    std::string line = "\r\n";
    line += one ? wording.Subject : wording.SubjectOfMany;
    line += one ? " строки "_cp : " строк "_cp;
    line += list;
    line += ' ';
    line += one ? wording.Tail : wording.TailOfMany;
    return line;
}

// A line about measures rows, the same for one row and for more.
std::string MeasuresLine(std::vector<int> rows, std::string_view tail) {
    const std::string_view subject = "- меры безопасности"_cp;
    return RowsLine(std::move(rows), {subject, tail, subject, tail});
}

}  // namespace

// The first two checks assign rather than append, so only they can start the text without a
// leading "\r\n"; every later line is appended with one. Both cannot fire together, since one
// needs PRO and NAB empty and the other needs both filled.
std::string ValidatePermitForm(const PermitEntries &e) {
    std::string errors;
    auto add = [&errors](std::string_view text) {
        errors += "\r\n";
        errors += text;
    };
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
    // Only row 1 of each table is checked (index 1): an empty first row counts as no members or no
    // measures, whatever later rows hold.
    if (e.Brg_Table[1].Name.empty())
        add("- не назначены члены бригады;"_cp);
    if (e.Obj_Table[1].Installation.empty())
        add("- не определены меры безопасности."_cp);
    return errors;
}

std::string MeasuresLeftOutError(const MeasuresTable &measures,
                                 const std::vector<std::pair<int, int>> &shown) {
    std::vector<int> rows;
    // Rows are 1-based and index the table directly; a row with both cells empty is never
    // reported, shown or not.
    for (int row = 1; row <= kMeasuresRows; ++row) {
        const MeasuresRow &cells = measures[static_cast<std::size_t>(row)];
        if (cells.Installation.empty() && cells.Measures.empty())
            continue;
        const bool isShown = std::any_of(shown.begin(), shown.end(), [row](const auto &range) {
            // Each pair is an inclusive range, so (1, 45) covers rows 1 and 45.
            return row >= range.first && row <= range.second;
        });
        if (!isShown)
            rows.push_back(row);
    }
    return MeasuresLine(std::move(rows), "не помещаются в наряд и дополнительный бланк;"_cp);
}

std::string MeasuresCutError(const std::vector<int> &rows) {
    return MeasuresLine(rows, "не помещаются в графу целиком;"_cp);
}

std::string MeasuresNamesLeftOutError(const std::vector<int> &rows) {
    return MeasuresLine(rows, "без второй графы не печатаются;"_cp);
}

std::string MembersLeftOutError(const std::vector<int> &rows) {
    return RowsLine(rows,
                    {"- член бригады"_cp, "не помещается в наряд и дополнительный бланк;"_cp,
                     "- члены бригады"_cp, "не помещаются в наряд и дополнительный бланк;"_cp});
}

std::string MemberInfoLeftOutError(const std::vector<int> &rows) {
    return RowsLine(rows, {"- доп. сведения члена бригады"_cp, "не помещаются в наряд;"_cp,
                           "- доп. сведения членов бригады"_cp, "не помещаются в наряд;"_cp});
}

std::string MemberGroupsLeftOutError(const std::vector<int> &rows) {
    return RowsLine(rows, {"- группа члена бригады"_cp, "не помещается в наряд;"_cp,
                           "- группы членов бригады"_cp, "не помещаются в наряд;"_cp});
}

std::string FieldCutError(std::string_view field) {
    std::string line = "\r\n";
    line += "- графа \""_cp;
    line += field;
    line += "\" не помещается в наряд целиком;"_cp;
    return line;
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
    // Every matching window overwrites found, so the last one in the list wins.
    for (const TopLevelWindow &window : windows) {
        if (!window.visible || window.owned)
            continue;
        // The caption is cut at its first NUL and then to 127 bytes, so the prefix test sees what
        // a 128-byte buffer with its terminator would hold.
        std::string caption = window.caption.substr(0, window.caption.find('\0'));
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
