#include "core/generator/permit_generator.h"

#include <array>
#include <utility>
#include <vector>

#include "core/generator/document_assembler.h"
#include "core/generator/fixed_texts.h"
#include "core/generator/placeholders.h"
#include "core/generator/run_state.h"
#include "core/generator/validation.h"
#include "core/io/files.h"
#include "core/text/cp1251.h"

namespace generator {
namespace {

// Lays the whole document out without a template, for what its tables
// show: the measures rows and the brigade rows of the registers.
RunState LaidOut(const RunState &run) {
    GeneratorState scratch;
    RunState layout = run;
    DocumentAssembler document(scratch, layout);
    document.AppendDocument();
    return layout;
}

// The brigade rows whose member, information or group the document prints
// nowhere: the brigade lines of page 1 hold all three, the registers names
// and, when groups go into every table, groups.
std::string BrigadeLeftOutErrors(const RunState &run, const RunState &layout) {
    const BrigadeTable &table = run.Entries.Brg_Table;
    const auto lines = RowsInBrigadeLines(table, run.GroupPrefix, run.Live.FillWithDashes);
    std::array<RunState::ListedRow, kBrigadeRows + 1> listed{};
    for (int row = 1; row <= kWorkingBrigadeRows; ++row) {
        const int member = TableRow(row, layout.Layout);
        if (member > 0 && member <= kBrigadeRows)
            listed[static_cast<std::size_t>(member)] = layout.BrigadeRowsListed[row];
    }
    std::vector<int> members, infos, groups;
    for (int row = 1; row <= kBrigadeRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (!lines[r].Name && !listed[r].Listed) {
            members.push_back(row);  // his information and group with him
            continue;
        }
        if (!lines[r].Info)
            infos.push_back(row);
        if (!lines[r].Group && !listed[r].Group)
            groups.push_back(row);
    }
    return MembersLeftOutError(members) + MemberInfoLeftOutError(infos) +
           MemberGroupsLeftOutError(groups);
}

// What the document would print nowhere, as lines of the validation list.
std::string LeftOutErrors(const RunState &run) {
    const RunState layout = LaidOut(run);
    std::string errors;
    if (layout.TaskCut)
        errors += FieldCutError("Поручается"_cp);
    errors += MeasuresLeftOutError(run.Entries.Obj_Table, layout.MeasuresRowsShown);
    errors += MeasuresCutError(layout.MeasuresRowsCut);
    errors += MeasuresNamesLeftOutError(layout.MeasuresNamesLeftOut);
    if (layout.InstructionsCut)
        errors += FieldCutError("Отдельные указания"_cp);
    errors += BrigadeLeftOutErrors(run, layout);
    return errors;
}

std::filesystem::path PathOf(std::string_view cp1251) {
    const std::string utf8 = text::Cp1251ToUtf8(cp1251);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

PermitGenerator::PermitGenerator() : PermitGenerator(LoadTemplateParts()) {}

PermitGenerator::PermitGenerator(TemplateParts parts) {
    state_.TemplatePart = std::move(parts);
}

std::filesystem::path PermitGenerator::DocumentPath(const std::filesystem::path &currentDirectory) {
    return currentDirectory / PathOf(kDocumentFolder) / PathOf(kDocumentFileName);
}

RunResult PermitGenerator::Run(const RunInput &input, const RunCallbacks &callbacks) {
    const TemplateParts &parts = state_.TemplatePart;
    RunResult result;
    result.Brg_Table = input.Entries.Brg_Table;
    result.FirstMemberText = input.Entries.FirstMemberText;
    state_.FirstMemberText = input.Entries.FirstMemberText;

    state_.TitleBlock = parts[FormPart::Title];
    if (input.Live.InsertStamp)
        state_.TitleBlock += parts.Stamp;
    state_.TitleBlock += parts[FormPart::Manager];
    state_.DailyAdmissionHead =
        parts[FormPart::DailyAdmission] +
        parts[ManagerAssigned(input.Entries.RUC) ? FormPart::ManagerInstructs
                                                 : FormPart::ProducerInstructs];

    RunState run;
    run.Entries = input.Entries;
    run.Live = input.Live;
    PermitEntries &e = run.Entries;
    if (e.RUC.empty())
        e.RUC = kNoManager;
    if (e.DOP.empty())
        e.DOP = kOperationalStaff;
    result.RUC = e.RUC;
    result.DOP = e.DOP;

    const std::string openCaption = FindOpenDocumentWindow(input.Windows);
    if (!openCaption.empty()) {
        if (callbacks.ShowMessage)
            callbacks.ShowMessage(kAttentionCaption, OpenDocumentMessage(openCaption));
        result.Outcome = RunOutcome::DocumentOpen;
        return result;
    }

    state_.FirstMemberInfo = FindFirstMemberInfo(input.Persons, e.Brg_Table[1].Name);

    // The brigade step and the placeholders are worked out before the
    // question, in the run's own state, so that the validation can name what
    // the document would print nowhere; the generator's state takes them only
    // once the user goes on.
    run.GroupPrefix = run.Live.GroupPrefix;
    const std::string paragraph =
        BuildBrigadeParagraph(e.Brg_Table, run.GroupPrefix, run.Live.FillWithDashes);
    const auto brigadeLines = WrapBrigadeParagraph(paragraph);
    run.Brigade = ToWorkingBrigade(e.Brg_Table);
    run.Layout = MarkBrigadeOverflow(run.Brigade, ManagerAssigned(e.RUC),
                                     run.Live.SeparateInstructionTables);
    const std::string firstMemberText = RebuildFirstMemberText(
        e, run.Live, run.GroupPrefix, state_.FirstMemberInfo, state_.FirstMemberText);
    run.MemoText = ExpandMemoPlaceholders(
        e.Memo1, MakePlaceholderValues(e, run.Live, run.GroupPrefix, firstMemberText));

    std::string errors = ValidatePermitForm(e);
    errors += LeftOutErrors(run);
    if (!errors.empty() && callbacks.AskYesCancel &&
        !callbacks.AskYesCancel(kWarningCaption, ValidationQuestion(errors))) {
        result.Outcome = RunOutcome::Cancelled;
        return result;
    }

    std::copy(brigadeLines.begin(), brigadeLines.end(), state_.LeftColumnLines.begin());
    state_.FirstMemberText = firstMemberText;
    result.FirstMemberText = state_.FirstMemberText;

    DocumentAssembler document(state_, run);
    document.AppendDocument();

    RestoreBrigadeTable(run.Brigade, run.Layout.LayoutMode);
    result.Brg_Table = FromWorkingBrigade(run.Brigade);

    result.DocumentPath = DocumentPath(input.CurrentDirectory);
    const io::Status written =
        callbacks.WriteFile ? callbacks.WriteFile(result.DocumentPath, state_.DocumentText)
                            : io::WriteFileAtomically(result.DocumentPath, state_.DocumentText);
    if (!written.Ok()) {
        result.Outcome = RunOutcome::WriteFailed;
        result.Error = written.Error();
        return result;  // DocumentText keeps the document until the next run
    }
    if (callbacks.ShellOpen)
        callbacks.ShellOpen(result.DocumentPath);
    result.Outcome = RunOutcome::Written;
    // Emptied, not released: the next run builds in the same memory.
    state_.DocumentText.clear();
    return result;
}

}  // namespace generator
