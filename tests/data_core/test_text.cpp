/*
 * ScratchFolder makes a fresh temporary directory, named with two random numbers, and makes it the
 * working directory. Its destructor switches back to the previous directory, deletes the folder,
 * and ignores any errors from either step.
 */
#include "test_text.h"

#include <random>

namespace data_test {

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("permit_data_test_" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace data_test
