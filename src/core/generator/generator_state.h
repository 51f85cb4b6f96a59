#pragma once

// The generator's state that lives as long as the program.

#include <string>

#include "core/generator/template_parts.h"
#include "core/generator/wrap_text.h"

namespace generator {

struct GeneratorState {
    TemplateParts TemplatePart;
    std::string DocumentText;        // the document being built; empty between runs
    std::string TitleBlock;          // part 2, the stamp when inserted, part 3
    std::string DailyAdmissionHead;  // part 79 and part 80 or 81
    WrappedLines LeftColumnLines;    // brigade lines, then the left measures cells
    std::string FirstMemberInfo;     // Info1 of the first brigade member
    std::string FirstMemberText;     // "#S"
    int MeasureRowBudget = 0;        // lines left for the measures table
};

}  // namespace generator
