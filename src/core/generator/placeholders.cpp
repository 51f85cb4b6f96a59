/*
 * Builds the one-line special instructions of a run. FindFirstMemberInfo finds the first member's
 * description, RebuildFirstMemberText makes the "#S" text from it, MakePlaceholderValues gathers
 * the five values and ExpandMemoPlaceholders puts them into Memo1. Run calls them in this order
 * before its validation question.
 */
#include "core/generator/placeholders.h"

#include "core/generator/run_state.h"

namespace generator {

std::string ReplaceLineBreaks(std::string text) {
    for (char &c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos;) {
        out.append(text, at, found - at);
        out += to;
        at = found + from.size();
    }
    out.append(text, at);
    return out;
}

std::string FindFirstMemberInfo(const std::vector<PersonRecord> &persons, std::string_view name) {
    for (const PersonRecord &person : persons) {
        // On duplicate names the earliest record wins.
        if (person.Name == name)
            return person.Info1;
    }
    return {};
}

std::string RebuildFirstMemberText(const PermitEntries &entries, const data::Settings &live,
                                   std::string_view groupPrefix, std::string_view firstMemberInfo,
                                   const std::string &current) {
    const BrigadeRow &first = entries.Brg_Table[1];
    if (live.GroupsInAllTables && first.Name.empty())
        return current;
    // Without groups in every table, an empty name still gives the description followed by a
    // space.
    std::string text = std::string(firstMemberInfo) + " " + first.Name;
    // E.g. description "A", name "B", prefix "/" and group "3" give "A B/3".
    if (live.GroupsInAllTables && PrintedGroup(first.Group)) {
        text += groupPrefix;
        text += first.Group;
    }
    return text;
}

PlaceholderValues MakePlaceholderValues(const PermitEntries &e, const data::Settings &live,
                                        std::string_view groupPrefix, std::string firstMemberText) {
    // Without groups in every table no placeholder carries a group.
    auto withGroup = [&](const std::string &person, const std::string &group) {
        // There is no PrintedGroup check here, so an empty group still leaves the prefix after the
        // person.
        return live.GroupsInAllTables ? person + std::string(groupPrefix) + group : person;
    };
    PlaceholderValues values;
    values.R = withGroup(e.ManagerText, e.GRR);
    values.P = withGroup(e.PRO, e.GRP);
    values.D = withGroup(e.DOP, e.GRO);
    values.N = withGroup(e.NAB, e.GRN);
    values.S = std::move(firstMemberText);
    // Clearing comes after the group is added, so no stray prefix is left. "#R" prints ManagerText
    // but depends on RUC.
    if (!ManagerAssigned(e.RUC))
        values.R.clear();
    if (e.PRO.empty())
        values.P.clear();
    if (!AdmitterNamed(e.DOP))
        values.D.clear();
    if (e.NAB.empty())
        values.N.clear();
    return values;
}

std::string ExpandMemoPlaceholders(std::string_view memo, const PlaceholderValues &values) {
    std::string text = ReplaceAll(memo, "#R", values.R);
    text = ReplaceAll(text, "#P", values.P);
    text = ReplaceAll(text, "#D", values.D);
    text = ReplaceAll(text, "#N", values.N);
    // Each pass rescans the whole text, so a later tag inside an earlier value, such as "#S"
    // inside the "#R" value, is replaced too.
    text = ReplaceAll(text, "#S", values.S);
    // This runs last, so line breaks inside substituted values also become spaces.
    return ReplaceLineBreaks(std::move(text));
}

}  // namespace generator
