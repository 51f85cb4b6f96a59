/*
 * Keeps the settings and the main window's size in a twelve-line file that is read by position.
 * ParseConfig splits the bytes into lines and cuts each value from a fixed start column to just
 * before the line's last character. FormatConfig writes "key = value;" lines whose values begin
 * exactly at those columns, so a written file parses back to the same values. ReadConfig and
 * WriteConfig connect the two to the file on disk.
 */
#include "core/format/config_file.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/io/files.h"
#include "core/text/lines.h"

namespace data {

namespace {

// 1-based position where each line's value starts, right after "key = ".
constexpr int kValueStart[12] = {12, 10, 6, 6, 7, 9, 12, 7, 7, 14, 9, 10};

// The value of line `number` (1-based): from its start position up to one
// character before the end of the line. A missing line reads as empty.
std::string_view ValueOf(const std::vector<std::string_view> &lines, int number) {
    if (static_cast<std::size_t>(number) > lines.size())
        return {};
    const std::string_view line = lines[number - 1];
    const std::size_t first = kValueStart[number - 1] - 1;
    // A line no longer than its start column plus the closing character holds no value. For "mr =
    // yes;" (9 characters, start index 5) the value is the 3 characters "yes".
    if (line.size() <= first + 1)
        return {};
    return line.substr(first, line.size() - 1 - first);
}

// Only the exact lowercase "yes" is true; "Yes", "no" and a missing line all read as false.
bool IsYes(std::string_view value) {
    return value == "yes";
}

// Accepts an optional leading '+', which from_chars alone rejects. Fails on an empty value,
// trailing characters or a number that overflows int.
bool ParseWhole(std::string_view value, int &number) {
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    const char *end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, number);
    return ec == std::errc() && ptr == end && !value.empty();
}

const char *YesNo(bool flag) {
    return flag ? "yes" : "no";
}

}  // namespace

void ParseConfig(std::string_view bytes, Settings &settings, ConfigWindow &window) {
    const std::vector<std::string_view> lines = text::SplitLines(bytes);
    settings.FillWithDashes = IsYes(ValueOf(lines, 1));
    settings.PrefixSubdivision = IsYes(ValueOf(lines, 2));
    settings.IssuerInstructsSelf = IsYes(ValueOf(lines, 3));
    settings.GroupsInAllTables = IsYes(ValueOf(lines, 4));
    settings.SeparateInstructionTables = IsYes(ValueOf(lines, 5));
    settings.InsertStamp = IsYes(ValueOf(lines, 6));
    settings.GroupPrefix = std::string(ValueOf(lines, 7));
    settings.WordingImperative = IsYes(ValueOf(lines, 8));
    settings.WordingPerfective = IsYes(ValueOf(lines, 9));

    // Any value other than "yes" or "no" leaves the window as it is.
    const std::string_view fullscreen = ValueOf(lines, 10);
    if (fullscreen == "yes") {
        window.Maximise();
    } else if (fullscreen == "no") {
        int size = 0;
        if (ParseWhole(ValueOf(lines, 11), size))
            window.SetWidth(std::min(size, window.AvailableWidth()));
        if (ParseWhole(ValueOf(lines, 12), size))
            window.SetHeight(std::min(size, window.AvailableHeight()));
    }
}

std::string OneLinePrefix(std::string_view prefix) {
    std::string line(prefix);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

std::string FormatConfig(const Settings &s, const ConfigWindow &window) {
    std::string out;
    auto line = [&out](std::string_view key, std::string_view value) {
        out.append(key).append(" = ").append(value).append(";\r\n");
    };
    line("standart", YesNo(s.FillWithDashes));
    line("space_", YesNo(s.PrefixSubdivision));
    line("mr", YesNo(s.IssuerInstructsSelf));
    line("wn", YesNo(s.GroupsInAllTables));
    line("vgr", YesNo(s.SeparateInstructionTables));
    line("stamp", YesNo(s.InsertStamp));
    line("formatGR", OneLinePrefix(s.GroupPrefix));
    line("rb1", YesNo(s.WordingImperative));
    line("rb2", YesNo(s.WordingPerfective));
    line("fullscreen", YesNo(window.IsMaximised()));
    line("width", std::to_string(window.Width()));
    line("height", std::to_string(window.Height()));
    return out;
}

io::Status ReadConfig(Settings &settings, ConfigWindow &window) {
    const io::Result<std::string> file = io::ReadWholeFile(kConfigFileName, kMaxConfigFileBytes);
    if (file.Ok())
        ParseConfig(*file, settings, window);
    else if (file.Error().read != io::ReadFailure::Missing)
        return file.Error();
    return {};
}

io::Status WriteConfig(const Settings &settings, const ConfigWindow &window) {
    return io::WriteFileAtomically(kConfigFileName, FormatConfig(settings, window));
}

}  // namespace data
