#include "core/generator/wrap_text.h"

#include <algorithm>
#include <cstddef>

#include "core/generator/cp1251_literal.h"

namespace generator {
namespace {

struct WidthGroup {
    double width;
    std::string_view characters;
};

// Every character not named here is 1.5 digits wide.
constexpr WidthGroup kWidthGroups[] = {
    {62.0 / 125, " IJ!./:;\\"},
    {1.0 / 2, "&,?"},
    {31.0 / 52, "()"},
    {3.0 / 5, "-"},
    {31.0 / 49, "\""},
    {31.0 / 47, "rtг"_cp},
    {62.0 / 79, "kк"_cp},
    {31.0 / 38, "зт"_cp},
    {31.0 / 35, "у"_cp},
    {62.0 / 69, "csсх"_cp},
    {31.0 / 34, "э"_cp},
    {62.0 / 67, "ь"_cp},
    {31.0 / 33, "ч"_cp},
    {62.0 / 65, "FГв"_cp},
    {31.0 / 32, "hnпя"_cp},
    {62.0 / 63, "н"_cp},
    {1.0, "0123456789aeijlopquvаеёийор^`"_cp},
    {31.0 / 30, "KbdfgКбц"_cp},
    {62.0 / 59, "дл"_cp},
    {31.0 / 29, "З"_cp},
    {15.0 / 14, "+="},
    {62.0 / 57, "TТ"_cp},
    {31.0 / 28, "ъ"_cp},
    {62.0 / 55, "У"_cp},
    {62.0 / 53, "БЛЬ"_cp},
    {31.0 / 26, "ABEPRSUVXYZАВЕРХЧж"_cp},
    {6.0 / 5, "Д"_cp},
    {124.0 / 101, "м"_cp},
    {124.0 / 97, "NИЙ"_cp},
    {31.0 / 24, "CDGHНПСЭЯ"_cp},
    {62.0 / 47, "Ц"_cp},
    {31.0 / 23, "Фыю"_cp},
    {124.0 / 89, "OQО"_cp},
    {31.0 / 22, "Ъ"_cp},
    {62.0 / 43, "mwxyzш"_cp},
    {31.0 / 21, "MМфщ"_cp},
    {31.0 / 19, "LЖШ"_cp},
    {62.0 / 37, "WЩЫ"_cp},
    {124.0 / 69, "Ю"_cp},
    {31.0 / 16, "№"_cp},
};

constexpr std::array<double, 256> MakeWidthTable() {
    std::array<double, 256> table{};
    table.fill(3.0 / 2);
    for (const WidthGroup &group : kWidthGroups) {
        for (const char c : group.characters)
            table[static_cast<unsigned char>(c)] = group.width;
    }
    return table;
}

constexpr std::array<double, 256> kWidthTable = MakeWidthTable();

constexpr std::string_view kVowels = "аеийоуыэюя"_cp;

bool IsVowel(char c) {
    return kVowels.find(c) != std::string_view::npos;
}

bool IsBreakCharacter(char c) {
    return c == ' ' || c == '/' || IsVowel(c);
}

// The 1-based position after which the line may break, or 0 for none: the
// last break character among the line's last 19, not touching a hyphen.
std::size_t FindBreak(std::string_view line) {
    const std::size_t length = line.size();
    std::size_t start = length > 19 ? length - 18 : 1;
    for (std::size_t p = start; p < length; ++p) {
        if (line[p - 1] == '-' && line[p] == '-') {
            start = length;  // a dash filler: cut at the line's end only
            break;
        }
    }
    std::size_t found = 0;
    for (std::size_t p = start; p <= length; ++p) {
        const bool hyphenFollows = p < length && line[p] == '-';
        if (IsBreakCharacter(line[p - 1]) && !hyphenFollows)
            found = p;
    }
    return found;
}

bool EndsTheText(std::string_view after) {
    return after.empty() || after == " " || static_cast<unsigned char>(after[0]) < 32;
}

}  // namespace

double CharWidth(unsigned char c) {
    return kWidthTable[c];
}

bool IsTextLine(std::string_view line) {
    return !line.empty() && line[0] != '-' && (line.size() < 2 || line[1] != '-');
}

bool HasText(std::string_view text) {
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code > ' ' && c != '-' && code != 0xA0)  // 0xA0: the no-break space
            return true;
    }
    return false;
}

int CellLineCount(std::string_view text, double width) {
    auto widthOf = [](char c) { return CharWidth(static_cast<unsigned char>(c)); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    int lines = 1;
    double used = 0;  // the line's width so far
    std::size_t at = 0;
    while (at < text.size()) {
        double spaces = 0;
        for (; at < text.size() && text[at] == ' '; ++at)
            spaces += widthOf(' ');
        // A piece that is not broken: up to a space, or up to and with a
        // hyphen or a slash that a letter follows.
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ') {
            const char c = text[end++];
            if ((c == '-' || c == '/') && end < text.size() && text[end] != ' ' &&
                !isDigit(text[end]))
                break;
        }
        if (end == at)
            break;  // spaces after the last word take no line
        double piece = 0;
        for (std::size_t i = at; i < end; ++i)
            piece += widthOf(text[i]);
        if (used > 0 && used + spaces + piece > width) {
            ++lines;  // the piece begins the next line, without the spaces
            used = 0;
        } else {
            used += spaces;
        }
        // A piece longer than a line runs on into lines of its own.
        for (; at < end; ++at) {
            if (used > 0 && used + widthOf(text[at]) > width) {
                ++lines;
                used = 0;
            }
            used += widthOf(text[at]);
        }
    }
    return lines;
}

WrappedLines WrapTextByWidth(std::string text, int firstWidth, int nextWidth) {
    LineEnds ends;
    return WrapTextByWidth(std::move(text), firstWidth, nextWidth, ends);
}

WrappedLines WrapTextByWidth(std::string text, int firstWidth, int nextWidth, LineEnds &ends) {
    WrappedLines lines;
    ends.fill(0);
    std::string_view rest = text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double limit = n == 0 ? firstWidth : nextWidth;
        // The line runs up to the character that passes the limit.
        std::size_t length = rest.size();
        double sum = 0;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            sum += CharWidth(static_cast<unsigned char>(rest[i]));
            if (sum > limit) {
                // The last letter of a word that a space follows comes along.
                length = i + 2 < rest.size() && rest[i + 2] == ' ' ? i + 2 : i + 1;
                break;
            }
        }
        const std::string_view line = rest.substr(0, length);
        const std::size_t start = text.size() - rest.size();
        if (EndsTheText(rest.substr(length))) {
            lines[n] = line;
            std::fill(ends.begin() + static_cast<std::ptrdiff_t>(n), ends.end(), start + length);
            break;
        }
        const std::size_t breakAt = FindBreak(line);
        if (breakAt > 0) {
            lines[n] = line.substr(0, breakAt);
            if (IsVowel(line[breakAt - 1]))
                lines[n] += '-';
            rest.remove_prefix(breakAt);
        } else {
            lines[n] = std::string(line) + '-';
            rest.remove_prefix(length);
        }
        ends[n] = text.size() - rest.size();
    }
    // A word cut after its last letter ends its line whole.
    for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
        std::string &line = lines[n];
        std::string &next = lines[n + 1];
        if (line.size() >= 2 && next.size() >= 2 && line.back() == '-' && next.front() == ' ') {
            line.pop_back();
            next.erase(0, 1);
        }
    }
    return lines;
}

}  // namespace generator
