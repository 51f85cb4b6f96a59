/*
 * Packs the measures rows into one marked text and unpacks it again. AppendCell keeps markers out
 * of cell text; ShowMeasuresText walks the text once, with two NextOf cursors finding where each
 * segment ends.
 */
#include "core/model/measures_text.h"

#include <algorithm>

namespace data {
namespace {

void AppendCell(std::string &out, std::string_view cell) {
    // With the markers swapped out, a cell can never end a segment early when the text is read
    // back.
    for (char c : cell) {
        if (c == kCellMarker)
            c = '$';
        else if (c == kRowMarker)
            c = '%';
        out += c;
    }
}

// The position of the next c at or after from, remembered so that a run of
// markers is scanned once.
class NextOf {
  public:
    NextOf(std::string_view s, char c) : s_(s), c_(c) {}
    std::size_t From(std::size_t from) {
        // The cached position is reused only while it is not before from, which is correct for
        // calls whose from never decreases, as ShowMeasuresText makes them. kUnknown is the
        // largest size_t, so it needs its own test.
        if (found_ < from || found_ == kUnknown) {
            found_ = s_.find(c_, from);
            if (found_ == std::string_view::npos)
                found_ = s_.size();
        }
        return found_;
    }

  private:
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::string_view s_;
    char c_;
    std::size_t found_ = kUnknown;
};

}  // namespace

std::string MeasuresFromTable(const std::vector<MeasuresRow> &rows) {
    std::string text;
    const std::size_t count = std::min(rows.size(), static_cast<std::size_t>(kMeasuresRows));
    for (std::size_t r = 0; r < count; ++r) {
        // Rows after the first fully empty row are not saved; rows {"A","B"} and {"C",""} give
        // "&A@B&C@".
        if (rows[r].Installation.empty() && rows[r].Measures.empty())
            break;
        text += kRowMarker;
        AppendCell(text, rows[r].Installation);
        text += kCellMarker;
        AppendCell(text, rows[r].Measures);
    }
    return text;
}

void ShowMeasuresText(std::string_view s, std::vector<MeasuresRow> &rows) {
    NextOf nextCell(s, kCellMarker);
    NextOf nextRow(s, kRowMarker);
    std::size_t row = 0;
    // Later "&"s before the row ends overwrite column 1, so only the last
    // one is written.
    std::string_view first;
    bool firstPending = false;
    auto flushFirst = [&] {
        if (firstPending)
            rows[row].Installation = first;
        firstPending = false;
    };
    // Tracing "&A@B&C@": row 1 gets "A" and "B", "C" stays pending because its column 2 is empty,
    // and the final flush puts it in row 2. A row with only column 2 leaves column 1 as the caller
    // emptied it.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == kRowMarker) {
            const std::string_view text = s.substr(i + 1, nextCell.From(i + 1) - i - 1);
            if (!text.empty()) {
                if (row >= rows.size())
                    break;
                first = text;
                firstPending = true;
            }
        } else if (s[i] == kCellMarker) {
            const std::string_view second = s.substr(i + 1, nextRow.From(i + 1) - i - 1);
            if (!second.empty()) {
                if (row >= rows.size())
                    break;
                rows[row].Measures = second;
                flushFirst();
                ++row;
            }
        }
    }
    if (row < rows.size())
        flushFirst();
}

}  // namespace data
