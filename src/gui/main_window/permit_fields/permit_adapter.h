#pragma once

// The one way between the permit's fields and the program's data: the
// generator's entries, the state record and the reset read or fill the
// fields only through here.

#include "core/generator/permit_entries.h"
#include "core/model/brigade_record.h"
#include "core/model/table_rows.h"
#include "gui/main_window/permit_fields/permit_fields.h"

class StringGrid;
namespace data {
struct TStateRecord;
namespace dates {
struct DefaultDates;
}
}  // namespace data

namespace permit_fields {

// Rows 1 to data::kBrigadeRows of the brigade table, and back.
data::BrigadeTable ReadBrigade(const StringGrid &grid);
void ShowBrigade(StringGrid &grid, const data::BrigadeTable &members);

// The roles but the issuer, with their groups, as a saved brigade keeps
// them, and back.
data::BrigadeRoles ReadRoles(const PermitFields &fields);
void ShowRoles(const PermitFields &fields, const data::BrigadeRoles &roles);

// The dates of the start, the end and the issue.
void ShowDates(const PermitFields &fields, const data::dates::DefaultDates &dates);

// The entries as the fields hold them; the texts that the areas keep
// (ManagerText, LastObjectPath, FirstMemberText) are left empty.
generator::PermitEntries ReadEntries(const PermitFields &fields);

// The head and the role lists into the state record, and back into the
// fields.
void StoreState(const PermitFields &fields, data::TStateRecord &state);
void RestoreState(const data::TStateRecord &state, const PermitFields &fields);

// What "Сброс" empties: the roles show their first entry; "Поручается",
// "Отдельные указания" and both tables are emptied.
void Clear(const PermitFields &fields);

}  // namespace permit_fields
