#pragma once

// Helpers of the data tests: Windows-1251 texts written as UTF-8 literals,
// fixture paths and a scratch folder.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/io/files.h"
#include "core/text/cp1251.h"
#include "result_text.h"

namespace data_test {

inline std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

inline std::filesystem::path Fixture(std::string_view name) {
    return std::filesystem::path(PERMIT_TEST_DATA) / name;
}

inline std::string ReadFixture(std::string_view name) {
    return support::BytesOf(io::ReadWholeFile(Fixture(name), io::kNoSizeLimit))
        .value_or(std::string());
}

// A fresh folder under the system's temporary folder, removed at the end;
// while it lives it is the current directory.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    const std::filesystem::path &Path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace data_test
