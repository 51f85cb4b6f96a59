/*
 * Emits page 1's daily admission register by walking a list of steps. Each step appends a template
 * part, or the prepared DailyAdmissionHead text, and then fills that cell with the manager, the
 * producer or a brigade member. The layout mode and the groups setting choose the steps, and the
 * brigade changes part closes the section.
 */
#include <vector>

#include "core/generator/document_assembler.h"
#include "core/generator/register_steps.h"

namespace generator {

void DocumentAssembler::AppendRegister(std::span<const RegisterStep> steps,
                                       const std::string &manager, const std::string &producer,
                                       int rowOffset, bool sheet) {
    for (const RegisterStep &step : steps) {
        if (step.Part == kHeadPart)
            Raw(state_.DailyAdmissionHead);
        else
            Part(step.Part);
        switch (step.Text) {
            case Cell::Manager:
                Value(manager);
                break;
            case Cell::Producer:
                Value(producer);
                break;
            case Cell::Member:
                // Member counts from the register's first row, so rowOffset shifts it into the
                // brigade.
                Value(ListedMember(rowOffset + step.Member, sheet));
                break;
        }
    }
}

void DocumentAssembler::AppendDailyAdmissionTables() {
    const PermitEntries &e = run_.Entries;
    const std::vector<RegisterStep> steps =
        FirstPageRegister(run_.Layout.LayoutMode, run_.Live.GroupsInAllTables);
    AppendRegister(steps, RoleWithGroup(run_, e.RUC, e.GRR), ProducerOrObserver(run_), 0, false);
    Part(FormPart::BrigadeChanges);
}

}  // namespace generator
