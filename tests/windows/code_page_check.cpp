// Linked into every test program that runs under Wine. run_under_wine.sh sets
// up the ANSI code page of a run through the host's locale and names it in
// PERMIT_TEST_CODEPAGE; a program built for one code page only names it in
// PERMIT_RUN_CODE_PAGE. A program that Wine started in another code page
// stops before its first test, failed: no run passes in a code page it was
// not meant for. Outside run_under_wine.sh nothing is checked.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Fail(const char *what, const std::string &expected) {
    std::fprintf(stderr, "code page check: %s %s, but Wine gives %u (GetACP)\n", what,
                 expected.c_str(), GetACP());
    std::exit(3);
}

[[maybe_unused]] const bool checked = [] {
    const char *run = std::getenv("PERMIT_TEST_CODEPAGE");
    if (run == nullptr) {
        return false;
    }
    if (std::to_string(GetACP()) != run) {
        return Fail("the run is set up for code page", run);
    }
#ifdef PERMIT_RUN_CODE_PAGE
    if (GetACP() != PERMIT_RUN_CODE_PAGE) {
        return Fail("the program is meant for code page", std::to_string(PERMIT_RUN_CODE_PAGE));
    }
#endif
    return true;
}();

}  // namespace
