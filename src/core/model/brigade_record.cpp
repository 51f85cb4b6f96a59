/*
 * Saves a brigade's fields into a persons record and reads them back: each role as a
 * "person##group" pair, members as "##"-ended cells, and the description behind "###".
 * StoreBrigade and LoadBrigade mirror each other field by field.
 */
#include "core/model/brigade_record.h"

#include "core/text/sub_pos.h"

namespace data {
namespace {

std::string RolePair(std::string_view person, std::string_view group) {
    std::string text(person);
    text += kFieldSeparator;
    text += group;
    return text;
}

// Splits at the first "##"; a text without one is all person.
void SplitRolePair(std::string_view text, std::string &person, std::string &group) {
    // SubPos counts from 1 and gives 0 when nothing is found, so p - 1 is the separator's index.
    // For "Petrov##3", p is 7, giving person "Petrov" and group "3"; the group may itself hold
    // "##".
    const std::size_t p = text::SubPos(text, kFieldSeparator);
    if (p == 0) {
        person = text;
        group.clear();
        return;
    }
    person = text.substr(0, p - 1);
    group = text.substr(p - 1 + kFieldSeparator.size());
}

std::string WithoutMarkers(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // Every "###" is dropped, not only the leading one StoreBrigade adds: "####x" gives "#x".
        if (text.substr(at).starts_with(kBrigadeMarker)) {
            at += kBrigadeMarker.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

// Takes the text up to the next "##" and drops it with the "##"; false when
// there is none.
bool TakeField(std::string_view &rest, std::string &field) {
    const std::size_t p = text::SubPos(rest, kFieldSeparator);
    if (p == 0)
        return false;
    // For "A##B##" the field is "A" and rest becomes "B##".
    field = rest.substr(0, p - 1);
    rest.remove_prefix(p - 1 + kFieldSeparator.size());
    return true;
}

}  // namespace

void StoreBrigade(TPersonNodeData &record, const BrigadeFields &fields) {
    record.Info1 = std::string(kBrigadeMarker) + fields.PersonText;
    // An empty name is stored as "@" + PRO, so LoadBrigade hands back that text, not an empty
    // name.
    record.Name = fields.Name.empty() ? "@" + fields.Roles.PRO : fields.Name;
    record.Kind = nkBrigade;
    record.Info2 = RolePair(fields.Roles.RUC, fields.Roles.GRR);
    record.Info3 = RolePair(fields.Roles.DOP, fields.Roles.GRO);
    record.Info4 = RolePair(fields.Roles.PRO, fields.Roles.GRP);
    record.Info5 = RolePair(fields.Roles.NAB, fields.Roles.GRN);
    record.Group = JoinMembers(fields.Members);
}

BrigadeFields LoadBrigade(const TPersonNodeData &record) {
    BrigadeFields fields;
    fields.PersonText = WithoutMarkers(record.Info1);
    fields.Name = record.Name;
    BrigadeRoles &roles = fields.Roles;
    SplitRolePair(record.Info2, roles.RUC, roles.GRR);
    SplitRolePair(record.Info3, roles.DOP, roles.GRO);
    SplitRolePair(record.Info4, roles.PRO, roles.GRP);
    SplitRolePair(record.Info5, roles.NAB, roles.GRN);
    fields.Members = SplitMembers(record.Group);
    return fields;
}

std::string JoinMembers(const BrigadeTable &members) {
    std::string text;
    // Row 0 is never written, and rows after the first nameless row are not kept even when they
    // hold names. Name "Ivanov", group "3" and empty information give "Ivanov##3####".
    for (int r = 1; r <= kBrigadeRows && !members[r].Name.empty(); ++r) {
        for (const std::string *cell : {&members[r].Name, &members[r].Group, &members[r].Info}) {
            text += *cell;
            text += kFieldSeparator;
        }
    }
    return text;
}

BrigadeTable SplitMembers(std::string_view text) {
    BrigadeTable members;
    std::string_view rest = text;
    for (int r = 1; r <= kBrigadeRows; ++r) {
        BrigadeRow &row = members[r];
        // A row cut short keeps what it read: "A##B" sets row 1's Name to "A" and leaves its Group
        // and Info empty.
        if (!TakeField(rest, row.Name) || !TakeField(rest, row.Group) ||
            !TakeField(rest, row.Info)) {
            break;
        }
    }
    return members;
}

}  // namespace data
