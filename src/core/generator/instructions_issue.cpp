#include <algorithm>

#include "core/generator/document_assembler.h"

namespace generator {

void DocumentAssembler::AppendInstructionsAndIssue() {
    const WrappedLines &lines = run_.InstructionLines;
    const int n = run_.InstructionLineCount;
    auto line = [&lines](int i) -> const std::string & {
        return lines[static_cast<std::size_t>(i - 1)];
    };

    Part(FormPart::InstructionsLine1);
    Value(line(1));
    Part(FormPart::InstructionsLine2);
    Value(line(2));
    if (n > 4) {
        for (int i = 3; i <= n - 2; ++i) {
            if (line(i).empty())
                continue;
            Part(FormPart::InstructionsMiddleLine);
            Value(line(i));
        }
        Part(FormPart::InstructionsLastLine);
        Value(line(n - 1));
    } else {
        Part(FormPart::InstructionsMiddleLine);
        Value(line(3));
        Part(FormPart::InstructionsLastLine);
        Value(line(4));
    }
    // Lines after the last one printed hold text when lines before them did
    // not count (hyphen-led lines in dash mode). Text past the 20 lines is
    // looked at where the text is wrapped.
    for (int i = std::max(4, n - 1) + 1; i <= kWrappedLineCount; ++i) {
        if (HasText(line(i)))
            run_.InstructionsCut = true;
    }

    const PermitEntries &e = run_.Entries;
    Part(FormPart::IssueDate);
    Value(e.DataG);
    Part(FormPart::IssueTime);
    Value(e.TimeG);
    Part(FormPart::Issuer);
    Value(IssuerWithGroup());
    Part(FormPart::IssuerInstructionGiver);
    Value(InstructionGiverText());
}

}  // namespace generator
