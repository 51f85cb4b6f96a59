/*
 * Tests a whole run of PermitGenerator: default roles, the check for an open copy of the document,
 * validation, placeholder expansion, the first member's text, and writing and opening the RTF
 * file. Most tests build the generator with MarkerParts, so the written text shows parts as
 * markers like "<10>". CallbacksFor routes its callbacks into an Answers record of questions,
 * messages, written text and opened paths. Helpers build texts of a wanted number of lines through
 * WrapTextByWidth itself, so the cases follow the generator's own wrapping. Two tests use the
 * default generator and a temporary folder to check a real file on disk.
 */
#include "core/generator/permit_generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "case_text.h"
#include "core/generator/fixed_texts.h"
#include "core/generator/placeholders.h"
#include "core/generator/validation.h"
#include "generator_test_support.h"

namespace {

using generator::PermitGenerator;
using generator::RunOutcome;
using sample::Cp;
using support::Answers;

// A folder of its own under the system's temporary folder, with Cyrillic in
// its name, removed at the end.
class TemporaryFolder {
  public:
    // Random numbers are tried until create_directory reports a new folder. It returns false for a
    // path that exists already, so a folder left behind by another run is never reused.
    TemporaryFolder() {
        std::random_device device;
        do {
            const std::string number = std::to_string(device());
            // The name is built as a u8string, so the path holds the Cyrillic as Unicode whatever
            // the narrow encoding is. The digits of the number are plain ASCII and copy byte for
            // byte.
            path_ = std::filesystem::temp_directory_path() /
                    (u8"Рабочая папка " + std::u8string(number.begin(), number.end()));
        } while (!std::filesystem::create_directory(path_));
    }
    // The destructor runs even when an ASSERT leaves the test early, so the folder and all it
    // holds are removed in every case.
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path &Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// When a generator is passed, that one runs, so the caller can read its State() afterwards.
// Otherwise the local one runs and is discarded.
generator::RunResult RunMarkers(const generator::RunInput &input, Answers &answers,
                                PermitGenerator *generator = nullptr) {
    PermitGenerator local(support::MarkerParts());
    return (generator != nullptr ? *generator : local).Run(input, support::CallbacksFor(answers));
}

// Two different endings are covered: an open window of the document stops the run, and a declined
// question cancels it. The declined question comes from the cleared assignment together with
// answers.Yes = false. Either way the result holds kNoManager and kOperationalStaff for the empty
// roles, and the daily admission head uses part 81 in place of part 80.
TEST(PermitRun, EmptyRolesGetTheirDefaultsWhateverEndsTheRun) {
    for (const RunOutcome ending : {RunOutcome::DocumentOpen, RunOutcome::Cancelled}) {
        generator::RunInput input = sample::FullPermit();
        input.Entries.RUC.clear();
        input.Entries.DOP.clear();
        if (ending == RunOutcome::DocumentOpen)
            input.Windows = {{Cp("Нaряд-дoпуcк.rtf - Writer"), true, false}};
        else
            input.Entries.Assignment.clear();
        Answers answers;
        answers.Yes = false;
        PermitGenerator generator(support::MarkerParts());
        const generator::RunResult result = RunMarkers(input, answers, &generator);
        EXPECT_EQ(result.Outcome, ending);
        EXPECT_EQ(result.RUC, generator::kNoManager);
        EXPECT_EQ(result.DOP, generator::kOperationalStaff);
        EXPECT_EQ(generator.State().DailyAdmissionHead, "<79><81>");
    }
}

// With the sample's manager the head is made of parts 79 and 80 and the title block of parts 2 and
// 3, as the marker text shows.
TEST(PermitRun, AssignedManagerGetsTheResponsibleHead) {
    PermitGenerator generator(support::MarkerParts());
    Answers answers;
    RunMarkers(sample::FullPermit(), answers, &generator);
    EXPECT_EQ(generator.State().DailyAdmissionHead, "<79><80>");
    EXPECT_EQ(generator.State().TitleBlock, "<2><3>");
}

// One open-window scenario: the top-level windows given to the run and the message text expected
// in return.
struct WindowCase {
    const char *name;
    std::vector<data::TopLevelWindow> windows;  // captions in UTF-8
    std::string message;                        // empty: the run goes on
};

// Gives gtest the case name to print instead of a byte dump of the struct.
void PrintTo(const WindowCase &c, std::ostream *os) {
    *os << c.name;
}

class OpenDocumentCheckTest : public testing::TestWithParam<WindowCase> {};

// The run stops only for a visible window without owner whose caption begins with the document's
// name. Then it shows one message headed "Внимание!" and writes and opens nothing. Without such a
// window the run writes the document and shows no message.
TEST_P(OpenDocumentCheckTest, StopsOnAVisibleUnownedWindowOfTheDocument) {
    SCOPED_TRACE(support::CaseText(GetParam()));
    generator::RunInput input = sample::FullPermit();
    // Each window is copied, so its UTF-8 caption can be converted with Cp before it goes into the
    // input.
    for (data::TopLevelWindow window : GetParam().windows) {
        window.caption = Cp(window.caption);
        input.Windows.push_back(window);
    }
    Answers answers;
    const generator::RunResult result = RunMarkers(input, answers);
    if (GetParam().message.empty()) {
        EXPECT_EQ(result.Outcome, RunOutcome::Written);
        EXPECT_TRUE(answers.Messages.empty());
    } else {
        EXPECT_EQ(result.Outcome, RunOutcome::DocumentOpen);
        EXPECT_EQ(answers.Messages, std::vector<std::string>{"Внимание!|" + GetParam().message});
        EXPECT_TRUE(answers.Written.empty());
        EXPECT_TRUE(answers.Opened.empty());
    }
}

// The name is spelled with Latin a, o and c, so a caption in Cyrillic only does not match. Hidden
// and owned windows are skipped. A caption one character short of the twelve fails, while exactly
// twelve matches. Of two matching windows the one later in the list is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenDocumentCheckTest,
    testing::Values(
        WindowCase{"LatinLetters",
                   {{"Нaряд-дoпуcк.rtf - LibreOffice Writer", true, false}},
                   "Закройте окно \"Нaряд-дoпуcк.rtf - LibreOffice Writer\""},
        WindowCase{"CyrillicLettersDoNotMatch", {{"Наряд-допуск.rtf - Writer", true, false}}, ""},
        WindowCase{"HiddenWindow", {{"Нaряд-дoпуcк.rtf", false, false}}, ""},
        WindowCase{"OwnedWindow", {{"Нaряд-дoпуcк.rtf", true, true}}, ""},
        WindowCase{"ShorterThanTheName", {{"Нaряд-дoпуc", true, false}}, ""},
        WindowCase{"ExactlyTheTwelveCharacters",
                   {{"Нaряд-дoпуcк", true, false}},
                   "Закройте окно \"Нaряд-дoпуcк\""},
        WindowCase{"LastInZOrderWins",
                   {{"Нaряд-дoпуcк.rtf - A", true, false},
                    {"Корвел", true, false},
                    {"Нaряд-дoпуcк.rtf - B", true, false}},
                   "Закройте окно \"Нaряд-дoпуcк.rtf - B\""}),
    [](const testing::TestParamInfo<WindowCase> &c) { return c.param.name; });

// A 12-character name followed by 200 "x" comes back cut to its first 127 bytes.
TEST(OpenDocumentCheck, CaptionIsCutAsTheWindowTextBufferHoldsIt) {
    const std::string caption = Cp("Нaряд-дoпуcк") + std::string(200, 'x');
    const std::string found = generator::FindOpenDocumentWindow({{caption, true, false}});
    EXPECT_EQ(found, caption.substr(0, 127));
}

// Measures rows first to last with text in both columns.
void FillMeasures(generator::PermitEntries &e, int first, int last) {
    // Rows are keyed by number from `first` to `last`, both included, and any other rows stay as
    // they are.
    for (int r = first; r <= last; ++r)
        e.Obj_Table[r] = {Cp("ТП ") + std::to_string(r), Cp("В-") + std::to_string(r)};
}

// Eleven members: the brigade goes on on the additional sheet.
void FillBrigade(generator::PermitEntries &e) {
    // Rows 1 to 11 are set with group "III" and no information, replacing whatever the sample held
    // there.
    for (int r = 1; r <= 11; ++r)
        e.Brg_Table[r] = {Cp("Член ") + std::to_string(r), "III", {}};
}

// Members first to last with so much information that the four brigade
// lines of page 1 hold no more than the first few of them.
void FillLongBrigade(generator::PermitEntries &e, int first, int last) {
    for (int r = first; r <= last; ++r)
        e.Brg_Table[r] = {Cp("Константинопольский К.") + std::to_string(r), "III",
                          Cp("электромонтёр по ремонту и обслуживанию оборудования")};
}

// Members first to last whose information the brigade lines cut in row 9
// (row 10 is in no line).
void FillMidBrigade(generator::PermitEntries &e, int first, int last) {
    for (int r = first; r <= last; ++r)
        e.Brg_Table[r] = {Cp("Иванов И.") + std::to_string(r), "III",
                          Cp("электромонтёр по ремонту оборудования")};
}

// Special instructions whose second line begins with a hyphen, with lines
// of text after it.
std::string MemoWithAListItem() {
    // The 25 words of 16 letters after the list item give the text lines after the hyphen-led one.
    // So when dash mode takes that line for filler, the last line of text has nowhere to go.
    std::string memo = std::string(93, '1') + Cp(" - пункт");
    for (int i = 0; i < 25; ++i)
        memo += Cp(" шшшшшшшшшшшшшшшш");
    return memo;
}

// Words that wrap into `lines` lines, with `suffix` after them as the
// generator appends it (a measures cell's two spaces in plain mode).
std::string TextOfLines(int lines, int firstWidth, int nextWidth, const std::string &suffix) {
    // WrapTextByWidth can return empty lines after the text, so only non-empty lines are counted.
    auto count = [&](const std::string &text) {
        const generator::WrappedLines wrapped =
            generator::WrapTextByWidth(text + suffix, firstWidth, nextWidth);
        return std::count_if(wrapped.begin(), wrapped.end(),
                             [](const std::string &line) { return !line.empty(); });
    };
    std::string text = Cp("заземлить");
    // Each " и проверить" adds far less than a line at these widths. The count therefore grows by
    // at most one per step, and the loop ends on the first text with exactly `lines` lines.
    while (count(text) < lines)
        text += Cp(" и проверить");
    return text;
}

// Words that a measures cell of `width` wraps into `lines` lines.
std::string TextOfLines(int lines, int width) {
    // The two trailing spaces are the suffix a measures cell gets in plain mode, so the count
    // matches what the cell prints.
    return TextOfLines(lines, width, width, "  ");
}

// `start`, then words of "ш" as long as the twenty lines of the special
// instructions hold the whole text.
std::string MemoOfTwentyLines(const std::string &start) {
    // The test counts the first byte of the converted "ш", and every word is 16 of those bytes
    // followed by a space.
    const std::string letter = Cp("ш");
    const std::string words = std::string(16, letter[0]) + " ";
    // Lines break at the spaces, so the lines hold every letter of a text
    // that fits.
    auto fits = [&letter](const std::string &memo) {
        // The wrapped lines are joined and their letters counted against the memo's. Any letter
        // that found no line makes the counts differ.
        std::string lines;
        for (const std::string &line : generator::WrapTextByWidth(memo, 92, 113))
            lines += line;
        return std::count(lines.begin(), lines.end(), letter[0]) ==
               std::count(memo.begin(), memo.end(), letter[0]);
    };
    std::string memo = start;
    // The result holds the most whole words that fit. One more 16-letter word, as
    // InstructionsPastTwentyLines adds, overflows the twenty lines.
    while (fits(memo + words))
        memo += words;
    return memo;
}

// One validation scenario: how the sample's entries are changed, the error lines expected in the
// question and an optional change to the live settings.
struct ValidationCase {
    const char *name;
    void (*change)(generator::PermitEntries &);
    std::string errors;  // UTF-8, "\r\n" between lines
    // Left null, the sample's settings stay as they are.
    void (*settings)(data::Settings &) = nullptr;
};

void PrintTo(const ValidationCase &c, std::ostream *os) {
    *os << c.name;
}

class ValidationTest : public testing::TestWithParam<ValidationCase> {};

// Every problem appears in a single question. It has the "Предупреждение!" caption, a heading
// line, the errors and a closing "Все равно продолжить?". The expected strings show a pattern. The
// missing-field errors are joined by "\r\n". Each later error begins with "\r\n". So when no
// missing-field error comes first, the list starts with an empty line. No errors means no question
// at all.
TEST_P(ValidationTest, ListsEveryProblemInOneQuestion) {
    SCOPED_TRACE(support::CaseText(GetParam()));
    generator::RunInput input = sample::FullPermit();
    // Entries are changed before settings, and both before the run.
    GetParam().change(input.Entries);
    if (GetParam().settings != nullptr)
        GetParam().settings(input.Live);
    Answers answers;
    RunMarkers(input, answers);
    if (GetParam().errors.empty()) {
        EXPECT_TRUE(answers.Questions.empty());
    } else {
        EXPECT_EQ(answers.Questions,
                  std::vector<std::string>{"Предупреждение!|Обнаружены следующие ошибки:\r\n" +
                                           GetParam().errors + "\r\nВсе равно продолжить?"});
    }
}

// The sample permit passes every check, as AllChecksPass shows. Each case changes only what its
// name says, and its text gives the error lines in the order the question lists them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidationTest,
    testing::Values(
        ValidationCase{"AllChecksPass", [](generator::PermitEntries &) {}, ""},
        ValidationCase{"ObserverWithoutProducerAndNoTask",
                       [](generator::PermitEntries &e) {
                           // An observer without a producer is accepted. Only the cleared task is
                           // reported.
                           e.PRO.clear();
                           e.NAB = Cp("Орлов О.О.");
                           e.Assignment.clear();
                       },
                       "\r\n- не заполнена графа \"Поручается\";"},
        ValidationCase{"NeitherProducerNorObserver",
                       [](generator::PermitEntries &e) { e.PRO.clear(); },
                       "- не назначен производитель или наблюдающий;"},
        ValidationCase{"BothProducerAndObserver", [](generator::PermitEntries &e) { e.NAB = "x"; },
                       "- назначены сразу и производитель и наблюдающий;"},
        ValidationCase{"IssuerHoldsEveryRole",
                       [](generator::PermitEntries &e) { e.PRO = e.RUC = e.GIV; },
                       "\r\n- выдающий наряд совмещает много функций;"},
        ValidationCase{"TaskIsOnlyTheObjectPath",
                       [](generator::PermitEntries &e) { e.LastObjectPath = e.Assignment; },
                       "\r\n- возможно в графе \"Поручается\" не указано что делать;"},
        // Page 1 shows rows 1 to 21, the additional sheet 22 to 45 and its
        // closing row 46 when row 47 is empty.
        ValidationCase{"TwentyTwoMeasuresRowsEndPageOne",
                       [](generator::PermitEntries &e) { FillMeasures(e, 1, 22); }, ""},
        ValidationCase{"FortySixMeasuresRowsFit",
                       [](generator::PermitEntries &e) { FillMeasures(e, 1, 46); }, ""},
        ValidationCase{"SeventyFourMeasuresRows",
                       [](generator::PermitEntries &e) { FillMeasures(e, 1, 74); },
                       "\r\n- меры безопасности строк 46–74 не помещаются в наряд и "
                       "дополнительный бланк;"},
        ValidationCase{"FortySevenMeasuresRows",
                       [](generator::PermitEntries &e) { FillMeasures(e, 1, 47); },
                       "\r\n- меры безопасности строк 46–47 не помещаются в наряд и "
                       "дополнительный бланк;"},
        // Row 22 is empty: page 1 ends with row 21 and there is no sheet.
        ValidationCase{"RowAfterAGapWithoutASheet",
                       [](generator::PermitEntries &e) {
                           // Page 1 is full with rows 1 to 21 and row 22 stays empty, so no sheet
                           // follows. Row 23 has only its second column set, and that is enough
                           // for it to count as a row that needs room.
                           FillMeasures(e, 1, 21);
                           e.Obj_Table[23].Measures = Cp("В-23");
                       },
                       "\r\n- меры безопасности строки 23 не помещаются в наряд и "
                       "дополнительный бланк;"},
        // The brigade's sheet shows the measures from row 27 on.
        ValidationCase{"RowsBetweenPageOneAndTheBrigadesSheet",
                       [](generator::PermitEntries &e) {
                           // Eleven members give the brigade a sheet, whose measures table starts
                           // at row 27. Rows 23–24 fall between page 1 and the sheet, row 30 is on
                           // it and row 60 is past its end. Neighbouring rows are joined with an
                           // en dash and the rest with commas, giving "23–24, 60".
                           FillBrigade(e);
                           FillMeasures(e, 1, 21);
                           FillMeasures(e, 23, 24);
                           FillMeasures(e, 30, 30);
                           FillMeasures(e, 60, 60);
                       },
                       "\r\n- меры безопасности строк 23–24, 60 не помещаются в наряд и "
                       "дополнительный бланк;"},
        // Row 1 decides by its first column alone.
        ValidationCase{"FirstRowWithOnlyTheSecondColumn",
                       [](generator::PermitEntries &e) { e.Obj_Table[1].Installation.clear(); },
                       "\r\n- не определены меры безопасности."},
        ValidationCase{"FirstRowWithOnlyTheFirstColumn",
                       [](generator::PermitEntries &e) { e.Obj_Table[1].Measures.clear(); }, ""},
        // Page 1 shows rows 1 to 21 and the sheet 22 to 44: rows 45 and 46
        // would take the sheet past its last line.
        ValidationCase{"SheetEndingInTwoThreeLineRows",
                       [](generator::PermitEntries &e) {
                           // Two three-line rows at the end take the sheet past its last line
                           // after row 44, so rows 45 and 46 are reported together.
                           FillMeasures(e, 1, 46);
                           e.Obj_Table[45].Installation = TextOfLines(3, 47);
                           e.Obj_Table[46].Installation = TextOfLines(3, 47);
                       },
                       "\r\n- меры безопасности строк 45–46 не помещаются в наряд и "
                       "дополнительный бланк;"},
        ValidationCase{"SheetsClosingRowOfThreeLines",
                       [](generator::PermitEntries &e) {
                           // Only the sheet's closing row is tall here, so it alone is reported.
                           FillMeasures(e, 1, 46);
                           e.Obj_Table[46].Installation = TextOfLines(3, 47);
                       },
                       "\r\n- меры безопасности строки 46 не помещаются в наряд и "
                       "дополнительный бланк;"},
        // The sheet's cells show three lines: the fourth is printed nowhere.
        ValidationCase{"FourLineMeasureOnTheSheet",
                       [](generator::PermitEntries &e) {
                           // With 30 rows filled, row 25 is on the sheet. Its measures need four
                           // lines at width 61, one more than the sheet's cells show.
                           FillMeasures(e, 1, 30);
                           e.Obj_Table[25].Measures = TextOfLines(4, 61);
                       },
                       "\r\n- меры безопасности строки 25 не помещаются в графу целиком;"},
        ValidationCase{"ThreeLineMeasureOnTheSheetFits",
                       [](generator::PermitEntries &e) {
                           FillMeasures(e, 1, 30);
                           e.Obj_Table[25].Measures = TextOfLines(3, 61);
                       },
                       ""},
        // Page 1's cells show twelve lines.
        ValidationCase{"ThirteenLineCellsOnPageOne",
                       [](generator::PermitEntries &e) {
                           // Widths 46 and 61 are page 1's left and right cells. Thirteen lines in
                           // either column is one too many, and rows 2 and 3 are named as one
                           // range.
                           e.Obj_Table[2].Installation = TextOfLines(13, 46);
                           e.Obj_Table[3].Measures = TextOfLines(13, 61);
                       },
                       "\r\n- меры безопасности строк 2–3 не помещаются в графу целиком;"},
        ValidationCase{
            "TwelveLineCellOnPageOneFits",
            [](generator::PermitEntries &e) { e.Obj_Table[2].Installation = TextOfLines(12, 46); },
            ""},
        ValidationCase{"DashFillerIsNoLostText",
                       [](generator::PermitEntries &e) { FillMeasures(e, 1, 30); }, "",
                       [](data::Settings &live) { live.FillWithDashes = true; }},
        // Dash mode takes a line that begins with a hyphen for filler.
        ValidationCase{"DashModeDropsAListItemLine",
                       [](generator::PermitEntries &e) {
                           // The cell wraps so that its second line begins " - ". Dash mode takes
                           // that line for filler and drops it, so row 2 is reported as cut.
                           e.Obj_Table[2].Installation =
                               Cp("ТП-1 ") + std::string(41, '1') + Cp("  - пункт");
                       },
                       "\r\n- меры безопасности строки 2 не помещаются в графу целиком;",
                       [](data::Settings &live) { live.FillWithDashes = true; }},
        ValidationCase{"MiddleRowsWithOnlyTheirFirstColumn",
                       [](generator::PermitEntries &e) {
                           // A middle row without its second column is not printed. Row 2 on page
                           // 1 and row 28 on the sheet are reported in one line.
                           FillMeasures(e, 1, 30);
                           e.Obj_Table[2].Measures.clear();
                           e.Obj_Table[28].Measures.clear();  // on the sheet
                       },
                       "\r\n- меры безопасности строк 2, 28 без второй графы не печатаются;"},
        // Members 1 to 10 are on page 2, 11 to 21 on the sheet; the brigade
        // lines hold the first few.
        ValidationCase{"MembersAfterTheSheetsRegisters",
                       [](generator::PermitEntries &e) {
                           // The errors report three kinds of loss: members past the sheet's
                           // registers, information past the brigade lines and groups past them.
                           // The information line starts at member 6 and the group line at 7, so
                           // the brigade lines cut member 6's information but still print its
                           // group.
                           e.RUC.clear();
                           FillLongBrigade(e, 1, 27);
                       },
                       "\r\n- члены бригады строк 22–27 не помещаются в наряд и "
                       "дополнительный бланк;"
                       "\r\n- доп. сведения членов бригады строк 6–21 не помещаются в наряд;"
                       "\r\n- группы членов бригады строк 7–21 не помещаются в наряд;"},
        // Separate tables: members 1 to 6 on page 2, 7 to 13 on the sheet.
        ValidationCase{"MembersAfterTheSheetsRegistersWithSeparateTables",
                       [](generator::PermitEntries &e) { FillLongBrigade(e, 1, 23); },
                       "\r\n- члены бригады строк 14–23 не помещаются в наряд и "
                       "дополнительный бланк;"
                       "\r\n- доп. сведения членов бригады строк 6–13 не помещаются в наряд;"
                       "\r\n- группы членов бригады строк 7–13 не помещаются в наряд;",
                       [](data::Settings &live) { live.SeparateInstructionTables = true; }},
        // The brigade lines name members 14 to 16, which no register lists.
        ValidationCase{"MembersInTheBrigadeLinesOnly",
                       [](generator::PermitEntries &e) {
                           // With separate tables, sixteen short members still fit the brigade
                           // lines of page 1. Members 14 to 16, whom no register lists, are
                           // therefore printed, and nothing is reported.
                           for (int r = 1; r <= 16; ++r)
                               e.Brg_Table[r] = {Cp("Член ") + std::to_string(r), "III", {}};
                       },
                       "", [](data::Settings &live) { live.SeparateInstructionTables = true; }},
        // A member after a gap is neither in the brigade lines nor, without
        // a sheet, in any register.
        ValidationCase{
            "MemberAfterAGap",
            [](generator::PermitEntries &e) { e.Brg_Table[25] = {Cp("Орлов О.О."), "II", {}}; },
            "\r\n- член бригады строки 25 не помещается в наряд и дополнительный "
            "бланк;"},
        ValidationCase{"EverythingMissing",
                       [](generator::PermitEntries &e) { e = generator::PermitEntries{}; },
                       "- не назначен производитель или наблюдающий;\r\n"
                       "- не заполнена графа \"Поручается\";\r\n"
                       "- не определен выдающий наряд;\r\n"
                       "- не назначены члены бригады;\r\n"
                       "- не определены меры безопасности."}),
    [](const testing::TestParamInfo<ValidationCase> &c) { return c.param.name; });

// Texts that only the lines of page 1 print: the task, the special
// instructions and the members' information, and their groups unless groups
// go into every table.
INSTANTIATE_TEST_SUITE_P(
    LinesOfPageOne, ValidationTest,
    testing::Values(
        ValidationCase{"MemberInformationCutInTheBrigadeLines",
                       [](generator::PermitEntries &e) { FillMidBrigade(e, 1, 10); },
                       "\r\n- доп. сведения членов бригады строк 9–10 не помещаются в наряд;"
                       "\r\n- группа члена бригады строки 10 не помещается в наряд;"},
        ValidationCase{"MemberInformationCutWithGroupsInEveryTable",
                       [](generator::PermitEntries &e) { FillMidBrigade(e, 1, 10); },
                       "\r\n- доп. сведения членов бригады строк 9–10 не помещаются в наряд;",
                       [](data::Settings &live) { live.GroupsInAllTables = true; }},
        ValidationCase{"InformationOfAMemberAfterAGap",
                       [](generator::PermitEntries &e) {
                           // Member 5 is not in the brigade lines and has information but no
                           // group. Only the information is reported.
                           e.Brg_Table[5] = {Cp("Орлов О.О."), "", Cp("стажёр")};
                       },
                       "\r\n- доп. сведения члена бригады строки 5 не помещаются в наряд;"},
        ValidationCase{"GroupOfAMemberAfterAGap",
                       [](generator::PermitEntries &e) {
                           // Without GroupsInAllTables the registers print no group, so a group
                           // that the brigade lines miss is printed nowhere.
                           e.Brg_Table[5] = {Cp("Орлов О.О."), "II", {}};
                       },
                       "\r\n- группа члена бригады строки 5 не помещается в наряд;"},
        ValidationCase{"GroupOfAMemberAfterAGapInTheRegisters",
                       [](generator::PermitEntries &e) {
                           e.Brg_Table[5] = {Cp("Орлов О.О."), "II", {}};
                       },
                       "", [](data::Settings &live) { live.GroupsInAllTables = true; }},
        // Page 2's registers print no group without a name; the sheet's do.
        ValidationCase{"GroupWithoutANameOnPageTwo",
                       [](generator::PermitEntries &e) {
                           // Even with groups in every table, a nameless member's group is
                           // reported, because page 2's registers skip it.
                           e.Brg_Table[5] = {{}, "II", {}};
                       },
                       "\r\n- группа члена бригады строки 5 не помещается в наряд;",
                       [](data::Settings &live) { live.GroupsInAllTables = true; }},
        ValidationCase{"GroupWithoutANameOnTheSheet",
                       [](generator::PermitEntries &e) {
                           // Eleven members push row 14 onto the sheet, whose registers print a
                           // group without a name, so nothing is reported.
                           FillBrigade(e);
                           e.Brg_Table[14] = {{}, "II", {}};
                       },
                       "", [](data::Settings &live) { live.GroupsInAllTables = true; }},
        ValidationCase{"InformationWithoutAName",
                       [](generator::PermitEntries &e) {
                           // Information of a nameless member is reported like that of a named
                           // one.
                           e.Brg_Table[5] = {{}, {}, Cp("стажёр")};
                       },
                       "\r\n- доп. сведения члена бригады строки 5 не помещаются в наряд;"},
        // The form has two lines for the task.
        ValidationCase{
            "TaskOfThreeLines",
            [](generator::PermitEntries &e) { e.Assignment = TextOfLines(3, 102, 114, ""); },
            "\r\n- графа \"Поручается\" не помещается в наряд целиком;"},
        ValidationCase{
            "TaskOfTwoLinesFits",
            [](generator::PermitEntries &e) { e.Assignment = TextOfLines(2, 102, 114, ""); }, ""},
        ValidationCase{
            "TaskOfThreeLinesInDashMode",
            [](generator::PermitEntries &e) { e.Assignment = TextOfLines(3, 102, 114, ""); },
            "\r\n- графа \"Поручается\" не помещается в наряд целиком;",
            [](data::Settings &live) { live.FillWithDashes = true; }},
        // A control character right after a full line ends the wrapping.
        ValidationCase{"TaskTextAfterATabAtALinesEnd",
                       [](generator::PermitEntries &e) {
                           // The 103 digits fill a full line. The tab right after them ends the
                           // wrapping, so "и замена" finds no line and the short task is still
                           // reported as cut.
                           e.Assignment = std::string(103, '1') + "\t" + Cp("и замена");
                       },
                       "\r\n- графа \"Поручается\" не помещается в наряд целиком;"},
        ValidationCase{"InstructionsPastTwentyLines",
                       [](generator::PermitEntries &e) {
                           // One 16-letter word more than twenty lines hold.
                           e.Memo1 = MemoOfTwentyLines("") + Cp("шшшшшшшшшшшшшшшш");
                       },
                       "\r\n- графа \"Отдельные указания\" не помещается в наряд целиком;"},
        ValidationCase{"TwentyLinesOfInstructionsFit",
                       [](generator::PermitEntries &e) { e.Memo1 = MemoOfTwentyLines(""); }, ""},
        // The lines are those of the text with its placeholders replaced.
        ValidationCase{"PlaceholderTakesTheInstructionsPastTwentyLines",
                       [](generator::PermitEntries &e) {
                           // The memo with "#R " at its start fits twenty lines as written. The
                           // fourfold ManagerText makes it overflow once the placeholder is
                           // replaced.
                           for (int i = 0; i < 4; ++i)
                               e.ManagerText += Cp("Сидоров С.С., начальник участка ");
                           e.Memo1 = MemoOfTwentyLines("#R ");
                       },
                       "\r\n- графа \"Отдельные указания\" не помещается в наряд целиком;"},
        ValidationCase{"PlaceholdersThatComeOutEmptyTakeNoRoom",
                       [](generator::PermitEntries &e) {
                           // The sample has no наблюдающий, so the 300 "#N" expand to nothing. The
                           // memo still fits, though its raw text is 600 characters longer.
                           e.Memo1 = MemoOfTwentyLines("");
                           for (int i = 0; i < 300; ++i)
                               e.Memo1 += "#N";  // no наблюдающий
                       },
                       ""},
        // Dash mode counts a hyphen-led line as filler: the last line of
        // text finds no line of the form.
        ValidationCase{"InstructionsWithAHyphenLedLineInDashMode",
                       [](generator::PermitEntries &e) { e.Memo1 = MemoWithAListItem(); },
                       "\r\n- графа \"Отдельные указания\" не помещается в наряд целиком;",
                       [](data::Settings &live) { live.FillWithDashes = true; }},
        ValidationCase{"InstructionsWithAHyphenLedLineInPlainModeFit",
                       [](generator::PermitEntries &e) { e.Memo1 = MemoWithAListItem(); }, ""}),
    [](const testing::TestParamInfo<ValidationCase> &c) { return c.param.name; });

// The cleared task raises a question, and the declined answer cancels the run. The result then
// returns FirstMemberText and Brg_Table exactly as they came in, and nothing is written or opened.
TEST(PermitRun, CancelWritesNothingAndLeavesTheSharedTextsAlone) {
    generator::RunInput input = sample::FullPermit();
    input.Entries.Assignment.clear();
    input.Entries.FirstMemberText = Cp("прежний");
    Answers answers;
    answers.Yes = false;
    const generator::RunResult result = RunMarkers(input, answers);
    EXPECT_EQ(result.Outcome, RunOutcome::Cancelled);
    EXPECT_TRUE(answers.Written.empty());
    EXPECT_TRUE(answers.Opened.empty());
    EXPECT_EQ(result.FirstMemberText, Cp("прежний"));
    EXPECT_EQ(result.Brg_Table, input.Entries.Brg_Table);
}

// Whatever the document would print nowhere is asked about first: Cancel
// writes nothing, Yes gives the document that a run without the question
// gives.
TEST(PermitRun, TextPrintedNowhereIsAskedFirstAndYesGivesTheSameDocument) {
    struct Case {
        const char *name;
        void (*change)(generator::PermitEntries &);
        const char *error;  // the line of the question, UTF-8
    } cases[] = {
        {"RowsLeftOut", [](generator::PermitEntries &e) { FillMeasures(e, 1, 74); },
         "строк 46–74 не помещаются в наряд и дополнительный бланк;"},
        {"CellCut",
         [](generator::PermitEntries &e) { e.Obj_Table[2].Measures = TextOfLines(13, 61); },
         "строки 2 не помещаются в графу целиком;"},
        {"NameOnly", [](generator::PermitEntries &e) { e.Obj_Table[3].Measures.clear(); },
         "строки 3 без второй графы не печатаются;"},
        {"MembersLeftOut",
         [](generator::PermitEntries &e) {
             e.RUC.clear();
             FillLongBrigade(e, 1, 27);
         },
         "строк 22–27 не помещаются в наряд и дополнительный бланк;"},
        {"InformationCut", [](generator::PermitEntries &e) { FillMidBrigade(e, 1, 10); },
         "- доп. сведения членов бригады строк 9–10 не помещаются в наряд;"},
        {"GroupLeftOut",
         [](generator::PermitEntries &e) {
             e.Brg_Table[5] = {Cp("Орлов О.О."), "II", {}};
         },
         "- группа члена бригады строки 5 не помещается в наряд;"},
        {"TaskCut",
         [](generator::PermitEntries &e) { e.Assignment = TextOfLines(3, 102, 114, ""); },
         "- графа \"Поручается\" не помещается в наряд целиком;"},
        {"InstructionsCut",
         [](generator::PermitEntries &e) {
             e.Memo1 = MemoOfTwentyLines("") + Cp("шшшшшшшшшшшшшшшш");
         },
         "- графа \"Отдельные указания\" не помещается в наряд целиком;"},
    };
    // Each case runs three times. A declined question gives Cancelled, with one question naming
    // the error and no file. An accepted one gives Written. With AskYesCancel null, no question is
    // asked at all. The last two runs must write identical text.
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = sample::FullPermit();
        c.change(input.Entries);
        Answers cancel;
        cancel.Yes = false;
        EXPECT_EQ(RunMarkers(input, cancel).Outcome, RunOutcome::Cancelled) << c.name;
        ASSERT_EQ(cancel.Questions.size(), 1u) << c.name;
        EXPECT_NE(cancel.Questions[0].find(c.error), std::string::npos) << cancel.Questions[0];
        EXPECT_TRUE(cancel.Written.empty()) << c.name;
        EXPECT_TRUE(cancel.Opened.empty()) << c.name;

        Answers yes;
        EXPECT_EQ(RunMarkers(input, yes).Outcome, RunOutcome::Written) << c.name;
        Answers silent;
        generator::RunCallbacks callbacks = support::CallbacksFor(silent);
        callbacks.AskYesCancel = nullptr;  // no question at all: the same document
        PermitGenerator generator(support::MarkerParts());
        generator.Run(input, callbacks);
        EXPECT_FALSE(yes.Written.empty()) << c.name;
        EXPECT_EQ(yes.Written, silent.Written) << c.name;
    }
}

// With GroupsInAllTables on, R, P and D get " гр." and the group. N is empty because the sample
// has no observer. In the trace, "#R" is replaced while "#r" stays, since matching is
// case-sensitive. "\r\n" becomes two spaces. "#S" inserts "#R и #S" untouched.
TEST(Placeholders, ReplacedInOrderCaseSensitiveAndLineBreaksBecomeSpaces) {
    generator::RunInput input = sample::FullPermit();
    input.Live.GroupsInAllTables = true;
    const generator::PlaceholderValues values =
        generator::MakePlaceholderValues(input.Entries, input.Live, Cp(" гр."), Cp("#R и #S"));
    EXPECT_EQ(values.R, Cp("Сидоров С.С. гр.V"));
    EXPECT_EQ(values.P, Cp("Иванов И.И. - электромонтёр гр.IV"));
    EXPECT_EQ(values.D, Cp("Кузнецов К.К. гр.IV"));
    EXPECT_EQ(values.N, "");
    // "#S" holds "#R", which the earlier pass has already replaced.
    EXPECT_EQ(generator::ExpandMemoPlaceholders(Cp("#R, #r\r\n#S"), values),
              Cp("Сидоров С.С. гр.V, #r  #R и #S"));
}

// Default settings turn groups off, so no " гр." is added. R and D are empty when RUC and DOP hold
// the defaults meaning no such person. P and N are the names as entered.
TEST(Placeholders, EmptyWithoutThePersonAndWithoutGroupsWhenTheSettingIsOff) {
    generator::PermitEntries e = sample::FullPermit().Entries;
    e.RUC = std::string(generator::kNoManager);
    e.DOP = std::string(generator::kOperationalStaff);
    e.NAB = Cp("Орлов О.О.");
    const generator::PlaceholderValues values =
        generator::MakePlaceholderValues(e, data::Settings{}, Cp(" гр."), "");
    EXPECT_EQ(values.R, "");
    EXPECT_EQ(values.D, "");
    EXPECT_EQ(values.P, e.PRO);
    EXPECT_EQ(values.N, e.NAB);
}

// A name found in the tree gets the person's information before it, and the group after it when
// groups are on. An unknown name gets a leading space in place of the information. An empty name
// keeps the earlier text when groups are on and gives a single space when they are off.
TEST(FirstMemberText, RebuiltFromTheTreeAndTheFirstRow) {
    struct Case {
        bool groups;
        const char *name;
        std::string expected;  // UTF-8
    } cases[] = {
        {true, "Смирнов А.А.", "электромонтёр Смирнов А.А. гр.III"},
        {false, "Смирнов А.А.", "электромонтёр Смирнов А.А."},
        {true, "Новиков Н.Н.", " Новиков Н.Н. гр.III"},  // not in the tree
        {true, "", "прежний"},                           // kept
        {false, "", " "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        generator::RunInput input = sample::FullPermit();
        input.Live.GroupsInAllTables = c.groups;
        input.Entries.Brg_Table[1].Name = Cp(c.name);
        input.Entries.FirstMemberText = Cp("прежний");
        Answers answers;
        const generator::RunResult result = RunMarkers(input, answers);
        EXPECT_EQ(support::U8(result.FirstMemberText), c.expected) << c.name << c.groups;
    }
}

// Only an exact, case-sensitive match on the name counts, and of two records named "a" the first
// wins. With no match the result is an empty string.
TEST(FirstMemberInfo, FirstRecordWithTheExactNameWins) {
    const std::vector<generator::PersonRecord> persons = {
        {"", Cp("папка")}, {"a", "first"}, {"A", "upper"}, {"a", "second"}};
    EXPECT_EQ(generator::FindFirstMemberInfo(persons, "a"), "first");
    EXPECT_EQ(generator::FindFirstMemberInfo(persons, "b"), "");
}

// The backslash is doubled and the braces get a backslash each, found whole between markers <10>
// and <11>. The task is wrapped before it is escaped.
TEST(PermitRun, ValuesAreEscapedAfterWrapping) {
    generator::RunInput input = sample::FullPermit();
    input.Entries.Assignment = Cp("ячейка 5\\2 {резерв}");
    Answers answers;
    RunMarkers(input, answers);
    EXPECT_NE(answers.Written.find(Cp("<10>ячейка 5\\\\2 \\{резерв\\}<11>")), std::string::npos);
}

// The default generator writes real RTF parts. The test creates the documents folder itself,
// because the generator never creates it, as the next test shows.
TEST(PermitRun, WritesTheDocumentIntoTheFolderAndOpensIt) {
    TemporaryFolder folder;
    const std::filesystem::path documents =
        PermitGenerator::DocumentPath(folder.Path()).parent_path();
    std::filesystem::create_directory(documents);
    generator::RunInput input = sample::FullPermit();
    input.CurrentDirectory = folder.Path();
    PermitGenerator generator;
    std::vector<std::filesystem::path> opened;
    generator::RunCallbacks callbacks;
    callbacks.ShellOpen = [&opened](const std::filesystem::path &p) { opened.push_back(p); };
    const generator::RunResult result = generator.Run(input, callbacks);

    ASSERT_EQ(result.Outcome, RunOutcome::Written);
    // The name has a Latin a, o and c.
    EXPECT_EQ(result.DocumentPath,
              folder.Path() / u8"Наряды" / u8"Н\u0061ряд-д\u006Fпу\u0063к.rtf");
    EXPECT_EQ(opened, std::vector<std::filesystem::path>{result.DocumentPath});
    std::ifstream in(result.DocumentPath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The file starts as RTF and ends with the two closing braces, and exactly one file is left in
    // the folder.
    EXPECT_TRUE(bytes.starts_with("{\\rtf1"));
    EXPECT_TRUE(bytes.ends_with("}}"));
    // After a successful write the kept document text is cleared.
    EXPECT_TRUE(generator.State().DocumentText.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents), {}), 1);
}

// Without the documents folder the run ends in WriteFailed and opens nothing. The error names the
// file and carries the system's message. The returned Brg_Table equals the input's with every
// brigade row named, and the document text is kept in State.
TEST(PermitRun, MissingFolderIsReportedAndNeverCreated) {
    TemporaryFolder folder;
    generator::RunInput input = sample::FullPermit();
    input.CurrentDirectory = folder.Path();
    for (int r = 1; r <= data::kBrigadeRows; ++r)
        input.Entries.Brg_Table[r].Name = Cp("Член ") + std::to_string(r);
    PermitGenerator generator;
    bool opened = false;
    generator::RunCallbacks callbacks;
    callbacks.ShellOpen = [&opened](const std::filesystem::path &) { opened = true; };
    const generator::RunResult result = generator.Run(input, callbacks);

    EXPECT_EQ(result.Outcome, RunOutcome::WriteFailed);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / u8"Наряды"));
    const std::string error = result.Error.Text().Bytes();
    EXPECT_NE(error.find("Нaряд-дoпуcк.rtf"), std::string::npos) << error;
    EXPECT_NE(error.find("нет такого файла или папки"), std::string::npos) << error;
    EXPECT_EQ(result.Brg_Table, input.Entries.Brg_Table);
    EXPECT_TRUE(generator.State().DocumentText.ends_with("}}"));
}

}  // namespace
