#pragma once

// Appends the permit form to DocumentText, step by step; AppendDocument takes
// the steps in the form's order.
// Template parts and fillers go in as they are; every text that comes from
// the entries is escaped for RTF.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator/generator_state.h"
#include "core/generator/run_state.h"

namespace generator {

class DocumentAssembler {
  public:
    DocumentAssembler(GeneratorState &state, RunState &run) : state_(state), run_(run) {}

    // Assigns DocumentText afresh with the whole document.
    void AppendDocument();

    // Where a cell's text goes in a register; see register_steps.cpp.
    enum class Cell { Manager, Producer, Member };
    struct RegisterStep {
        FormPart Part;  // kHeadPart for DailyAdmissionHead
        Cell Text;
        int Member;  // brigade row, counted from the register's first row
    };
    static constexpr FormPart kHeadPart = static_cast<FormPart>(-1);

  private:
    // The steps of AppendDocument. The first wraps the instructions and the
    // task, sets MeasureRowBudget and assigns DocumentText afresh with page 1
    // down to the end of the work.
    void BuildFirstPageHead();
    void AppendMeasuresTable();  // sets MeasuresOverflow
    void AppendInstructionsAndIssue();
    void AppendRegistrationTables();
    void AppendDailyAdmissionTables();
    // Only when the measures or the brigade overflowed.
    void AppendAdditionalSheet();

    enum class RowKind { First, Middle, Closing };
    struct MeasuresGeometry {
        int LeftWidth;
        std::size_t MaxLines;  // lines a cell shows
    };
    // A measures row laid out into the lines that its cells print.
    struct MeasuresRowLines {
        WrappedLines Left, Right;
        // The continuation lines printed, by their index in Left and Right.
        std::vector<std::size_t> LeftMore, RightMore;
        bool Cut = false;  // a cell holds text that no printed line shows
        int Extra() const { return static_cast<int>(std::max(LeftMore.size(), RightMore.size())); }
    };

    void Part(FormPart part);
    void Value(std::string_view text);
    // A part followed by the value that fills it.
    void Field(FormPart part, std::string_view text) {
        Part(part);
        Value(text);
    }
    void Raw(std::string_view text) { state_.DocumentText += text; }
    void Dashes(std::size_t count);  // only in dash mode

    const MeasuresRow &MeasuresAt(int row) const;
    MeasuresRowLines LayOutMeasuresRow(int row, RowKind kind,
                                       const MeasuresGeometry &geometry) const;
    // A cell's first line, its continuation lines after the line indent and,
    // when the other cell has more (otherCount), pad lines of dashes.
    void AppendCellLines(const WrappedLines &lines, const std::vector<std::size_t> &more,
                         std::size_t otherCount, std::size_t padDashes);
    void EmitMeasuresRow(int row, const MeasuresRowLines &lines, FormPart openPart,
                         FormPart separatorPart, std::size_t maxLines, int &extraLines);
    // An empty first row, middle row or closing row; `row` is the grid row
    // that it stands for, 0 for none.
    void EmitEmptyMeasuresRow(int row, FormPart openPart, FormPart separatorPart);
    void EmitMeasuresOverflowRow();

    // A brigade row of a register, noted as listed.
    std::string ListedMember(int row, bool sheet);

    // The right side of the допускающий's table: FormPart::AdmittedRow1 to
    // AdmittedLastRow.
    void AppendRecipientList(const std::string &manager, const std::string &producer, int rowOffset,
                             bool sheet);
    void AppendRegister(std::span<const RegisterStep> steps, const std::string &manager,
                        const std::string &producer, int rowOffset, bool sheet);
    // The выдающий with his group, whatever the settings say.
    std::string IssuerWithGroup() const;
    // The role cells of page 1's head; ProducerName is set before.
    std::string ManagerCellText() const;
    std::string AdmitterCellText() const;
    std::string ProducerCellText() const;
    std::string ObserverCellText() const;
    // Who gave and who received the выдающий's instruction, on page 1.
    std::string InstructionGiverText() const;
    std::string InstructionRecipientText() const;
    // The lines that the fields of page 1 (or of the sheet's first page)
    // print beyond those that its measures table is reckoned with; the
    // special instructions and the measures are counted where they are laid
    // out. See field_lines.cpp.
    int FieldExtraLines(bool sheet) const;
    // The допускающий's cell of the first admission table.
    std::string AdmitterText() const;

    GeneratorState &state_;
    RunState &run_;
};

}  // namespace generator
