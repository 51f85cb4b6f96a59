#pragma once

// What the main window hands the generator: the permit fields, the grids, the
// shared texts, the persons tree's names and the list of top-level windows.
// Every text is Windows-1251.

#include <array>
#include <string>
#include <vector>

#include "core/model/table_rows.h"
#include "core/model/top_level_window.h"

namespace generator {

// The generator reads the tables in the model's own rows.
using data::BrigadeRow;
using data::BrigadeTable;
using data::kBrigadeRows;
using data::kMeasuresRows;
using data::MeasuresRow;
using data::MeasuresTable;

struct PermitEntries {
    std::string Organisation, Podrasdelenie, Dopoln;
    std::string RUC, GRR;    // руководитель and his group
    std::string DOP, GRO;    // допускающий
    std::string PRO, GRP;    // производитель
    std::string NAB, GRN;    // наблюдающий
    std::string GIV, GRG;    // выдающий наряд
    std::string Assignment;  // "Поручается"
    std::string Memo1;       // "Отдельные указания"
    std::string DataN, TimeN, DataE, TimeE, DataG, TimeG;
    BrigadeTable Brg_Table;
    MeasuresTable Obj_Table;
    // Texts that the editor keeps in shared state.
    std::string ManagerText;      // "#R"
    std::string LastObjectPath;   // the object path last put into Assignment
    std::string FirstMemberText;  // "#S"
};

// A persons-tree record as the generator reads it (nodes in depth-first
// order, parents before children; nodes without a record are left out).
struct PersonRecord {
    std::string Name;
    std::string Info1;
};

using data::TopLevelWindow;

}  // namespace generator
