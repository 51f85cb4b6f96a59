#pragma once

// Databases of a realistic shape for the benchmarks.

#include "core/model/tree.h"

namespace bench {

// Persons in folders of perFolder each; every fourth has an information line.
void FillPersons(data::Tree &tree, int folders, int perFolder);
// The same with names as a permit writes them, a surname and initials
// (with the number, about 19 characters), and an information line each.
void FillRealisticPersons(data::Tree &tree, int folders, int perFolder);

// Objects in path folders of perFolder each, with a measures table of rows
// rows and two lines of instructions.
void FillObjects(data::Tree &tree, int folders, int perFolder, int rows);

}  // namespace bench
