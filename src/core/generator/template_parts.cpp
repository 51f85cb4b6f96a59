/*
 * Parses the line-based template text into TemplateParts, with sections started by "@define",
 * "@stamp" and "@part". Text lines are joined with no separator. Copies are resolved after the
 * whole text has been read. Then the "$(name)" macros are expanded recursively and each body is
 * converted to Windows-1251. Any malformed input throws std::runtime_error, which propagates out
 * of LoadTemplateParts and the default PermitGenerator constructor.
 */
#include "core/generator/template_parts.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "core/text/cp1251.h"

std::string_view EmbeddedPermitTemplate();
std::string_view EmbeddedStamp();

namespace generator {
namespace {

// This is negative so that it cannot collide with a part number, which PartNumber keeps at 0 or
// above.
constexpr int kStampSection = -1;
constexpr int kMaxMacroDepth = 16;

[[noreturn]] void Malformed(const std::string &what) {
    throw std::runtime_error("template text: " + what);
}

int PartNumber(const std::string &text) {
    std::size_t used = 0;
    int number = -1;
    try {
        // stoi throws on text with no number or a number outside int. The used count catches
        // trailing characters, e.g. "12x" reads 12 but fails the size check.
        number = std::stoi(text, &used);
    } catch (const std::exception &) {
        Malformed("bad part number \"" + text + "\"");
    }
    if (used != text.size() || number < 0 || number >= kTemplatePartCount)
        Malformed("bad part number \"" + text + "\"");
    return number;
}

std::string Expand(const std::string &body, const std::map<std::string, std::string> &macros,
                   int depth) {
    // This limit also stops a macro that refers to itself.
    if (depth > kMaxMacroDepth)
        Malformed("macros nested too deeply");
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t start = body.find("$(", at);
        if (start == std::string::npos)
            break;
        // The first ')' ends the name, so a macro name cannot contain ')'.
        const std::size_t end = body.find(')', start);
        if (end == std::string::npos)
            Malformed("unterminated $(");
        const std::string name = body.substr(start + 2, end - start - 2);
        const auto macro = macros.find(name);
        if (macro == macros.end())
            Malformed("unknown piece $(" + name + ")");
        out.append(body, at, start - at);
        out += Expand(macro->second, macros, depth + 1);
        at = end + 1;
    }
    out.append(body, at);
    return out;
}

}  // namespace

void AddTemplateText(std::string_view utf8, TemplateParts &parts) {
    // Macros live for one call only, so the stamp text cannot use the template's macros.
    std::map<std::string, std::string> macros;
    std::map<int, std::string> sections;  // part number, or kStampSection
    std::vector<std::pair<int, int>> copies;
    std::string *current = nullptr;

    std::size_t at = 0;
    while (at < utf8.size()) {
        std::size_t end = utf8.find('\n', at);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string line(utf8.substr(at, end - at));
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.starts_with(";;"))
            continue;
        if (line.starts_with("@define ")) {
            // operator[] returns an existing entry, so a repeated @define or @part goes on
            // appending to the earlier text.
            current = &macros[line.substr(8)];
        } else if (line == "@stamp") {
            current = &sections[kStampSection];
        } else if (line.starts_with("@part ")) {
            const std::string rest = line.substr(6);
            const std::size_t same = rest.find(" same ");
            if (same == std::string::npos) {
                current = &sections[PartNumber(rest)];
            } else {
                copies.emplace_back(PartNumber(rest.substr(0, same)),
                                    PartNumber(rest.substr(same + 6)));
                current = nullptr;
            }
        } else if (line.starts_with("@")) {
            Malformed("unknown line \"" + line + "\"");
        } else if (current == nullptr) {
            Malformed("text outside a section: \"" + line + "\"");
        } else {
            *current += line;
        }
    }
    // Copies apply in listed order, so a copy of a copy works only when the source copy is listed
    // first.
    for (const auto &[copy, original] : copies) {
        const auto source = sections.find(original);
        if (source == sections.end())
            Malformed("part " + std::to_string(copy) + " copies a missing part");
        sections[copy] = source->second;
    }
    for (const auto &[number, body] : sections) {
        // Macros are expanded in UTF-8 before conversion. A call overwrites only the parts that
        // its own text defines.
        std::string bytes = text::Utf8ToCp1251(Expand(body, macros, 0));
        if (number == kStampSection)
            parts.Stamp = std::move(bytes);
        else
            parts.Part[static_cast<std::size_t>(number)] = std::move(bytes);
    }
}

TemplateParts LoadTemplateParts() {
    TemplateParts parts;
    AddTemplateText(EmbeddedPermitTemplate(), parts);
    // The stamp text is added after the template, so any part it also defines replaces the
    // template's.
    AddTemplateText(EmbeddedStamp(), parts);
    return parts;
}

}  // namespace generator
