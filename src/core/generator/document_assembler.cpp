/*
 * Holds the assembler's appending primitives and the texts of page 1's role cells. AppendDocument
 * runs the steps in the form's order and closes the RTF with "}}". BuildFirstPageHead clears
 * DocumentText, so it has to run before any other step. Part and Raw append template text
 * unchanged, while Value escapes it. The cell-text helpers join a name, GroupPrefix and a group,
 * and fall back to a fixed text or an empty string when no person is named.
 */
#include "core/generator/document_assembler.h"

#include "core/generator/fixed_texts.h"

namespace generator {

void DocumentAssembler::AppendDocument() {
    BuildFirstPageHead();
    AppendMeasuresTable();
    AppendInstructionsAndIssue();
    AppendRegistrationTables();
    AppendDailyAdmissionTables();
    AppendAdditionalSheet();
    state_.DocumentText += "}}";
}

void DocumentAssembler::Part(FormPart part) {
    state_.DocumentText += state_.TemplatePart[part];
}

void DocumentAssembler::Value(std::string_view text) {
    std::string &doc = state_.DocumentText;
    for (const char c : text) {
        // RTF reads these three characters as control characters; a backslash before each one
        // prints it literally, so "a{b" is written as "a\{b".
        if (c == '\\' || c == '{' || c == '}')
            doc += '\\';
        doc += c;
    }
}

void DocumentAssembler::Dashes(std::size_t count) {
    if (run_.Live.FillWithDashes)
        state_.DocumentText.append(count, '-');
}

std::string DocumentAssembler::ListedMember(int row, bool sheet) {
    std::string text = MemberWithGroup(run_, row, sheet);
    const auto r = static_cast<std::size_t>(row);
    RunState::ListedRow &listed = run_.BrigadeRowsListed[r];
    // This records which brigade rows some register printed. Group is only ever switched on, so a
    // row keeps it once any listing showed its group.
    listed.Listed = true;
    // A group, when printed, follows the name.
    listed.Group = listed.Group || text.size() > run_.Brigade[r].Name.size();
    return text;
}

std::string DocumentAssembler::IssuerWithGroup() const {
    const PermitEntries &e = run_.Entries;
    return e.GIV.empty() ? std::string() : e.GIV + run_.GroupPrefix + e.GRG;
}

std::string DocumentAssembler::ManagerCellText() const {
    const PermitEntries &e = run_.Entries;
    // kNoManager is printed on its own, with no group after it.
    return e.RUC == kNoManager ? e.RUC : e.RUC + run_.GroupPrefix + e.GRR;
}

std::string DocumentAssembler::AdmitterCellText() const {
    const PermitEntries &e = run_.Entries;
    return e.DOP == kOperationalStaff ? e.DOP : e.DOP + run_.GroupPrefix + e.GRO;
}

std::string DocumentAssembler::ProducerCellText() const {
    const PermitEntries &e = run_.Entries;
    if (e.PRO.empty())
        return {};
    // BuildFirstPageHead splits PRO at " -", so the group goes between the name and the rest of
    // the producer's entry.
    return run_.ProducerName + run_.GroupPrefix + e.GRP + " " + run_.ProducerTail;
}

std::string DocumentAssembler::ObserverCellText() const {
    const PermitEntries &e = run_.Entries;
    return e.NAB.empty() ? std::string() : e.NAB + run_.GroupPrefix + e.GRN;
}

std::string DocumentAssembler::InstructionGiverText() const {
    const PermitEntries &e = run_.Entries;
    return e.GIV.empty() ? std::string() : RoleWithGroup(run_, e.GIV, e.GRG);
}

// The руководитель receives it; the производитель (or the наблюдающий)
// when there is none, or when the выдающий is the руководитель himself and
// does not instruct himself.
std::string DocumentAssembler::InstructionRecipientText() const {
    const PermitEntries &e = run_.Entries;
    if (!e.GIV.empty() && e.GIV == e.RUC) {
        return run_.Live.IssuerInstructsSelf ? RoleWithGroup(run_, e.GIV, e.GRG)
                                             : ProducerOrObserver(run_);
    }
    if (ManagerAssigned(e.RUC))
        return RoleWithGroup(run_, e.RUC, e.GRR);
    return ProducerOrObserver(run_);
}

std::string DocumentAssembler::AdmitterText() const {
    const PermitEntries &e = run_.Entries;
    return AdmitterNamed(e.DOP) ? RoleWithGroup(run_, e.DOP, e.GRO) : std::string();
}

}  // namespace generator
