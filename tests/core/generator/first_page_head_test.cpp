/*
 * Checks the page-1 head that the generator traces for the full sample permit: parts #0 to #15 and
 * the text after each, role defaults and dash filling, brigade and task wrapping, and the
 * measures-table row budget left after the head's lines. Each test changes one entry or setting of
 * the sample. It then either compares the trace between two markers or runs the generator with
 * marker parts and reads MeasureRowBudget from its state.
 */
#include <gtest/gtest.h>

#include "case_text.h"
#include "core/generator/fixed_texts.h"
#include "core/text/cp1251.h"
#include "generator_test_support.h"

namespace {

using sample::Cp;
using support::Between;
using support::TraceOf;
using Pieces = std::vector<std::string>;

// A marker with no text after it, such as #2, #8 or #9, is a part printed without a value. Between
// stops before the end marker, so #16 itself is not in the result.
TEST(FirstPageHead, PartsAndValuesInOrder) {
    const Pieces trace = TraceOf(sample::FullPermit());
    EXPECT_EQ(Between(trace, "#0", "#16"),
              (Pieces{"#0",
                      "ООО «Энергосеть»",
                      "#1",
                      "Цех №3 ЭТЛ",
                      "#2",
                      "#3",
                      "Сидоров С.С. гр.V",
                      "#4",
                      "Кузнецов К.К. гр.IV",
                      "#5",
                      "Иванов И.И. гр.IV  - электромонтёр",
                      "#6",
                      "#7",
                      "Смирнов А.А. гр.III; Волков Б.Б. гр.II - стажёр; Зайцев В.В..",
                      "#8",
                      "#9",
                      "#10",
                      "ТП-10 Север; замена трансформатора тока в ячейке №5",
                      "#11",
                      "#12",
                      "12.05.24",
                      "#13",
                      "08 - 05",
                      "#14",
                      "13.05.24",
                      "#15",
                      "20 - 00"}));
}

TEST(FirstPageHead, StampGoesBetweenTheTitleParts) {
    generator::RunInput input = sample::FullPermit();
    // #S is the stamp's marker; it lands between parts 2 and 3.
    input.Live.InsertStamp = true;
    EXPECT_EQ(Between(TraceOf(input), "#2", "#4"), (Pieces{"#2", "#S", "#3", "Сидоров С.С. гр.V"}));
}

// An empty manager or admitter falls back to a fixed text with no group. A producer without a note
// keeps a trailing space. With no producer, part #5 is empty and the observer, with his group,
// follows #6. In dash mode, empty roles get 20 hyphens.
TEST(FirstPageHead, RoleLinesFollowTheirDefaultsAndSettings) {
    struct Case {
        const char *name;
        void (*change)(generator::RunInput &);
        Pieces roles;  // from part 3 to part 7
    } cases[] = {
        {"DefaultsCarryNoGroup",
         [](generator::RunInput &in) {
             in.Entries.RUC.clear();
             in.Entries.DOP.clear();
         },
         {"#3", "Не назначается", "#4", "Оперативному персоналу", "#5",
          "Иванов И.И. гр.IV  - электромонтёр", "#6"}},
        {"ProducerWithoutNote",
         [](generator::RunInput &in) { in.Entries.PRO = Cp("Иванов-Петров И.И."); },
         {"#3", "Сидоров С.С. гр.V", "#4", "Кузнецов К.К. гр.IV", "#5", "Иванов-Петров И.И. гр.IV ",
          "#6"}},
        {"ShortProducerName",
         [](generator::RunInput &in) { in.Entries.PRO = Cp("Ли А."); },
         {"#3", "Сидоров С.С. гр.V", "#4", "Кузнецов К.К. гр.IV", "#5", "Ли А. гр.IV ", "#6"}},
        {"ObserverInsteadOfProducer",
         [](generator::RunInput &in) {
             in.Entries.PRO.clear();
             in.Entries.NAB = Cp("Орлов О.О.");
             in.Entries.GRN = Cp("Нет");
         },
         {"#3", "Сидоров С.С. гр.V", "#4", "Кузнецов К.К. гр.IV", "#5", "#6", "Орлов О.О. гр.Нет"}},
        {"DashModeFillsEmptyRoles",
         [](generator::RunInput &in) {
             in.Entries.PRO.clear();
             in.Live.FillWithDashes = true;
         },
         {"#3", "Сидоров С.С. гр.V", "#4", "Кузнецов К.К. гр.IV", "#5", std::string(20, '-'), "#6",
          std::string(20, '-')}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = sample::FullPermit();
        c.change(input);
        EXPECT_EQ(Between(TraceOf(input), "#3", "#7"), c.roles) << c.name;
    }
}

TEST(FirstPageHead, BrigadeLineFourOnlyWhenItHoldsText) {
    generator::RunInput input = sample::FullPermit();
    input.Live.FillWithDashes = true;
    // The sample brigade fits in three lines, so part 9 appears once.
    const Pieces three = Between(TraceOf(input), "#7", "#10");
    EXPECT_EQ(std::count(three.begin(), three.end(), "#9"), 1);

    for (int r = 1; r <= 20; ++r)
        input.Entries.Brg_Table[r] = {Cp("Работник ") + std::to_string(r) + Cp(" И.И."), "III",
                                      Cp("электромонтёр")};
    const Pieces four = Between(TraceOf(input), "#7", "#10");
    ASSERT_EQ(std::count(four.begin(), four.end(), "#9"), 2);
    EXPECT_NE(four.back().substr(0, 2), "--");
}

TEST(FirstPageHead, TaskLineBreaksBecomeSpacesAndTwoLinesArePrinted) {
    generator::RunInput input = sample::FullPermit();
    // Each byte of "\r\n" becomes a space, so the two words end up two spaces apart.
    input.Entries.Assignment = Cp("Первая\r\nвторая");
    EXPECT_EQ(Between(TraceOf(input), "#10", "#12"), (Pieces{"#10", "Первая  вторая", "#11"}));

    std::string longTask;
    for (int i = 0; i < 40; ++i)
        longTask += Cp("слово ");
    input.Entries.Assignment = longTask + Cp("КОНЕЦ");
    const Pieces task = Between(TraceOf(input), "#10", "#12");
    ASSERT_EQ(task.size(), 4u);
    EXPECT_EQ(task[3].find("КОНЕЦ"), std::string::npos);
}

// Line 1 of the task is shorter than line 2: it follows the caption.
TEST(FirstPageHead, TaskLinesAreLaidOutAtTheFormsWidths) {
    generator::RunInput input = sample::FullPermit();
    std::string task;
    for (int i = 0; i < 40; ++i)
        task += Cp("слово ");
    input.Entries.Assignment = task;
    // 102 and 114 are the widths the two task lines are wrapped at, and the trace must match that
    // wrap line for line.
    const generator::WrappedLines lines = generator::WrapTextByWidth(task, 102, 114);
    EXPECT_EQ(Between(TraceOf(input), "#10", "#12"),
              (Pieces{"#10", text::Cp1251ToUtf8(lines[0]), "#11", text::Cp1251ToUtf8(lines[1])}));
}

TEST(FirstPageHead, DepartmentAdditionAndDepartmentJoin) {
    generator::RunInput input = sample::FullPermit();
    // The addition goes straight before the department text, with no space between them.
    input.Entries.Dopoln = Cp("Цех №3");
    EXPECT_EQ(Between(TraceOf(input), "#1", "#2"), (Pieces{"#1", "Цех №3ЭТЛ"}));
}

// The instruction lines that count leave the measures table its budget.
int Budget(const std::string &memo, bool dashMode) {
    // Runs a full generation with marker parts and returns the budget the head left.
    generator::RunInput input = sample::FullPermit();
    input.Entries.Memo1 = memo;
    input.Live.FillWithDashes = dashMode;
    generator::PermitGenerator generator(support::MarkerParts());
    support::Answers answers;
    generator.Run(input, support::CallbacksFor(answers));
    return generator.State().MeasureRowBudget;
}

// Text for all 20 lines and more.
std::string MemoOfTwentyLines() {
    // Nineteen plus five lines is more than 20, and the count stops at 20, as the ASSERT in the
    // budget test checks.
    return support::MemoOfLines(19) + support::MemoOfLines(5);
}

TEST(FirstPageHead, MeasureRowBudgetFollowsTheInstructionLines) {
    // With no instructions the budget is 22 in both modes.
    EXPECT_EQ(Budget("", false), 22);
    EXPECT_EQ(Budget("", true), 22);
    for (int n : {3, 4, 6, 20}) {
        const std::string memo = n == 20 ? MemoOfTwentyLines() : support::MemoOfLines(n);
        ASSERT_EQ(support::InstructionLines(memo), n);
        // Up to 3 instruction lines the budget stays 22. Beyond that it is 26 minus the lines plus
        // one: 4 lines give 26 - 5 = 21, 6 give 19 and 20 give 5. Dash mode does not change these
        // counts.
        const int expected = n + 1 > 4 ? 26 - (n + 1) : 22;
        EXPECT_EQ(Budget(memo, false), expected) << n;
        EXPECT_EQ(Budget(memo, true), expected) << n;
    }
}

// Every line that a field of page 1 prints beyond the form's one (two for
// the производитель's row, whose name has a note) is a line less for the
// measures table.
TEST(FirstPageHead, MeasureRowBudgetCountsTheLinesOfEveryField) {
    // A three-line producer costs one line over its allowed two, and a three-line admitter costs
    // two over its allowed one. A two-line organisation at 12 pt costs 1.2 table lines, taking the
    // budget from 22 to 20. Twenty instruction lines leave 5, and a three-line producer takes that
    // to 4.
    struct Case {
        const char *name;
        void (*change)(generator::PermitEntries &);
        int budget;
    } cases[] = {
        {"OneLineFields", [](generator::PermitEntries &) {}, 22},
        {"ProducerOfThreeLines",
         [](generator::PermitEntries &e) {
             e.PRO = Cp("Иванов И.И. - электромонтёр по ремонту и монтажу кабельных линий");
         },
         21},
        {"ObserverOfThreeLines",
         [](generator::PermitEntries &e) {
             e.NAB = Cp("Константинопольский-Петренко Александр Александрович");
         },
         21},
        {"AdmitterOfThreeLines",
         [](generator::PermitEntries &e) { e.DOP = Cp("Кузнецов-Константинопольский К.К."); }, 20},
        // 12 pt: a line more is 1.2 lines of the table.
        {"OrganisationOfTwoLines",
         [](generator::PermitEntries &e) {
             e.Organisation =
                 Cp("Общество с ограниченной ответственностью «Энергосеть», филиал "
                    "«Северные электрические сети», производственное отделение "
                    "«Городские сети»");
         },
         20},
        {"IssueDateOfTwoLines",
         [](generator::PermitEntries &e) { e.DataG = Cp("11.05.24 по телефону"); }, 21},
        {"InstructionsOfTwentyLinesAndAProducerOfThree",
         [](generator::PermitEntries &e) {
             e.Memo1 = MemoOfTwentyLines();
             e.PRO = Cp("Иванов И.И. - электромонтёр по ремонту и монтажу кабельных линий");
         },
         4},
        // The table's first row and its last row stay whatever the head holds.
        {"OrganisationOfAPage",
         [](generator::PermitEntries &e) {
             e.Memo1 = MemoOfTwentyLines();
             for (int i = 0; i < 40; ++i)
                 e.Organisation += Cp("Энергосеть ");
             e.Obj_Table[2] = e.Obj_Table[3] = {};  // row 1 alone: no sheet
         },
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = sample::FullPermit();
        c.change(input.Entries);
        generator::PermitGenerator generator(support::MarkerParts());
        support::Answers answers;
        generator.Run(input, support::CallbacksFor(answers));
        EXPECT_EQ(generator.State().MeasureRowBudget, c.budget) << c.name;
    }
}

TEST(FirstPageHead, HyphenLinesCountOnlyInPlainMode) {
    // Line 2 begins with a hyphen: text in plain mode, filler in dash mode.
    std::string memo = Cp("шшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшшш");
    memo += "-" + support::MemoOfLines(5);
    EXPECT_EQ(generator::WrapTextByWidth(memo, 92, 113)[1].front(), '-');
    EXPECT_EQ(Budget(memo, true), Budget(memo, false) + 1);
}

}  // namespace
