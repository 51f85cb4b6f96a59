#include <algorithm>

#include "core/generator/document_assembler.h"
#include "core/generator/placeholders.h"

namespace generator {
namespace {

constexpr std::size_t kHyphenLine = 86;
constexpr std::size_t kShortDash = 20;
constexpr std::size_t kInstructionDashLines = 9;
constexpr std::size_t kTaskDashLines = 6;
// Widths of a field's lines on the form (see WrapTextByWidth): the first line
// is shorter, for the caption before it.
struct LineWidths {
    int first, next;
};
constexpr LineWidths kInstructionWidths{92, 113};
constexpr LineWidths kTaskWidths{102, 114};
// Lines of page 1 for the special instructions and the measures table.
constexpr int kPageOneLines = 26;
constexpr int kLeastInstructionLines = 4;
// The table's first row and its last row (the closing or the overflow row).
constexpr int kLeastBudget = 1;

}  // namespace

void DocumentAssembler::BuildFirstPageHead() {
    PermitEntries &e = run_.Entries;
    const bool dashMode = run_.Live.FillWithDashes;

    std::string instructions = run_.MemoText;
    if (dashMode)
        instructions.append(kInstructionDashLines * kHyphenLine, '-');
    LineEnds ends;
    run_.InstructionLines =
        WrapTextByWidth(instructions, kInstructionWidths.first, kInstructionWidths.next, ends);
    // Text past the 20 lines; the lines that the form leaves out are looked
    // at where the lines are printed.
    run_.InstructionsCut = HasText(std::string_view(instructions).substr(ends.back()));
    run_.InstructionLineCount = 1;
    for (const std::string &line : run_.InstructionLines) {
        if (dashMode ? IsTextLine(line) : !line.empty())
            ++run_.InstructionLineCount;
    }
    std::string task = ReplaceLineBreaks(e.Assignment);
    if (dashMode)
        task.append(kTaskDashLines * kHyphenLine, '-');
    WrappedLines taskLines = WrapTextByWidth(task, kTaskWidths.first, kTaskWidths.next, ends);
    // The form has two lines for the task.
    run_.TaskCut = HasText(std::string_view(task).substr(ends[1]));
    run_.TaskLine1 = std::move(taskLines[0]);
    run_.TaskLine2 = std::move(taskLines[1]);

    const std::size_t split = e.PRO.find(" -");
    run_.ProducerName = e.PRO.substr(0, split);
    run_.ProducerTail = split == std::string::npos ? std::string() : e.PRO.substr(split);

    // The lines that page 1 has left for the measures table: the form's
    // 26 with four lines of special instructions, fewer for each line more
    // that the instructions or another field prints.
    const int instructionLines = std::max(kLeastInstructionLines, run_.InstructionLineCount);
    state_.MeasureRowBudget =
        std::max(kLeastBudget, kPageOneLines - instructionLines - FieldExtraLines(false));

    state_.DocumentText.clear();
    Field(FormPart::Organisation, e.Organisation);
    Field(FormPart::Subdivision, e.Dopoln);
    Value(e.Podrasdelenie);

    Raw(state_.TitleBlock);
    Value(ManagerCellText());
    Field(FormPart::Admitter, AdmitterCellText());

    Part(FormPart::Producer);
    if (e.PRO.empty())
        Dashes(kShortDash);
    else
        Value(ProducerCellText());
    Part(FormPart::Observer);
    if (e.NAB.empty())
        Dashes(kShortDash);
    else
        Value(ObserverCellText());

    const WrappedLines &brigade = state_.LeftColumnLines;
    Field(FormPart::BrigadeLine1, brigade[0]);
    Field(FormPart::BrigadeLine2, brigade[1]);
    Field(FormPart::BrigadeLine3, brigade[2]);
    if (IsTextLine(brigade[3]))
        Field(FormPart::BrigadeLine3, brigade[3]);

    Field(FormPart::TaskLine1, run_.TaskLine1);
    Field(FormPart::TaskLine2, run_.TaskLine2);
    Field(FormPart::StartDate, e.DataN);
    Field(FormPart::StartTime, e.TimeN);
    Field(FormPart::EndDate, e.DataE);
    Field(FormPart::EndTime, e.TimeE);
}

}  // namespace generator
