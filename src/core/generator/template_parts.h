#pragma once

// The document template: 106 RTF fragments of the permit form and the warning
// stamp, Windows-1251. The program carries them as text resources
// (resources/template/) and fills them in once at start-up.

#include <array>
#include <string>
#include <string_view>

namespace generator {

inline constexpr int kTemplatePartCount = 106;

struct TemplateParts {
    // TemplatePart[0..105]; the few that no document uses are left empty.
    std::array<std::string, kTemplatePartCount> Part;
    std::string Stamp;  // StampRtf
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
