#pragma once

// Stands in for the shell inside a test program: while an object lives, every
// call of ShellExecuteW made by the test program's own code (the program's
// libraries are linked into it) reaches this object instead of the shell,
// which writes down the call's arguments exactly as they were passed (the
// owner window and the show command among them) and opens nothing.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct ShellExecuteCall {
    HWND owner = nullptr;
    std::optional<std::wstring> verb;
    std::optional<std::wstring> file;
    std::optional<std::wstring> parameters;
    std::optional<std::wstring> directory;
    int show = 0;
};

class ShellExecuteStandIn {
  public:
    // Takes over the program's import of ShellExecuteW; only one at a time.
    ShellExecuteStandIn();
    ~ShellExecuteStandIn();
    ShellExecuteStandIn(const ShellExecuteStandIn &) = delete;
    ShellExecuteStandIn &operator=(const ShellExecuteStandIn &) = delete;

    // False when the program imports no ShellExecuteW to take over.
    bool Installed() const { return slot_ != nullptr; }

    std::vector<ShellExecuteCall> calls;
    // Told of each call as it is made, when set.
    std::function<void(const ShellExecuteCall &)> observer;

  private:
    ULONG_PTR *slot_ = nullptr;
    ULONG_PTR original_ = 0;
};

}  // namespace test
