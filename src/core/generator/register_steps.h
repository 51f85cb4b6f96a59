#pragma once

// Which template part and which name follow each other in the register of
// the instruction given by the руководитель and the производитель, for each
// layout mode, on page 2 and on the additional sheet.

#include <vector>

#include "core/generator/document_assembler.h"

namespace generator {

// Members counted from 1 within the register; page 2 lists rows 1 to 11 (1 to
// 7 in mode 2), the additional sheet the rows after them.
std::vector<DocumentAssembler::RegisterStep> FirstPageRegister(int layoutMode,
                                                               bool groupsInAllTables);
std::vector<DocumentAssembler::RegisterStep> SheetRegister(int layoutMode);

}  // namespace generator
