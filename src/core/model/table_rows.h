#pragma once

// The rows of the permit's two tables, the brigade and the measures, and how
// many rows of each the form keeps. Texts are Windows-1251.

#include <array>
#include <string>

namespace data {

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

}  // namespace data
