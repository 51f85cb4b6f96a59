// The inputs that fuzzing found faults with, kept under tests/data/fuzz:
// "tree-*" files are tree-file inputs (read in memory and as a stream),
// "import-*" older-format imports.

#include <gtest/gtest.h>

#include "legacy_import_check.h"
#include "result_text.h"
#include "test_text.h"
#include "tree_file_check.h"

namespace {

void CheckAll(std::string_view prefix, std::string (*check)(const std::uint8_t *, std::size_t)) {
    for (const auto &entry : std::filesystem::directory_iterator(data_test::Fixture("fuzz"))) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string bytes =
            support::BytesOf(io::ReadWholeFile(entry.path(), io::kNoSizeLimit)).value_or("");
        EXPECT_EQ(check(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()), "")
            << name;
    }
}

TEST(FuzzRegression, TreeFiles) {
    CheckAll("tree-", fuzz_check::CheckTreeFile);
}
TEST(FuzzRegression, StreamedTreeFiles) {
    CheckAll("tree-", fuzz_check::CheckStreamedTreeFile);
}
TEST(FuzzRegression, Imports) {
    CheckAll("import-", fuzz_check::CheckImport);
}

}  // namespace
