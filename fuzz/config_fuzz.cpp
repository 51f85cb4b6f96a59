#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/config_file.h"
#include "fake_config_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Settings settings;
    FakeConfigWindow window;
    ParseConfig(std::string_view(reinterpret_cast<const char *>(data), size), settings, window);
    // What is written must read back as the same settings.
    Settings again;
    FakeConfigWindow other;
    ParseConfig(FormatConfig(settings, window), again, other);
    if (settings.GroupPrefix.find_first_of("\r\n") == std::string::npos && !(again == settings)) {
        __builtin_trap();
    }
    return 0;
}
