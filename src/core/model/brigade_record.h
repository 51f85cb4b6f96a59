#pragma once

// A saved brigade in a persons record: the roles with their groups and the
// members, written from the permit fields and read back into them.
//
//   Info1  "###" + the description of the person last chosen
//   Name   the brigade's name, or "@" + the производитель
//   Info2..Info5  руководитель, допускающий, производитель, наблюдающий,
//                 each "person##group"
//   Group  the members, "name##group##information##" each

#include <array>
#include <string>
#include <string_view>

#include "core/model/records.h"
#include "core/model/table_rows.h"

namespace data {

// The texts of the role combos a saved brigade keeps.
struct BrigadeRoles {
    std::string RUC, GRR, DOP, GRO, PRO, GRP, NAB, GRN;
    bool operator==(const BrigadeRoles &) const = default;
};

struct BrigadeFields {
    std::string PersonText;  // the description kept with the brigade
    std::string Name;        // the name typed for it; empty gives "@" + PRO
    BrigadeRoles Roles;
    BrigadeTable Members;
};

// Makes the record a saved brigade of the fields (its folder name stays).
void StoreBrigade(TPersonNodeData &record, const BrigadeFields &fields);

// The fields a saved brigade puts back: the description without "###", the
// name, the roles split at their first "##" and the members.
BrigadeFields LoadBrigade(const TPersonNodeData &record);

// The members up to the first row without a name.
std::string JoinMembers(const BrigadeTable &members);
// Members read back row by row; reading ends where a "##" is missing.
BrigadeTable SplitMembers(std::string_view text);

}  // namespace data
