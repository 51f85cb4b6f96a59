/*
 * Checks the daily-admission part sequence that the generator traces from part 79 to the end, for
 * each layout mode. Each test starts from the full sample permit with one setting changed. It
 * compares the trace from marker #79 with pieces that Seq builds from pairs of part number and
 * text, closed by "}}".
 */
#include <gtest/gtest.h>

#include "case_text.h"
#include "generator_test_support.h"

namespace {

using sample::Cp;
using support::From;
using support::Seq;
using support::TraceOf;
using Pieces = std::vector<std::string>;

// These are the manager, producer and three brigade members of the sample permit, in UTF-8 as the
// trace reports them.
const std::string R = "Сидоров С.С.";
const std::string P = "Иванов И.И.";
const std::string M1 = "Смирнов А.А.", M2 = "Волков Б.Б.", M3 = "Зайцев В.В.";

// The trace ends with "}}", so every expected sequence needs it as its last piece.
Pieces Closed(Pieces pieces) {
    pieces.push_back("}}");
    return pieces;
}

// Clearing RUC removes the manager and gives the mode-1 path through part 81 and parts 100 to 105.
// With a manager, the table starts at part 80, and separate tables add a second table from part 87
// to part 96. Groups are printed only when GroupsInAllTables is set, and the third member has none
// in the sample.
TEST(DailyAdmissionTables, RegisterByLayoutMode) {
    struct Case {
        const char *name;
        bool manager, separate, groups;
        Pieces steps;  // from part 79 to the end
    } cases[] = {
        {"NoManager", false, true, false,
         Closed(Seq({{79, ""},
                     {81, P},
                     {100, M1},
                     {101, M2},
                     {102, M3},
                     {103, ""},
                     {104, ""},
                     {104, ""},
                     {104, ""},
                     {104, ""},
                     {104, ""},
                     {104, ""},
                     {105, ""},
                     {97, ""}}))},
        {"StandardForm", true, false, false,
         Closed(Seq({{79, ""},
                     {80, R},
                     {82, P},
                     {83, M1},
                     {84, M2},
                     {86, M3},
                     {89, P},
                     {90, ""},
                     {91, ""},
                     {92, ""},
                     {95, ""},
                     {104, ""},
                     {104, ""},
                     {104, ""},
                     {105, ""},
                     {97, ""}}))},
        {"SeparateTablesWithoutGroups", true, true, false,
         Closed(Seq({{79, ""}, {80, R},  {82, P},   {83, M1},  {84, M2},  {86, M3}, {89, P},
                     {90, ""}, {91, ""}, {92, ""},  {95, ""},  {87, P},   {88, M1}, {94, M2},
                     {95, M3}, {96, ""}, {104, ""}, {104, ""}, {105, ""}, {97, ""}}))},
        {"SeparateTablesWithGroups", true, true, true,
         Closed(Seq({{79, ""},
                     {80, R + " гр.V"},
                     {82, P + " гр.IV"},
                     {83, M1 + " гр.III"},
                     {84, M2 + " гр.II"},
                     {86, M3},
                     {104, ""},
                     {104, ""},
                     {104, ""},
                     {104, ""},
                     {87, P + " гр.IV"},
                     {88, M1 + " гр.III"},
                     {94, M2 + " гр.II"},
                     {95, M3},
                     {96, ""},
                     {104, ""},
                     {104, ""},
                     {105, ""},
                     {97, ""}}))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        // Each case starts from a fresh sample, so changes made for one case do not carry over to
        // the next.
        generator::RunInput input = sample::FullPermit();
        if (!c.manager)
            input.Entries.RUC.clear();
        input.Live.SeparateInstructionTables = c.separate;
        input.Live.GroupsInAllTables = c.groups;
        EXPECT_EQ(From(TraceOf(input), "#79"), c.steps) << c.name;
    }
}

// With no producer, the observer takes part 82, the producer's place. The three pieces before it
// are #79, #80 and the manager.
TEST(DailyAdmissionTables, ObserverStandsInForTheProducer) {
    generator::RunInput input = sample::FullPermit();
    input.Entries.PRO.clear();
    input.Entries.NAB = Cp("Орлов О.О.");
    input.Entries.GRN = "IV";
    input.Live.GroupsInAllTables = true;
    const Pieces steps = From(TraceOf(input), "#79");
    EXPECT_EQ(Pieces(steps.begin() + 3, steps.begin() + 5), (Pieces{"#82", "Орлов О.О. гр.IV"}));
}

// Turning on dash mode leaves this part of the trace unchanged.
TEST(DailyAdmissionTables, TheSameWithAndWithoutDashes) {
    generator::RunInput input = sample::FullPermit();
    const Pieces plain = From(TraceOf(input), "#79");
    input.Live.FillWithDashes = true;
    EXPECT_EQ(From(TraceOf(input), "#79"), plain);
}

}  // namespace
