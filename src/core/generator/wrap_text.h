#pragma once

// Lays a text into the form's lines by estimated character widths, measured
// in widths of one digit. The generator decides every line break itself.

#include <array>
#include <string>
#include <string_view>

namespace generator {

inline constexpr int kWrappedLineCount = 20;

// Lines 1 to 20 of a wrapped text in elements 0 to 19; the elements after
// the last line are empty.
using WrappedLines = std::array<std::string, kWrappedLineCount>;

// The printed width of a Windows-1251 character in digit widths.
double CharWidth(unsigned char c);

// Fills each line until its width passes the limit (firstWidth for line 1,
// nextWidth for the others), moves the break back to the last space, "/" or
// lowercase Russian vowel among the line's last 19 characters, adds "-" where
// a word is cut, and drops whatever does not fit into 20 lines.
WrappedLines WrapTextByWidth(std::string text, int firstWidth, int nextWidth);

// Where each line ends in the text: element n is the number of characters of
// the text that lines 1 to n + 1 hold; elements after the last line repeat
// it. Whatever comes after element 19 is dropped.
using LineEnds = std::array<std::size_t, kWrappedLineCount>;
WrappedLines WrapTextByWidth(std::string text, int firstWidth, int nextWidth, LineEnds &ends);

// The lines that a word processor gives a text in a cell `width` digits
// wide: it breaks a line at a space or after a hyphen or a slash that a
// letter follows, and inside a word only where a word longer than a line
// passes the width. An empty text takes one line.
int CellLineCount(std::string_view text, double width);

// A text holds something to read: a character other than a space, a hyphen
// or a control character.
bool HasText(std::string_view text);

// A line that is not empty and has no "-" as its first or second character:
// text, as opposed to the dash filler.
bool IsTextLine(std::string_view line);

}  // namespace generator
