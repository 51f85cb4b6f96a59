/*
 * Tests the RTF pieces that LoadTemplateParts returns and the text format that AddTemplateText
 * reads. The parts are loaded once and shared by every test. They are checked for which of them
 * hold text and for balanced braces. Each part must end in an open run that the next part's
 * leading "}" closes. The header must declare its code page, fonts and page, Cyrillic must be raw
 * Windows-1251, and the stamp must hold a single escaped line break. The AddTemplateText tests
 * feed small texts into an empty TemplateParts and check what lands in each part or what is
 * refused.
 */
#include "core/generator/template_parts.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "core/text/cp1251.h"

namespace {

using generator::TemplateParts;

// A function-local static loads the parts on the first call only, and every later test reads that
// same object.
const TemplateParts &Parts() {
    static const TemplateParts parts = generator::LoadTemplateParts();
    return parts;
}

// Opening minus closing braces, not counting escaped ones; hexadecimal
// escapes "\'xx" are skipped whole.
int BraceBalance(std::string_view rtf) {
    int balance = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            // After a backslash the escaped character is skipped, so "\{" and "\}" never count.
            // For "\'" the quote and two hex digits are skipped as well. Letters of a control word
            // such as "\par" are left to the loop, where they do not change the balance.
            i += rtf.substr(i + 1, 1) == "'" ? 3 : 1;
            continue;
        }
        balance += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
    }
    return balance;
}

std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

// The parts that a document uses; the others may stay empty.
bool Used(int part) {
    // Any part number outside these ranges must stay empty, which the next test checks case by
    // case.
    return part <= 17 || part == 20 || part == 21 || (part >= 62 && part <= 84) ||
           (part >= 86 && part <= 92) || (part >= 94 && part <= 97) || part >= 99;
}

TEST(TemplateParts, EveryUsedPartIsThereAndTheOthersAreLeftOut) {
    for (int i = 0; i < generator::kTemplatePartCount; ++i)
        EXPECT_EQ(Parts().Part[i].empty(), !Used(i)) << "part " << i;
    EXPECT_FALSE(Parts().Stamp.empty());
}

TEST(TemplateParts, BracesBalanceAsTheJoiningRuleSays) {
    EXPECT_EQ(BraceBalance(Parts().Part[0]), 2);
    for (int i = 1; i < generator::kTemplatePartCount; ++i)
        EXPECT_EQ(BraceBalance(Parts().Part[i]), 0) << "part " << i;
    EXPECT_EQ(BraceBalance(Parts().Stamp), 0);
    // Part 0 leaves two groups open, so appending two closing braces brings its balance to zero.
    EXPECT_EQ(BraceBalance(Parts().Part[0] + "}}"), 0);
}

TEST(TemplateParts, EveryPartEndsWithAnOpenRunAndTheNextClosesIt) {
    // "{", control words, one space: the value takes the run's formatting.
    const std::regex openRun(R"(\{(\\[a-z]+-?[0-9]* ?)*\\[a-z]+-?[0-9]* $)");
    for (int i = 0; i < generator::kTemplatePartCount; ++i) {
        const std::string &part = Parts().Part[i];
        if (part.empty())
            continue;
        // The tail runs from the part's last "{" to its end, which is the run that the next part's
        // value fills.
        const std::string tail = part.substr(part.rfind('{'));
        if (i == 97)  // its last line and paragraph mark stay in the open run
            EXPECT_TRUE(part.ends_with("\\par ")) << tail;
        else
            EXPECT_TRUE(std::regex_match(tail, openRun)) << "part " << i << " ends with " << tail;
        if (i == 0)
            continue;
        // Parts 80 and 81 begin with text that the previous open run takes before its "}". Part 3
        // begins with a paragraph mark inside that run.
        if (i == 3)
            EXPECT_TRUE(part.starts_with("\\par }"));
        else if (i == 80 || i == 81)
            EXPECT_TRUE(part.starts_with(Cp(i == 80 ? "Ответственный}" : "Производитель}")));
        else
            EXPECT_EQ(part.front(), '}') << "part " << i;
    }
}

TEST(TemplateParts, DocumentHeaderDeclaresCodePageFontsAndPage) {
    const std::string &head = Parts().Part[0];
    EXPECT_TRUE(head.starts_with("{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0"));
    EXPECT_NE(head.find("\\paperw11906\\paperh16838"), std::string::npos);
    EXPECT_NE(head.find("\\margl567\\margr454\\margt510\\margb510"), std::string::npos);
    for (const char *font :
         {"\\f0\\froman\\fcharset204", "\\f1\\fswiss\\fcharset204", "\\f36\\fswiss\\fcharset204"})
        EXPECT_NE(head.find(font), std::string::npos) << font;
}

// Viewers put a document's title in their window's caption in place of its
// file name, and the open-document check looks for the file name there.
TEST(TemplateParts, InformationGroupGivesNoTitle) {
    const std::string &head = Parts().Part[0];
    const std::size_t info = head.find("{\\info");
    ASSERT_NE(info, std::string::npos);
    // The length reaches through the first "}}" after "{\info", so the whole group must be exactly
    // this text.
    EXPECT_EQ(head.substr(info, head.find("}}", info) + 2 - info), "{\\info{\\version1}}");
    EXPECT_EQ(head.find("\\title"), std::string::npos);
}

TEST(TemplateParts, PartZeroEndsWithTheSheetsOrganisationLabel) {
    const std::string tail =
        "\\fs20\\lang1033\\langfe1049\\langnp1033\\insrsid9062212\\charrsid9062212         }{" +
        Cp("\\fs20\\lang1033\\langfe1049\\langnp1033\\insrsid9062212 Организация}") +
        "{\\fs20\\lang1033\\langfe1049\\langnp1033\\insrsid9062212\\charrsid9062212  }"
        "{\\f36\\ul\\lang1033\\langfe1049\\langnp1033\\insrsid9062212 ";
    // The size is counted after Cp turns each Cyrillic letter into a single byte.
    ASSERT_EQ(tail.size(), 268u);
    EXPECT_TRUE(Parts().Part[0].ends_with(tail));
}

TEST(TemplateParts, CyrillicIsRawWindows1251AndOnlyTheStampEscapesIt) {
    for (int i = 0; i < generator::kTemplatePartCount; ++i)
        EXPECT_EQ(Parts().Part[i].find("\\'"), std::string::npos) << "part " << i;
    EXPECT_NE(Parts().Part[2].find(Cp("НАРЯД-ДОПУСК №")), std::string::npos);
    EXPECT_NE(Parts().Part[16].find(Cp("Меры по подготовке рабочих мест")), std::string::npos);
    EXPECT_NE(Parts().Part[7].find(Cp("  с членами бригады")), std::string::npos);
    EXPECT_NE(Parts().Part[10].find(Cp("  поручается")), std::string::npos);
    // The resources hold no character that Windows-1251 lacks.
    for (const std::string &part : Parts().Part)
        EXPECT_EQ(part.find('?'), std::string::npos);
}

TEST(TemplateParts, StampClosesTheTitleRunAndOpensAnother) {
    const std::string &stamp = Parts().Stamp;
    EXPECT_TRUE(stamp.starts_with("}{"));
    // The stamp must end with "{" followed only by control words, an open run for the text that
    // comes after it.
    EXPECT_TRUE(std::regex_search(stamp, std::regex(R"(\{(\\[a-z]+-?[0-9]* ?)*$)")));
}

TEST(TemplateParts, TitleRowHasNoBorders) {
    const std::string &title = Parts().Part[2];
    const std::size_t row = title.find("\\trowd");
    const std::size_t end = title.find("\\row", row + 1);
    ASSERT_NE(row, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::string cells = title.substr(row, end - row);
    EXPECT_NE(cells.find(Cp("НАРЯД-ДОПУСК №")), std::string::npos);
    for (const char *border : {"\\clbrdr", "\\trbrdr", "\\brdrs"})
        EXPECT_EQ(cells.find(border), std::string::npos) << border;
}

TEST(TemplateParts, StampBreaksItsTextWithoutABareCarriageReturn) {
    // A "\'0d" or "\'0a" that a reader sees on its own becomes a paragraph of
    // the body in LibreOffice; as the fallback of "\u13" it is skipped.
    const std::string &stamp = Parts().Stamp;
    const std::regex lineBreak(R"((\\u1[03])?\\'0[ad])", std::regex::icase);
    int breaks = 0;
    for (std::sregex_iterator it(stamp.begin(), stamp.end(), lineBreak), end; it != end; ++it) {
        EXPECT_TRUE((*it)[1].matched) << "bare " << it->str() << " at " << it->position();
        ++breaks;
    }
    EXPECT_EQ(breaks, 1);
}

TEST(TemplateText, SectionsCopiesPiecesAndComments) {
    TemplateParts parts;
    generator::AddTemplateText(
        ";; a comment\n"
        "@define RULE\n\\brdrs\\brdrw10\n"
        "@define CELL\n\\clbrdrb$(RULE)\n"
        "@part 4\n}\\cell\r\n$(CELL)\n\n{Текст \n"
        "@part 9 same 4\n"
        "@stamp\n}{x}{\n",
        parts);
    // Lines starting with ";;" are dropped. $(CELL) expands to "\clbrdrb" followed by RULE's body.
    // The part's lines are joined with their line ends removed, and the "\r" and the empty line
    // vanish, while the trailing space after "Текст" stays.
    EXPECT_EQ(parts.Part[4], Cp("}\\cell\\clbrdrb\\brdrs\\brdrw10{Текст "));
    EXPECT_EQ(parts.Part[9], parts.Part[4]);
    EXPECT_EQ(parts.Stamp, "}{x}{");
    EXPECT_TRUE(parts.Part[5].empty());
}

TEST(TemplateText, MalformedTextIsRefused) {
    for (const char *text :
         {"loose line\n", "@part 106\nx\n", "@part x\n", "@part 3\n$(NONE)\n", "@part 3 same 8\n",
          "@part 1\n$(OPEN\n", "@unknown\n", "@define A\n$(A)\n@part 1\n$(A)\n"}) {
        TemplateParts parts;
        // The cases are: a line outside any section, two bad part numbers, an unknown macro,
        // "same" naming a part that is still empty, an unclosed "$(", an unknown directive, and a
        // definition that uses itself.
        EXPECT_THROW(generator::AddTemplateText(text, parts), std::runtime_error) << text;
    }
}

}  // namespace
