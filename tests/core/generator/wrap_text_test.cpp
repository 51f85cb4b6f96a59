#include "core/generator/wrap_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_text.h"
#include "core/text/cp1251.h"

namespace {

using generator::WrapTextByWidth;

std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

// The non-empty lines, in UTF-8; every line after them must be empty.
std::vector<std::string> Lines(const generator::WrappedLines &wrapped) {
    std::vector<std::string> lines;
    std::size_t count = 0;
    while (count < wrapped.size() && !wrapped[count].empty())
        ++count;
    for (std::size_t i = count; i < wrapped.size(); ++i)
        EXPECT_TRUE(wrapped[i].empty()) << "line " << i + 1 << " after an empty one";
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(text::Cp1251ToUtf8(wrapped[i]));
    return lines;
}

TEST(CharWidth, TableGivesTheNearestDoubleOfEachFraction) {
    struct Case {
        const char *utf8;
        double width;
    } cases[] = {
        {" ", 62.0 / 125}, {"\\", 62.0 / 125}, {"&", 0.5},         {"(", 31.0 / 52},
        {"-", 0.6},        {"\"", 31.0 / 49},  {"г", 31.0 / 47},   {"ш", 62.0 / 43},
        {"0", 1.0},        {"ё", 1.0},         {"Ё", 1.5},         {"№", 31.0 / 16},
        {"Ю", 124.0 / 69}, {"Ж", 31.0 / 19},   {"м", 124.0 / 101}, {"W", 62.0 / 37},
        {"#", 1.5},        {"\t", 1.5},        {"\xC2\xA0", 1.5},  {"Д", 1.2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        const std::string byte = Cp(c.utf8);
        ASSERT_EQ(byte.size(), 1u);
        EXPECT_EQ(generator::CharWidth(static_cast<unsigned char>(byte[0])), c.width) << c.utf8;
    }
}

TEST(CharWidth, EveryLetterOfTheTwoAlphabetsHasItsOwnWidth) {
    for (const char *letters : {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                                "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"})
        for (const char c : Cp(letters))
            EXPECT_NE(generator::CharWidth(static_cast<unsigned char>(c)), 1.5) << int(c);
}

struct WrapCase {
    const char *name;
    std::string text;  // UTF-8
    int first, next;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase &c, std::ostream *os) {
    *os << c.name;
}

class WrapTextByWidthTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextByWidthTest, LaysTheTextIntoLines) {
    SCOPED_TRACE(support::CaseText(GetParam()));
    const WrapCase &c = GetParam();
    EXPECT_EQ(Lines(WrapTextByWidth(Cp(c.text), c.first, c.next)), c.lines);
}

std::string Repeat(std::string_view piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, WrapTextByWidthTest,
    testing::Values(
        WrapCase{"Empty", "", 10, 10, {}},
        WrapCase{"SumEqualToTheLimitFits", "1234567890", 10, 10, {"1234567890"}},
        WrapCase{"NoBreakPositionCutsWithAHyphen", "1234567890", 5, 5, {"123456-", "7890"}},
        WrapCase{"LettersWithoutBreakPositions",
                 Repeat("ш", 30),
                 10,
                 10,
                 {"шшшшшшш-", "шшшшшшш-", "шшшшшшш-", "шшшшшшш-", "шш"}},
        // The last vowel of the window wins over an earlier space.
        WrapCase{"CutAfterTheLastVowelOfTheWindow",
                 "ток трансформатора",
                 12,
                 30,
                 {"ток трансфо-", "рматора"}},
        WrapCase{"BreakAtASpaceKeepsTheSpaceOnTheLine", "ккк ккк ккк", 6, 6, {"ккк ккк ", "ккк"}},
        // The letter before a space comes along; a vowel there loses the
        // hyphen and the next line its space in the joining pass.
        WrapCase{"WordEndingInAVowelEndsTheLineWhole", "шшшшшшша шшш", 10, 10, {"шшшшшшша", "шшш"}},
        WrapCase{"HyphenBeforeALetterStays", "шшшшшшшшшш", 10, 10, {"шшшшшшш-", "шшш"}},
        WrapCase{"LastCharacterPassingTheLimitStays", "12345", 4, 4, {"12345"}},
        WrapCase{"OneSpaceAfterAFullLineIsDropped", "12345 ", 4, 4, {"12345"}},
        WrapCase{"ControlCharacterAfterAFullLineEndsTheText", "12345\r\n678", 4, 4, {"12345"}},
        // The break search looks at the line's last 19 characters only.
        WrapCase{"VowelBeforeTheLastNineteenIsNoBreak",
                 "а" + std::string(20, '1'),
                 19,
                 19,
                 {"а1111111111111111111-", "1"}},
        // A line that is a single space keeps the hyphen before it.
        WrapCase{"JoiningNeedsTwoCharactersOnBothLines",
                 Repeat("ш", 7) + " " + Repeat("ш", 8),
                 10,
                 10,
                 {"шшшшшшш-", " ", "шшшшшшш-", "ш"}},
        WrapCase{"SlashIsABreakPosition", "12/3456789", 5, 10, {"12/", "3456789"}},
        WrapCase{"CharacterBeforeAHyphenIsNoBreak", "ша-шшшшшшшш", 6, 20, {"ша-шшш-", "шшшшш"}},
        WrapCase{"UppercaseVowelIsNoBreak", "ШШШАШШШШ", 6, 20, {"ШШША-", "ШШШШ"}},
        WrapCase{"FirstAndNextWidthsDiffer",
                 "1234567890123456789",
                 4,
                 8,
                 {"12345-", "678901234-", "56789"}},
        // A dash filler after text is cut in the filler, not in the text.
        WrapCase{"DashFillerIsCutInsideTheFiller",
                 "ааа " + std::string(30, '-'),
                 10,
                 10,
                 {"ааа " + std::string(12, '-'), std::string(18, '-'), "--"}}),
    [](const testing::TestParamInfo<WrapCase> &c) { return c.param.name; });

TEST(WrapTextByWidth, TextLongerThanTwentyLinesLosesTheRest) {
    const generator::WrappedLines lines = WrapTextByWidth(std::string(300, '1'), 10, 10);
    for (const std::string &line : lines)
        EXPECT_EQ(line, std::string(11, '1') + "-");
}

TEST(WrapTextByWidth, LinesAreThePiecesOfTheTextInOrder) {
    // Apart from added hyphens and the spaces that the joining pass drops,
    // the lines put together are the text.
    const std::string text =
        Cp("Отключить выключатель В-5 и разъединители Р-1, Р-2; на вводе "
           "наложить заземление, вывесить плакаты \"Не включать!\"");
    auto letters = [](std::string s) {
        std::erase_if(s, [](char c) { return c == ' ' || c == '-'; });
        return s;
    };
    std::string joined;
    for (const std::string &line : WrapTextByWidth(text, 20, 30))
        joined += line;
    EXPECT_EQ(letters(joined), letters(text));
}

// Each line ends where the next one's piece of the text begins; the line
// is that piece, but for a hyphen added at its end and a space that the
// joining pass drops at its start.
TEST(WrapTextByWidth, LineEndsMarkEachLinesPieceOfTheText) {
    const std::string text = Cp("Отключить выключатель В-5 и разъединители Р-1, Р-2; на вводе "
                                "наложить заземление, вывесить плакаты \"Не включать!\" ") +
                             std::string(40, '-');
    generator::LineEnds ends;
    const generator::WrappedLines lines = WrapTextByWidth(text, 20, 30, ends);
    std::size_t begin = 0;
    for (std::size_t n = 0; n < lines.size() && !lines[n].empty(); ++n) {
        std::string piece = text.substr(begin, ends[n] - begin);
        const std::string &line = lines[n];
        if (piece.starts_with(' ') && !line.starts_with(' '))
            piece.erase(0, 1);
        EXPECT_TRUE(line == piece || line == piece + "-") << "line " << n + 1 << ": " << line;
        begin = ends[n];
    }
    EXPECT_EQ(ends.back(), text.size());
}

TEST(WrapTextByWidth, LineEndsShowWhatTwentyLinesDrop) {
    generator::LineEnds ends;
    const std::string text = std::string(300, '1') + Cp(" конец");
    WrapTextByWidth(text, 10, 10, ends);
    EXPECT_EQ(ends.back(), 20u * 11);  // eleven digits a line
    EXPECT_TRUE(generator::HasText(std::string_view(text).substr(ends.back())));
}

// Lines as LibreOffice lays these texts into the role cells of page 1.
TEST(CellLineCount, BreaksAtSpacesAndAfterHyphensAsAWordProcessorDoes) {
    struct Case {
        const char *text;
        double width;
        int lines;
    } cases[] = {
        {"", 10, 1},
        {"0000000000", 10, 1},
        {"0000000000   ", 10, 1},  // spaces after the last word take no room
        {"  0000000000", 10, 2},   // spaces before the first word do
        {"00000 00000", 10, 2},
        {"00000 00000", 11, 1},
        {"000000000000000000000000000000", 10, 3},  // a word longer than a line
        {"Иванов И.И. гр.IV  - электромонтёр", 25, 2},
        {"Иванов И.И. гр.IV  - электромонтёр по ремонту и монтажу кабельных линий", 25, 3},
        // "Сидоров-" / "Константинопольский" / "С.С. гр.V"
        {"Сидоров-Константинопольский С.С. гр.V", 21, 3},
        // No break between a hyphen and a digit: "ТП-" stays with "10".
        {"Ячейка ТП-10 ТП-10", 10, 3},
        {"Ячейка ТП-аб ТП-аб", 10, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(generator::CellLineCount(Cp(c.text), c.width), c.lines) << c.text;
    }
}

TEST(HasText, IsAnythingButSpacesHyphensAndControlCharacters) {
    EXPECT_FALSE(generator::HasText(""));
    EXPECT_FALSE(generator::HasText(" -- \r\n\t"));
    EXPECT_FALSE(generator::HasText(Cp("\xC2\xA0")));  // the no-break space
    EXPECT_TRUE(generator::HasText("--a--"));
    EXPECT_TRUE(generator::HasText(Cp("ш")));
    EXPECT_TRUE(generator::HasText("#"));
}

TEST(IsTextLine, TellsTextFromTheDashFiller) {
    EXPECT_TRUE(generator::IsTextLine("a"));
    EXPECT_TRUE(generator::IsTextLine("ab-"));
    EXPECT_FALSE(generator::IsTextLine("a-"));
    EXPECT_FALSE(generator::IsTextLine(""));
    EXPECT_FALSE(generator::IsTextLine("-"));
    EXPECT_FALSE(generator::IsTextLine("- a"));
    EXPECT_FALSE(generator::IsTextLine(" -a"));
}

}  // namespace
