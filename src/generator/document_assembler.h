#pragma once

// Appends the permit form to DocumentText, step by step: the first page head
// and the measures table.
// Template parts and fillers go in as they are; every text that comes from
// the entries is escaped for RTF.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/generator_state.h"
#include "generator/run_state.h"

namespace generator {

class DocumentAssembler {
  public:
    DocumentAssembler(GeneratorState &state, RunState &run) : state_(state), run_(run) {}

    // Wraps the instructions and the task, sets MeasureRowBudget and assigns
    // DocumentText afresh with page 1 down to the end of the work.
    void BuildFirstPageHead();
    void AppendMeasuresTable();  // sets MeasuresOverflow

  private:
    enum class RowKind { First, Middle, Closing };
    struct MeasuresGeometry {
        int LeftWidth;
        std::size_t MaxLines;  // lines a cell shows
    };

    void Part(int number);
    void Value(std::string_view text);
    void Raw(std::string_view text) { state_.DocumentText += text; }
    void Dashes(std::size_t count);  // only in dash mode

    const MeasuresRow &MeasuresAt(int row) const;
    // A cell's first line, its continuation lines after the line indent and,
    // when the other cell has more (otherCount), pad lines of dashes.
    void AppendCellLines(const std::string &first, const std::vector<const std::string *> &more,
                         std::size_t otherCount, std::size_t padDashes);
    void EmitMeasuresRow(int row, RowKind kind, int openPart, int separatorPart,
                         const MeasuresGeometry &geometry, int &extraLines);
    void EmitEmptyMeasuresRow();
    void EmitMeasuresOverflowRow();

    GeneratorState &state_;
    RunState &run_;
};

}  // namespace generator
