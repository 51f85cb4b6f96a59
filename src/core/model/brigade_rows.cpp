/*
 * Helpers the brigade commands call on the member table, which they index from 1 to kBrigadeRows.
 */
#include "core/model/brigade_rows.h"

#include "core/text/cp1251.h"

namespace data {

int ScanBrigade(const BrigadeTable &members, std::string_view name,
                const std::function<bool(int row)> &onMatch) {
    int row = 1;
    for (;; ++row) {
        const std::string &cell = members[row].Name;
        // onMatch runs before the free-row test, so an empty name is offered the free row itself.
        // With names "A", "B", "" and name "B", onMatch(2) runs and, when it agrees, 3 is
        // returned; a full table returns kBrigadeRows.
        if (cell == name && !onMatch(row))
            return 0;
        if (cell.empty() || row >= kBrigadeRows)
            return row;
    }
}

std::string TickedInfo(const std::array<bool, 5> &ticked, const std::array<std::string, 5> &lines) {
    std::string info;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!ticked[k])
            continue;
        if (!info.empty())
            info += ", ";
        info += lines[k];
    }
    return info;
}

std::string ProducerText(std::string_view name, std::string_view info) {
    std::string text(name);
    if (!info.empty()) {
        text += " - ";
        text += info;
    }
    return text;
}

bool UsableEditorName(std::string_view name) {
    // The sample is converted once to Windows-1251 to match the editor's text, where each
    // character is one byte, so size() counts characters.
    static const std::string untouched = text::Utf8ToCp1251("Фамилия И.О.");
    return name != untouched && name.size() > 5;
}

void RemoveMember(BrigadeTable &members, int k) {
    if (k < 1 || k > kBrigadeRows)
        return;
    for (int r = k; r < kBrigadeRows; ++r)
        members[r] = members[r + 1];
    members[kBrigadeRows] = {};
}

}  // namespace data
