/*
 * Appends the registration tables: the instruction taker, the admitter and the list of people
 * admitted. Each entry is a template part followed by the value that fills it.
 */
#include <iterator>
#include <vector>

#include "core/generator/document_assembler.h"

namespace generator {

void DocumentAssembler::AppendRecipientList(const std::string &manager, const std::string &producer,
                                            int rowOffset, bool sheet) {
    const int mode = run_.Layout.LayoutMode;
    std::vector<std::string> names;
    if (mode != 1)
        names.push_back(manager);
    names.push_back(producer);
    // Mode 1 gives 12 names, mode 2 gives 9 and any other mode 13.
    const int members = mode == 2 ? 7 : 11;
    for (int r = 1; r <= members; ++r)
        names.push_back(ListedMember(rowOffset + r, sheet));

    constexpr FormPart kFirstParts[] = {FormPart::AdmittedRow1, FormPart::AdmittedRow2,
                                        FormPart::AdmittedRow3, FormPart::AdmittedRow4};
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The last-row test comes first, so the final name always closes the table. In mode 2,
        // names 1 to 4 take rows 1 to 4, names 5 to 8 take AdmittedRow and name 9 takes the last
        // row.
        if (k + 1 == names.size())
            Part(FormPart::AdmittedLastRow);
        else if (k < std::size(kFirstParts))
            Part(kFirstParts[k]);
        else
            Part(FormPart::AdmittedRow);
        Value(names[k]);
    }
}

void DocumentAssembler::AppendRegistrationTables() {
    const PermitEntries &e = run_.Entries;
    Part(FormPart::IssuerInstructionTaker);
    Value(InstructionRecipientText());
    Part(FormPart::FirstAdmissionAdmitter);
    Value(AdmitterText());
    // In mode 1 the manager text is built here but never listed.
    AppendRecipientList(RoleWithGroup(run_, e.RUC, e.GRR), ProducerOrObserver(run_), 0, false);
}

}  // namespace generator
