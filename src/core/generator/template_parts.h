#pragma once

// The document template: 106 RTF fragments of the permit form and the warning
// stamp, Windows-1251. The program carries them as text resources
// (resources/template/) and fills them in once at start-up.

#include <array>
#include <string>
#include <string_view>

namespace generator {

inline constexpr int kTemplatePartCount = 106;

// The parts that the documents use, by what they are; each is numbered as
// "@part N" in the template. A part is the form's text up to the value
// written after it; most are named after that value.
enum class FormPart : int {
    // Page 1: the head and the roles.
    Organisation = 0,  // the document's start, "Организация"
    Subdivision = 1,   // "Подразделение"
    Title = 2,         // "НАРЯД-ДОПУСК №", before the stamp
    Manager = 3,  // after the stamp: "Ответственному руководителю работ"
    Admitter = 4,      // "допускающему"
    Producer = 5,      // "Производителю работ"
    Observer = 6,      // "наблюдающему"
    BrigadeLine1 = 7,  // "с членами бригады"
    BrigadeLine2 = 8,  // the brigade's next lines
    BrigadeLine3 = 9,  // and line 4 when it has text
    TaskLine1 = 10,    // "поручается"
    TaskLine2 = 11,    // the task's second line
    StartDate = 12,    // "Работу начать", "дата"
    StartTime = 13,    // the start's time
    EndDate = 14,      // "Работу закончить", "дата"
    EndTime = 15,      // the end's time
    // The measures table: a part opens each row's left cell, another its
    // right cell.
    MeasuresHeadAndFirstRow = 16,  // "Меры по подготовке рабочих мест"
    MeasuresFirstRowRight = 17,    // the first row's right cell
    MeasuresMiddleRow = 20,        // rows 2 on
    MeasuresMiddleRowRight = 21,   // the right cells
    MeasuresLastRow = 62,          // the closing row or the overflow row
    MeasuresLastRowRight = 63,     // of the table
    // "Отдельные указания": line 1, line 2, the lines between, the last line.
    InstructionsLine1 = 64,       // the caption
    InstructionsLine2 = 65,       // line 2
    InstructionsMiddleLine = 66,  // each line between
    InstructionsLastLine = 67,    // the last line
    // The issue, the extension rows and the issuer's instruction table.
    IssueDate = 68,  // "Наряд выдал", "дата"
    IssueTime = 69,  // the time's label
    Issuer = 70,     // who issued it
    IssuerInstructionGiver = 71,  // "Наряд продлил", "Целевой инструктаж провёл"
    IssuerInstructionTaker = 72,  // "Ответственный", who took the instruction
    // The rest of the issuer's table, the permission table, page 2's head and
    // the first admission table up to the допускающий's cell.
    FirstAdmissionAdmitter = 73,
    // The rows of the first admission table's right side, one for each name
    // of the руководитель, the производитель and the members.
    AdmittedRow1 = 74,  // "Ответственный"
    AdmittedRow2 = 75,  // "руководитель работ, производитель работ"
    AdmittedRow3 = 76,     // "(наблюдающий), члены"
    AdmittedRow4 = 77,     // "бригады"
    AdmittedRow = 78,      // each row after row 4 but the last
    AdmittedLastRow = 99,  // the table's last row
    // The daily admission table and the head of the register of the
    // instruction given by the руководитель or the производитель.
    DailyAdmission = 79,  // "Ежедневный допуск к работе и время её окончания"
    ManagerInstructs = 80,   // "Ответственный"
    ProducerInstructs = 81,  // "Производитель"
    // The register's rows, by the block of the form where each is first used
    // (see register_steps.cpp).
    ManagerBlockProducer = 82,  // "Производитель работ"
    ManagerBlockMember1 = 83,  // "руководитель работ", "Члены бригады"
    ManagerBlockMember2 = 84,  // a row with a signature line
    ManagerBlockMember3 = 86,  // a plain row
    ProducerSectionHead = 87,  // "Производитель", with separate tables
    ProducerSectionMember1 = 88,  // "Члены бригады"
    ProducerBlockHead = 89,       // the производитель's row of the standard form
    ProducerBlockMember4 = 90,    // beside the производитель
    ProducerBlockMember5 = 91,    // "работ (фамилия)"
    ProducerBlockMember6 = 92,    // "(наблюдающий)"
    ProducerSectionMember2 = 94,  // "работ", "(наблюдающий)", ruled
    ProducerBlockMember7 = 95,    // a row with a signature line
    ProducerSectionMember4 = 96,  // a plain row
    ProducerOnlyMember1 = 100,    // "Члены бригады", no руководитель
    ProducerOnlyMember2 = 101,    // "работ", "(наблюдающий)"
    ProducerOnlyMember3 = 102,    // a row with a signature line
    ProducerOnlyMember4 = 103,    // a plain row
    RegisterMember = 104,         // a plain row
    RegisterLastMember = 105,     // the register's last row
    // "Изменения в составе бригады", the completion and the document's end.
    BrigadeChanges = 97,
};

struct TemplateParts {
    // TemplatePart[0..105]; the few that no document uses are left empty.
    std::array<std::string, kTemplatePartCount> Part;
    std::string Stamp;  // StampRtf

    const std::string &operator[](FormPart part) const {
        return Part[static_cast<std::size_t>(part)];
    }
};

// Reads template text in the resources' format (UTF-8; "@part N",
// "@part N same M", "@stamp", "@define NAME" with "$(NAME)", ";;" comments;
// the lines of a section are joined without their line breaks) and adds its
// sections to `parts`, converted to Windows-1251. Throws std::runtime_error
// on a malformed text; the embedded resources are checked by the tests.
void AddTemplateText(std::string_view utf8, TemplateParts &parts);

// The template that the program carries.
TemplateParts LoadTemplateParts();

}  // namespace generator
