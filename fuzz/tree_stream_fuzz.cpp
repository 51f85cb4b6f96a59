/*
 * Stops the fuzz run whenever the streamed tree-file check reports a problem.
 */
#include "tree_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (!fuzz_check::CheckStreamedTreeFile(data, size).empty())
        __builtin_trap();
    return 0;
}
