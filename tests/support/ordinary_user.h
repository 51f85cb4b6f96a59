#pragma once

// Permission checks pass for root whatever a file's mode says, so tests of
// them run their body as an ordinary user: in a child process that drops to
// uid and gid 65534 when this process runs as root, else right here.

#include <functional>
#include <string>

namespace io_test {

struct UserRun {
    bool ran = false;     // false: could not become an ordinary user
    std::string failure;  // what the body reported; empty when it passed
};

// body returns what went wrong, or an empty text.
UserRun AsOrdinaryUser(const std::function<std::string()> &body);

// Whether this process may give files to other users (root).
bool MayChangeOwners();

}  // namespace io_test
