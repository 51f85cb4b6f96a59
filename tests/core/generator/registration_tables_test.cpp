/*
 * Tests that check where the generator puts names in its trace, between the numbered markers such
 * as #72, #73 and #79. Each check starts from sample::FullPermit() and changes a few Entries or
 * Live fields. It then runs TraceOf, cuts the span out with Between, and compares it with the
 * pieces that Seq builds. The tables of cases use SCOPED_TRACE with CaseText so a failure shows
 * the case that failed.
 */
#include <gtest/gtest.h>

#include "case_text.h"
#include "generator_test_support.h"

namespace {

using sample::Cp;
using support::Between;
using support::Seq;
using support::TraceOf;
using Pieces = std::vector<std::string>;

// The recipient of the выдающий's instruction: what follows part 72.
std::string Recipient(const generator::RunInput &input) {
    // Only element 1 is read, so a span of fewer than two pieces gives an empty string; the
    // NobodyReceives case relies on that.
    const Pieces pieces = Between(TraceOf(input), "#72", "#73");
    return pieces.size() > 1 ? pieces[1] : "";
}

// The first case changes nothing and sets the default recipient. Most other cases make GIV equal
// RUC and then decide the recipient through IssuerInstructsSelf, PRO or NAB. A group suffix
// appears only in cases that set GroupsInAllTables.
TEST(RegistrationTables, RecipientOfTheIssuersInstruction) {
    struct Case {
        const char *name;
        void (*change)(generator::RunInput &);
        std::string recipient;
    } cases[] = {
        {"ManagerDifferentFromTheIssuer", [](generator::RunInput &) {}, "Сидоров С.С."},
        {"IssuerIsTheManagerAndInstructsHimself",
         [](generator::RunInput &in) {
             in.Entries.GIV = in.Entries.RUC;
             in.Live.IssuerInstructsSelf = true;
             in.Live.GroupsInAllTables = true;
         },
         "Сидоров С.С. гр.V"},
        {"IssuerIsTheManagerProducerReceives",
         [](generator::RunInput &in) {
             in.Entries.GIV = in.Entries.RUC;
             in.Live.GroupsInAllTables = true;
         },
         "Иванов И.И. гр.IV"},
        {"IssuerIsTheManagerObserverReceives",
         [](generator::RunInput &in) {
             in.Entries.GIV = in.Entries.RUC;
             // With PRO empty, NAB becomes the expected recipient.
             in.Entries.PRO.clear();
             in.Entries.NAB = Cp("Орлов О.О.");
         },
         "Орлов О.О."},
        {"IssuerIsTheManagerNobodyReceives",
         [](generator::RunInput &in) {
             in.Entries.GIV = in.Entries.RUC;
             in.Entries.PRO.clear();
         },
         ""},
        {"NoManagerProducerWhoIsTheIssuer",
         [](generator::RunInput &in) {
             // With RUC empty and PRO a copy of GIV, the expected name differs from the default
             // case.
             in.Entries.RUC.clear();
             in.Entries.PRO = in.Entries.GIV;
         },
         "Петров П.П."},
        {"ManagerWithANoteIsAnotherText",
         [](generator::RunInput &in) {
             // The appended text makes GIV differ from RUC, so IssuerInstructsSelf has no effect
             // and the result matches the first case.
             in.Entries.GIV = in.Entries.RUC + Cp(" - мастер");
             in.Live.IssuerInstructsSelf = true;
         },
         "Сидоров С.С."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        // Each case builds a fresh input so one case's changes never reach the next.
        generator::RunInput input = sample::FullPermit();
        c.change(input);
        EXPECT_EQ(Recipient(input), c.recipient) << c.name;
    }
}

// Counted from the tables: NoManager gives 5 names and 7 blank #78 rows, SeparateTables gives 6
// names and 3 blanks, and StandardForm gives 6 names and 7 blanks. A manager adds a name at #74
// and pushes the others down one part.
TEST(RegistrationTables, RecipientListByLayoutMode) {
    struct Case {
        const char *name;
        bool manager, separate;
        Pieces list;  // from part 73 to the daily admission head
    } cases[] = {
        {"NoManager", false, true,
         Seq({{73, "Кузнецов К.К."},
              {74, "Иванов И.И."},
              {75, "Смирнов А.А."},
              {76, "Волков Б.Б."},
              {77, "Зайцев В.В."},
              {78, ""},
              {78, ""},
              {78, ""},
              {78, ""},
              {78, ""},
              {78, ""},
              {78, ""},
              {99, ""}})},
        {"SeparateTables", true, true,
         Seq({{73, "Кузнецов К.К."},
              {74, "Сидоров С.С."},
              {75, "Иванов И.И."},
              {76, "Смирнов А.А."},
              {77, "Волков Б.Б."},
              {78, "Зайцев В.В."},
              {78, ""},
              {78, ""},
              {78, ""},
              {99, ""}})},
        {"StandardForm", true, false,
         Seq({{73, "Кузнецов К.К."},
              {74, "Сидоров С.С."},
              {75, "Иванов И.И."},
              {76, "Смирнов А.А."},
              {77, "Волков Б.Б."},
              {78, "Зайцев В.В."},
              {78, ""},
              {78, ""},
              {78, ""},
              {78, ""},
              {78, ""},
              {78, ""},
              {78, ""},
              {99, ""}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = sample::FullPermit();
        // Clearing RUC is how a case models having no manager.
        if (!c.manager)
            input.Entries.RUC.clear();
        input.Live.SeparateInstructionTables = c.separate;
        EXPECT_EQ(Between(TraceOf(input), "#73", "#79"), c.list) << c.name;
    }
}

TEST(RegistrationTables, GroupsGapsAndTheOverflowRow) {
    generator::RunInput input = sample::FullPermit();
    input.Live.GroupsInAllTables = true;
    // With DOP cleared, #73 is expected to be empty.
    input.Entries.DOP.clear();  // "Оперативному персоналу": no one in the cell
    input.Entries.GRR = Cp("Нет");
    // Row 2 has group II but no name, so #77 is expected to be empty.
    input.Entries.Brg_Table[2] = {"", "II", {}};  // a group without a name prints nothing
    // Rows 4 to 12 give nine extra members. Only Член 4 to Член 10 fit in the #78 rows, so Член 11
    // and Член 12 are missing, and #99 carries the overflow note instead.
    for (int r = 4; r <= 12; ++r)
        input.Entries.Brg_Table[r] = {Cp("Член ") + std::to_string(r), "", {}};
    EXPECT_EQ(Between(TraceOf(input), "#73", "#79"), Seq({{73, ""},
                                                          {74, "Сидоров С.С. гр.Нет"},
                                                          {75, "Иванов И.И. гр.IV"},
                                                          {76, "Смирнов А.А. гр.III"},
                                                          {77, ""},
                                                          {78, "Зайцев В.В."},
                                                          {78, "Член 4"},
                                                          {78, "Член 5"},
                                                          {78, "Член 6"},
                                                          {78, "Член 7"},
                                                          {78, "Член 8"},
                                                          {78, "Член 9"},
                                                          {78, "Член 10"},
                                                          {99, "Cм. дополнительный бланк"}}));
}

}  // namespace
