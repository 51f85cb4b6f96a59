#include <algorithm>
#include <initializer_list>

#include "core/generator/document_assembler.h"

namespace generator {
namespace {

// The widths of the value cells in digit widths of their fonts (Arial in the
// role cells, Arial Narrow elsewhere), a little less than a cell holds, so
// that a line that a reader only just fits counts as a line more.
constexpr double kManagerWidth = 21;
constexpr double kAdmitterWidth = 21;
constexpr double kProducerWidth = 25;
constexpr double kObserverWidth = 26;
constexpr double kDateWidth = 18;
constexpr double kTimeWidth = 16;
constexpr double kIssueTimeWidth = 25;
constexpr double kIssuerWidth = 25;
constexpr double kInstructionNameWidth = 21;
// The organisation and the department lines, 12 pt beside their labels; a
// line of theirs is as high as 1.2 lines of the 10 pt fields.
constexpr double kHeadingWidth = 84;
constexpr int kHeadingLineTenths = 12;
// The budget of page 1 is reckoned with the производитель's row of two lines
// (a name with a note) and with one line for each other row.
constexpr int kProducerRowLines = 2;

struct CellText {
    std::string_view Text;
    double Width;
};

// A table row is as high as its tallest cell.
int RowLines(std::initializer_list<CellText> cells) {
    int lines = 1;
    for (const CellText &cell : cells)
        lines = std::max(lines, CellLineCount(cell.Text, cell.Width));
    return lines;
}

}  // namespace

int DocumentAssembler::FieldExtraLines(bool sheet) const {
    const PermitEntries &e = run_.Entries;
    const int headingLines = RowLines({{e.Organisation, kHeadingWidth}}) - 1 +
                             RowLines({{e.Dopoln + e.Podrasdelenie, kHeadingWidth}}) - 1;
    int extra = (headingLines * kHeadingLineTenths + 9) / 10;
    extra += RowLines({{IssuerWithGroup(), kIssuerWidth}}) - 1;
    if (sheet)
        return extra;  // the sheet leaves its other fields blank
    extra +=
        RowLines({{ManagerCellText(), kManagerWidth}, {AdmitterCellText(), kAdmitterWidth}}) - 1;
    extra += std::max(
        0, RowLines({{ProducerCellText(), kProducerWidth}, {ObserverCellText(), kObserverWidth}}) -
               kProducerRowLines);
    extra += RowLines({{e.DataN, kDateWidth}, {e.TimeN, kTimeWidth}}) - 1;
    extra += RowLines({{e.DataE, kDateWidth}, {e.TimeE, kTimeWidth}}) - 1;
    extra += RowLines({{e.DataG, kDateWidth}, {e.TimeG, kIssueTimeWidth}}) - 1;
    extra += RowLines({{InstructionGiverText(), kInstructionNameWidth},
                       {InstructionRecipientText(), kInstructionNameWidth}}) -
             1;
    return extra;
}

}  // namespace generator
