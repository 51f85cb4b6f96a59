#pragma once

// The generator's state that lives as long as the program.

#include <string>

#include "core/generator/template_parts.h"
#include "core/generator/wrap_text.h"

namespace generator {

struct GeneratorState {
    TemplateParts TemplatePart;
    std::string DocumentText;  // the document being built; empty between runs
    // FormPart::Title, the stamp when inserted, FormPart::Manager.
    std::string TitleBlock;
    // FormPart::DailyAdmission and ManagerInstructs or ProducerInstructs.
    std::string DailyAdmissionHead;
    WrappedLines LeftColumnLines;  // brigade lines, then the left measures cells
    std::string FirstMemberInfo;   // Info1 of the first brigade member
    std::string FirstMemberText;   // "#S"
    int MeasureRowBudget = 0;      // lines left for the measures table
};

}  // namespace generator
