// run_under_wine.sh sets up the ANSI code page of each run through the host's
// locale; this checks that Wine took it, so that neither run is silently a
// second run in the other code page.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CodePage, IsTheOneTheRunSetUp) {
    const char *expected = std::getenv("PERMIT_TEST_CODEPAGE");
    if (expected == nullptr) {
        GTEST_SKIP() << "not started by run_under_wine.sh";
    }
    EXPECT_EQ(std::to_string(GetACP()), expected);
}

}  // namespace
