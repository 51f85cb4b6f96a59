#pragma once

// config.cfg: twelve positional lines such as "standart = yes;", CR LF,
// Windows-1251. Values are taken by position; keys are never compared.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/io/result.h"
#include "core/model/settings.h"

namespace data {

// The main window as config.cfg sees it: its maximised state and its size,
// and the room the screen has for it.
class ConfigWindow {
  public:
    virtual ~ConfigWindow() = default;
    virtual bool IsMaximised() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int AvailableWidth() const = 0;
    virtual int AvailableHeight() const = 0;
    virtual void Maximise() = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
};

inline constexpr char kConfigFileName[] = "config.cfg";

// The largest config.cfg that is read, 1 MiB: the file has twelve short
// lines, and even a group prefix as long as an edit takes (32,767
// characters) leaves it under 33 KB. A larger file is refused unread.
inline constexpr std::uint64_t kMaxConfigFileBytes = std::uint64_t{1} << 20;

// Applies the bytes of a config file to the settings and the window. A size
// larger than the screen's available area is cut down to it.
void ParseConfig(std::string_view bytes, Settings &settings, ConfigWindow &window);

// The group prefix as one line: CR and LF removed.
std::string OneLinePrefix(std::string_view prefix);

// The twelve lines of a config file; the group prefix stays on its line.
std::string FormatConfig(const Settings &settings, const ConfigWindow &window);

// Reads config.cfg from the current directory. A missing file is no
// failure; one that cannot be read, or is larger than kMaxConfigFileBytes,
// gives the failure (its read says why). Either way nothing is changed.
io::Status ReadConfig(Settings &settings, ConfigWindow &window);

// Writes config.cfg into the current directory; a failure names the file.
io::Status WriteConfig(const Settings &settings, const ConfigWindow &window);

}  // namespace data
