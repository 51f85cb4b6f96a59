#pragma once

// Appends the permit form to DocumentText, step by step: the first page head,
// the measures table, the special instructions and issue block, the
// registration tables, the daily admission tables and the additional sheet.
// Template parts and fillers go in as they are; every text that comes from
// the entries is escaped for RTF.

#include <cstddef>
#include <span>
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
    void AppendInstructionsAndIssue();
    void AppendRegistrationTables();
    void AppendDailyAdmissionTables();
    // Only when the measures or the brigade overflowed.
    void AppendAdditionalSheet();

    // Where a cell's text goes in a register; see register_steps.cpp.
    enum class Cell { Manager, Producer, Member };
    struct RegisterStep {
        int Part;  // kHeadPart for DailyAdmissionHead
        Cell Text;
        int Member;  // brigade row, counted from the register's first row
    };
    static constexpr int kHeadPart = -1;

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
    void EmitEmptyClosingRow();

    // The right side of the допускающий's table: parts 74 to 78 and 99.
    void AppendRecipientList(const std::string &manager, const std::string &producer, int rowOffset,
                             bool sheet);
    void AppendRegister(std::span<const RegisterStep> steps, const std::string &manager,
                        const std::string &producer, int rowOffset, bool sheet);
    // The выдающий with his group, whatever the settings say.
    std::string IssuerWithGroup() const;
    // The допускающий's cell of the first admission table.
    std::string AdmitterText() const;

    GeneratorState &state_;
    RunState &run_;
};

}  // namespace generator
