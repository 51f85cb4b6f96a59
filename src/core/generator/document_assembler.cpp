#include "core/generator/document_assembler.h"

#include "core/generator/fixed_texts.h"

namespace generator {

void DocumentAssembler::Part(FormPart part) {
    state_.DocumentText += state_.TemplatePart[part];
}

void DocumentAssembler::Value(std::string_view text) {
    std::string &doc = state_.DocumentText;
    for (const char c : text) {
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
    listed.Listed = true;
    // A group, when printed, follows the name.
    listed.Group = listed.Group || text.size() > run_.Brigade[r].Name.size();
    return text;
}

std::string DocumentAssembler::IssuerWithGroup() const {
    const PermitEntries &e = run_.Entries;
    return e.GIV.empty() ? std::string() : e.GIV + run_.GroupPrefix + e.GRG;
}

std::string DocumentAssembler::AdmitterText() const {
    const PermitEntries &e = run_.Entries;
    return AdmitterNamed(e.DOP) ? RoleWithGroup(run_, e.DOP, e.GRO) : std::string();
}

}  // namespace generator
