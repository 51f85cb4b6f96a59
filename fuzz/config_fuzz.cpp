#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/config_file.h"

namespace {

struct Window : ConfigWindow {
    bool maximised = false;
    int width = 800, height = 700;
    bool IsMaximised() const override { return maximised; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Maximise() override { maximised = true; }
    void SetWidth(int w) override { width = w; }
    void SetHeight(int h) override { height = h; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Settings settings;
    Window window;
    ParseConfig(std::string_view(reinterpret_cast<const char *>(data), size), settings, window);
    // What is written must read back as the same settings.
    Settings again;
    Window other;
    ParseConfig(FormatConfig(settings, window), again, other);
    if (settings.GroupPrefix.find_first_of("\r\n") == std::string::npos && !(again == settings)) {
        __builtin_trap();
    }
    return 0;
}
