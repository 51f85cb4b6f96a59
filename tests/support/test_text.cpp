#include "test_text.h"

#include <random>

namespace data_test {

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
    std::random_device device;
    // Cyrillic in the name: on Windows a path made from narrow text in the
    // wrong code page fails here.
    const std::string number = std::to_string(device()) + std::to_string(device());
    path_ = std::filesystem::temp_directory_path() /
            (u8"Базы данных " + std::u8string(number.begin(), number.end()));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace data_test
