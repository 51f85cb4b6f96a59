#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/format/config_file.h"
#include "fake_config_window.h"

namespace {

bool SameWindow(const FakeConfigWindow &a, const FakeConfigWindow &b) {
    return a.maximised == b.maximised && a.width == b.width && a.height == b.height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    data::Settings settings;
    FakeConfigWindow window;
    data::ParseConfig(bytes, settings, window);
    if (window.width > window.availableWidth || window.height > window.availableHeight)
        __builtin_trap();

    // What is written must read back as the same settings and window size.
    data::Settings again;
    FakeConfigWindow other;
    data::ParseConfig(data::FormatConfig(settings, window), again, other);
    if (!(again == settings) || !SameWindow(window, other))
        __builtin_trap();

    // Any prefix, line breaks included, keeps the file at twelve lines and
    // reads back without its line breaks.
    data::Settings prefixed = settings;
    prefixed.GroupPrefix = std::string(bytes.substr(0, 64));
    const std::string file = data::FormatConfig(prefixed, window);
    if (std::count(file.begin(), file.end(), '\r') != 12 ||
        std::count(file.begin(), file.end(), '\n') != 12) {
        __builtin_trap();
    }
    data::Settings read;
    FakeConfigWindow readWindow;
    data::ParseConfig(file, read, readWindow);
    prefixed.GroupPrefix = data::OneLinePrefix(prefixed.GroupPrefix);
    if (!(read == prefixed) || !SameWindow(window, readWindow))
        __builtin_trap();
    return 0;
}
