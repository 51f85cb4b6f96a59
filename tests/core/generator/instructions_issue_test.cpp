/*
 * Checks how the generator prints the special instructions and the issue block. It reads the trace
 * that TraceOf gives for the sample permit. Each test changes a field or two of sample::FullPermit
 * and cuts one span of the trace with Between. That span runs from a start part up to, but not
 * including, an end part, as the expected sequences show. The span is then compared with what the
 * form should show. Shape reduces a span to its layout, so cases differ only in where values
 * appear and not in their wording.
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

// The instruction lines' parts, with "*" for a value that is there.
Pieces Shape(const Pieces &pieces) {
    // Part markers are kept as they stand and every printed value becomes "*". Two traces with
    // different text but the same parts in the same order thus give equal shapes.
    Pieces shape;
    for (const std::string &piece : pieces)
        shape.push_back(support::IsPart(piece) ? piece : "*");
    return shape;
}

// The table shows the rule. Without text only the four parts are printed. Each line of text puts a
// value after a part, and part 66 repeats for longer texts, four times for seven lines. In plain
// mode #66 and #67 stay bare when two or three lines leave them nothing, while dash mode gives
// every part a value.
TEST(SpecialInstructions, PartsByTheNumberOfTextLines) {
    struct Case {
        int lines;
        bool dashMode;
        Pieces shape;
    } cases[] = {
        {0, false, {"#64", "#65", "#66", "#67"}},
        {2, false, {"#64", "*", "#65", "*", "#66", "#67"}},
        {2, true, {"#64", "*", "#65", "*", "#66", "*", "#67", "*"}},
        {3, false, {"#64", "*", "#65", "*", "#66", "*", "#67"}},
        {3, true, {"#64", "*", "#65", "*", "#66", "*", "#67", "*"}},
        {4, false, {"#64", "*", "#65", "*", "#66", "*", "#67", "*"}},
        {7,
         false,
         {"#64", "*", "#65", "*", "#66", "*", "#66", "*", "#66", "*", "#66", "*", "#67", "*"}},
        {7,
         true,
         {"#64", "*", "#65", "*", "#66", "*", "#66", "*", "#66", "*", "#66", "*", "#67", "*"}},
    };
    // Each case starts again from the full sample, so the cases differ only in memo length and
    // dash mode.
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = sample::FullPermit();
        input.Entries.Memo1 = support::MemoOfLines(c.lines);
        input.Live.FillWithDashes = c.dashMode;
        EXPECT_EQ(Shape(Between(TraceOf(input), "#64", "#68")), c.shape)
            << c.lines << " lines, dash mode " << c.dashMode;
    }
}

// In dash mode the filler after the text fills every printed line to its
// end, also when there is no text at all.
TEST(SpecialInstructions, DashFillerFillsThePrintedLines) {
    // A run of 1000 hyphens is longer than any line, so its first wrapped line is a line of pure
    // filler. At width 92 that is the memo's first line and at 113 every later line, the same
    // widths the memo wraps with below.
    const std::string filler(1000, '-');
    const std::string fullFirst = generator::WrapTextByWidth(filler, 92, 113)[0];
    const std::string fullNext = generator::WrapTextByWidth(filler, 113, 113)[0];
    for (int lines = 0; lines <= 3; ++lines) {
        generator::RunInput input = sample::FullPermit();
        input.Entries.Memo1 = support::MemoOfLines(lines);
        input.Live.FillWithDashes = true;
        Pieces printed;
        for (const std::string &piece : Between(TraceOf(input), "#64", "#68"))
            if (!support::IsPart(piece))
                printed.push_back(piece);
        // For zero to three lines of text, dash mode prints exactly four values between #64 and
        // #68, one per line of the form.
        ASSERT_EQ(printed.size(), 4u) << lines;
        int fillerLines = 0;
        for (std::size_t i = 0; i < printed.size(); ++i) {
            if (printed[i].find_first_not_of('-') != std::string::npos)
                continue;  // text, and the filler after it
            ++fillerLines;
            EXPECT_EQ(printed[i], i == 0 ? fullFirst : fullNext)
                << lines << " text lines, line " << i + 1;
        }
        // With `lines` lines of text among four printed ones, at least 3 − lines must be pure
        // filler: 3 for an empty memo, 0 for three lines.
        EXPECT_GE(fillerLines, 3 - lines) << lines;
    }
}

TEST(SpecialInstructions, EveryTextLineIsPrintedOnce) {
    generator::RunInput input = sample::FullPermit();
    input.Entries.Memo1 = support::MemoOfLines(7);
    // The memo is wrapped with the generator's own widths, so the expected values are its first
    // seven lines in order. U8 turns them into the UTF-8 of the trace.
    const generator::WrappedLines lines = generator::WrapTextByWidth(input.Entries.Memo1, 92, 113);
    Pieces expected;
    for (int i = 0; i < 7; ++i)
        expected.push_back(support::U8(lines[static_cast<std::size_t>(i)]));
    Pieces printed;
    for (const std::string &piece : Between(TraceOf(input), "#64", "#68"))
        if (!support::IsPart(piece))
            printed.push_back(piece);
    EXPECT_EQ(printed, expected);
}

// Part 70 always prints the issuer, " гр." and the group as entered, even an empty group or "Нет".
// Part 71 adds the group only when GroupsInAllTables is on. Without an issuer both parts are
// empty.
TEST(IssueBlock, IssuerWithGroupOnTheIssueLineAndByTheSettingInTheTable) {
    struct Case {
        const char *name;
        bool groups;
        const char *giv, *grg;
        Pieces issue;  // parts 68 to 72
    } cases[] = {
        {"GroupsOff", false, "Иванов И.И.", "IV",
         Seq({{68, "11.05.24"}, {69, "15 - 30"}, {70, "Иванов И.И. гр.IV"}, {71, "Иванов И.И."}})},
        {"GroupsOn", true, "Иванов И.И.", "IV",
         Seq({{68, "11.05.24"},
              {69, "15 - 30"},
              {70, "Иванов И.И. гр.IV"},
              {71, "Иванов И.И. гр.IV"}})},
        {"NoIssuer", true, "", "IV", Seq({{68, "11.05.24"}, {69, "15 - 30"}, {70, ""}, {71, ""}})},
        {"EmptyGroup", false, "Иванов И.И.", "",
         Seq({{68, "11.05.24"}, {69, "15 - 30"}, {70, "Иванов И.И. гр."}, {71, "Иванов И.И."}})},
        {"NoGroup", false, "Иванов И.И.", "Нет",
         Seq({{68, "11.05.24"}, {69, "15 - 30"}, {70, "Иванов И.И. гр.Нет"}, {71, "Иванов И.И."}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = sample::FullPermit();
        input.Live.GroupsInAllTables = c.groups;
        input.Entries.GIV = Cp(c.giv);
        input.Entries.GRG = Cp(c.grg);
        EXPECT_EQ(Between(TraceOf(input), "#68", "#72"), c.issue) << c.name;
    }
}

}  // namespace
