/*
 * Turns a run's roles and brigade rows into the cell texts that several document steps print.
 */
#include "core/generator/run_state.h"

#include "core/generator/fixed_texts.h"

namespace generator {

bool ManagerAssigned(std::string_view ruc) {
    // Run replaces an empty RUC with kNoManager, so both forms mean no руководитель.
    return !ruc.empty() && ruc != kNoManager;
}

bool AdmitterNamed(std::string_view dop) {
    return !dop.empty() && dop != kOperationalStaff;
}

std::string RoleWithGroup(const RunState &run, std::string_view person, std::string_view group) {
    std::string text(person);
    // The group is appended even when it is empty, which leaves only the prefix.
    if (run.Live.GroupsInAllTables) {
        text += run.GroupPrefix;
        text += group;
    }
    return text;
}

std::string ProducerOrObserver(const RunState &run) {
    const PermitEntries &e = run.Entries;
    // The производитель is tested on PRO but printed from ProducerName.
    if (!e.PRO.empty())
        return RoleWithGroup(run, run.ProducerName, e.GRP);
    if (!e.NAB.empty())
        return RoleWithGroup(run, e.NAB, e.GRN);
    return {};
}

std::string MemberWithGroup(const RunState &run, int row, bool groupWithoutName) {
    const BrigadeRow &member = run.Brigade[static_cast<std::size_t>(row)];
    // An empty name drops the group too, unless groupWithoutName is set. The row must lie within
    // Brigade.
    if (member.Name.empty() && !groupWithoutName)
        return {};
    std::string text = member.Name;
    if (run.Live.GroupsInAllTables && PrintedGroup(member.Group))
        text += run.GroupPrefix + member.Group;
    return text;
}

}  // namespace generator
