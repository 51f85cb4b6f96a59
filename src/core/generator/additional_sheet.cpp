#include "core/generator/cp1251_literal.h"
#include "core/generator/document_assembler.h"
#include "core/generator/register_steps.h"

namespace generator {
namespace {

// They end the run that FormPart::BrigadeChanges leaves open and write the
// "Организация" label as FormPart::Organisation does, which ends with the
// same two texts.
constexpr std::string_view kSheetHeadRuns[] = {
    "\\fs20\\lang1033\\langfe1049\\langnp1033\\insrsid9062212\\charrsid9062212         }{",
    "\\fs20\\lang1033\\langfe1049\\langnp1033\\insrsid9062212 Организация}{\\fs20\\lang1033"
    "\\langfe1049\\langnp1033\\insrsid9062212\\charrsid9062212  }{\\f36\\ul\\lang1033"
    "\\langfe1049\\langnp1033\\insrsid9062212 "_cp,
};

// The parts of the blank head fields, each with its dash filler.
struct BlankField {
    FormPart Part;
    std::size_t Dashes;
};
constexpr BlankField kHeadFields[] = {
    {FormPart::Admitter, 20},      {FormPart::Producer, 20},      {FormPart::Observer, 20},
    {FormPart::BrigadeLine1, 159}, {FormPart::BrigadeLine2, 191}, {FormPart::TaskLine1, 171},
    {FormPart::TaskLine2, 191},    {FormPart::StartDate, 15},     {FormPart::StartTime, 15},
    {FormPart::EndDate, 15},       {FormPart::EndTime, 15}};
constexpr BlankField kIssueFields[] = {{FormPart::InstructionsLine1, 154},
                                       {FormPart::InstructionsLine2, 191},
                                       {FormPart::IssueDate, 17},
                                       {FormPart::IssueTime, 21}};
constexpr std::size_t kManagerFiller = 20;

constexpr int kSheetLeftWidth = 47;
constexpr std::size_t kSheetCellLines = 3;
constexpr int kNoOverflowStartRow = 27;
constexpr int kSheetBudget = 23;
// Lines of the sheet's first page for its measures table: its first row, the
// 23 rows after it and its last row, of one line each, and one more, for the
// overflow row and the empty closing row that may follow a full table.
constexpr int kSheetTableLines = kSheetBudget + 3;

}  // namespace

void DocumentAssembler::AppendAdditionalSheet() {
    if (run_.MeasuresOverflow == 0 && !run_.Layout.BrigadeOverflow)
        return;
    const PermitEntries &e = run_.Entries;

    Raw("\\page");
    for (const std::string_view runs : kSheetHeadRuns)
        Raw(runs);
    Value(e.Organisation);
    Part(FormPart::Subdivision);
    Value(e.Dopoln);
    Value(e.Podrasdelenie);
    Raw(state_.TitleBlock);
    Dashes(kManagerFiller);
    for (const BlankField &field : kHeadFields) {
        Part(field.Part);
        Dashes(field.Dashes);
    }

    // Measures rows that page 1 did not print. The sheet is the last place
    // for them: a row that would leave no line for the table's last row is
    // printed nowhere, and the question before the run names it.
    const MeasuresGeometry geometry{kSheetLeftWidth, kSheetCellLines};
    const int start = run_.MeasuresOverflow > 0 ? run_.MeasuresOverflow : kNoOverflowStartRow;
    const int capacity = kSheetTableLines - FieldExtraLines(true);
    state_.MeasureRowBudget = kSheetBudget;
    int extra = 0;
    EmitMeasuresRow(start, LayOutMeasuresRow(start, RowKind::First, geometry),
                    FormPart::MeasuresHeadAndFirstRow, FormPart::MeasuresFirstRowRight,
                    geometry.MaxLines, extra);
    int last = start;
    auto used = [&] { return last - start + 1 + extra; };  // lines of the rows so far
    for (int i = start + 1; i <= start + kSheetBudget; ++i) {
        if (MeasuresAt(i).Measures.empty()) {
            if (used() + 1 + 1 > capacity)
                break;
            EmitEmptyMeasuresRow(i, FormPart::MeasuresMiddleRow, FormPart::MeasuresMiddleRowRight);
        } else {
            const MeasuresRowLines lines = LayOutMeasuresRow(i, RowKind::Middle, geometry);
            if (used() + 1 + lines.Extra() + 1 > capacity)
                break;
            EmitMeasuresRow(i, lines, FormPart::MeasuresMiddleRow, FormPart::MeasuresMiddleRowRight,
                            geometry.MaxLines, extra);
        }
        last = i;
        if ((i - start) + extra > state_.MeasureRowBudget - 1)
            break;
    }
    state_.MeasureRowBudget = kSheetBudget + 1;
    const bool nextFilled = !MeasuresAt(last + 1).Installation.empty();
    int lastShown = last;
    if (last == start + kSheetBudget) {
        const bool afterFilled = !MeasuresAt(last + 2).Installation.empty();
        bool overflow = afterFilled;
        if (!afterFilled && nextFilled) {
            const MeasuresRowLines closing =
                LayOutMeasuresRow(last + 1, RowKind::Closing, geometry);
            if (used() + 1 + closing.Extra() <= capacity) {
                EmitMeasuresRow(last + 1, closing, FormPart::MeasuresLastRow,
                                FormPart::MeasuresLastRowRight, geometry.MaxLines, extra);
                lastShown = last + 1;
            } else {
                overflow = true;
            }
        }
        if (overflow)
            EmitMeasuresOverflowRow();
        // After the overflow row, the empty closing row only where it fits.
        if (!nextFilled && (!overflow || used() + 2 <= capacity))
            EmitEmptyMeasuresRow(0, FormPart::MeasuresLastRow, FormPart::MeasuresLastRowRight);
    } else if (nextFilled) {
        EmitMeasuresOverflowRow();
    } else {
        EmitEmptyMeasuresRow(0, FormPart::MeasuresLastRow, FormPart::MeasuresLastRowRight);
    }
    run_.MeasuresRowsShown.emplace_back(start, lastShown);

    for (const BlankField &field : kIssueFields) {
        Part(field.Part);
        Dashes(field.Dashes);
    }
    Part(FormPart::Issuer);
    Value(IssuerWithGroup());
    Part(FormPart::IssuerInstructionGiver);
    Part(FormPart::IssuerInstructionTaker);
    Part(FormPart::FirstAdmissionAdmitter);
    Value(AdmitterText());

    // The registers go on with the members that page 2 did not list.
    const int mode = run_.Layout.LayoutMode;
    const int rowOffset = mode == 2 ? 7 : 11;
    const bool overflow = run_.Layout.BrigadeOverflow;
    const std::string manager = overflow ? RoleWithGroup(run_, e.RUC, e.GRR) : std::string();
    const std::string producer = overflow ? ProducerOrObserver(run_) : std::string();
    AppendRecipientList(manager, producer, rowOffset, true);
    AppendRegister(SheetRegister(mode), manager, producer, rowOffset, true);
    Part(FormPart::BrigadeChanges);
}

}  // namespace generator
