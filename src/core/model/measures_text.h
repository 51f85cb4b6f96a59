#pragma once

// The measures table of an object as one text: each row "&" + column 1 +
// "@" + column 2, nothing between rows.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/table_rows.h"

namespace data {

inline constexpr char kRowMarker = '&';
inline constexpr char kCellMarker = '@';

// The text of the table's rows up to the first row with both cells empty
// (at most kMeasuresRows); "@" in a cell becomes "$", then "&" becomes "%".
std::string MeasuresFromTable(const std::vector<MeasuresRow> &rows);

// Puts a measures text into rows, which the caller has emptied; a row is
// ended by its column-2 text. Stops at the last of the rows given.
void ShowMeasuresText(std::string_view measures, std::vector<MeasuresRow> &rows);

}  // namespace data
