#pragma once

// What the main window hands the generator: the permit fields, the grids, the
// shared texts, the persons tree's names and the list of top-level windows.
// Every text is Windows-1251.

#include <array>
#include <string>
#include <vector>

namespace generator {

inline constexpr int kBrigadeRows = 29;
inline constexpr int kMeasuresRows = 74;

struct BrigadeRow {
    std::string Name;   // column 1, "Фамилия И.О."
    std::string Group;  // column 2, "гр."
    std::string Info;   // column 3, "Доп. сведения"
    bool operator==(const BrigadeRow &) const = default;
};

struct MeasuresRow {
    std::string Installation;  // column 1
    std::string Measures;      // column 2
    bool operator==(const MeasuresRow &) const = default;
};

// Rows are numbered as in the grids: element r is row r, element 0 (the
// grid's fixed header row) is not used.
using BrigadeTable = std::array<BrigadeRow, kBrigadeRows + 1>;
using MeasuresTable = std::array<MeasuresRow, kMeasuresRows + 1>;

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

// A top-level window of the desktop, in Z order from the top.
struct TopLevelWindow {
    std::string Caption;
    bool Visible = false;
    bool Owned = false;
};

}  // namespace generator
