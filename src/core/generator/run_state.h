#pragma once

// The state of one permit run and the cell texts that several document steps
// share.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/generator/brigade.h"
#include "core/generator/permit_entries.h"
#include "core/generator/wrap_text.h"
#include "core/model/settings.h"

namespace generator {

struct RunState {
    PermitEntries Entries;  // RUC and DOP with their defaults applied
    data::Settings Live;    // the settings dialog's controls, InsertStamp saved
    std::string GroupPrefix;
    WorkingBrigade Brigade;  // with the overflow row while the document is built
    BrigadeLayout Layout;
    std::string ProducerName, ProducerTail;
    std::string MemoText;  // special instructions, placeholders replaced, one line
    WrappedLines InstructionLines;
    int InstructionLineCount = 1;
    std::string TaskLine1, TaskLine2;
    int MeasuresOverflow = 0;
    // The Obj_Table rows that the measures tables give a row of their own,
    // first and last: page 1, then the additional sheet when there is one.
    std::vector<std::pair<int, int>> MeasuresRowsShown;
    // Rows shown whose cells hold more lines than the table prints.
    std::vector<int> MeasuresRowsCut;
    // Middle rows printed empty although their first column holds text.
    std::vector<int> MeasuresNamesLeftOut;
    // The rows of Brigade that a register of the document lists, and those
    // whose group it prints with them.
    struct ListedRow {
        bool Listed = false, Group = false;
    };
    std::array<ListedRow, kWorkingBrigadeRows + 1> BrigadeRowsListed{};
    // The task and the special instructions hold text that their lines of
    // the form do not print.
    bool TaskCut = false;
    bool InstructionsCut = false;
};

// RUC holds a person: neither empty nor "Не назначается".
bool ManagerAssigned(std::string_view ruc);
// DOP holds a person: neither empty nor "Оперативному персоналу".
bool AdmitterNamed(std::string_view dop);

// A person's text, with GroupPrefix and the group when groups are printed in
// every table.
std::string RoleWithGroup(const RunState &run, std::string_view person, std::string_view group);

// The производитель (his name without the note after " -"), else the
// наблюдающий, else nothing; each with RoleWithGroup's group.
std::string ProducerOrObserver(const RunState &run);

// The name in brigade row r with its group when groups are printed in every
// table and the group is neither empty nor "Нет". groupWithoutName: the group
// is printed even when the name is empty (the additional sheet does so).
std::string MemberWithGroup(const RunState &run, int row, bool groupWithoutName = false);

}  // namespace generator
