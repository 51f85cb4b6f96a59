#include "shell_execute_stand_in.h"

#include <shellapi.h>

#include <cstring>

namespace test {
namespace {

ShellExecuteStandIn *active = nullptr;

// A null argument becomes nullopt, so it stays distinct from an empty text.
std::optional<std::wstring> Text(const wchar_t *text) {
    return text != nullptr ? std::optional<std::wstring>(text) : std::nullopt;
}

HINSTANCE WINAPI Record(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                        LPCWSTR directory, INT show) {
    active->calls.push_back(
        {owner, Text(verb), Text(file), Text(parameters), Text(directory), static_cast<int>(show)});
    if (active->observer) {
        active->observer(active->calls.back());
    }
    // Any value above 32 is the shell's success.
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
}

template <typename T>
T *At(BYTE *base, DWORD offset) {
    return reinterpret_cast<T *>(base + offset);
}

// The import address table entry through which this program calls
// ShellExecuteW, or null.
ULONG_PTR *ImportSlot() {
    // A null module handle names the executable, so only imports made by the executable itself are
    // found.
    auto *base = reinterpret_cast<BYTE *>(GetModuleHandleW(nullptr));
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    const auto *headers = At<IMAGE_NT_HEADERS>(base, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY &imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return nullptr;
    }
    // The descriptor list ends at an entry whose Name is zero.
    for (auto *library = At<IMAGE_IMPORT_DESCRIPTOR>(base, imports.VirtualAddress);
         library->Name != 0; ++library) {
        if (_stricmp(At<char>(base, library->Name), "shell32.dll") != 0) {
            continue;
        }
        // The names and the bound addresses are parallel arrays, stepped together.
        auto *names = At<IMAGE_THUNK_DATA>(base, library->OriginalFirstThunk);
        auto *slots = At<IMAGE_THUNK_DATA>(base, library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal carries no name to match.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            const auto *name =
                At<IMAGE_IMPORT_BY_NAME>(base, static_cast<DWORD>(names->u1.AddressOfData));
            if (std::strcmp(reinterpret_cast<const char *>(name->Name), "ShellExecuteW") == 0) {
                return &slots->u1.Function;
            }
        }
    }
    return nullptr;
}

ULONG_PTR Exchange(ULONG_PTR *slot, ULONG_PTR value) {
    DWORD protection = 0;
    // The entry may be read-only; it is made writable for the one store, then given its old
    // protection back.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    const ULONG_PTR previous = *slot;
    *slot = value;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return previous;
}

}  // namespace

ShellExecuteStandIn::ShellExecuteStandIn() {
    if (active != nullptr) {
        return;
    }
    ULONG_PTR *slot = ImportSlot();
    if (slot == nullptr) {
        return;
    }
    active = this;
    slot_ = slot;
    original_ = Exchange(slot, reinterpret_cast<ULONG_PTR>(&Record));
}

ShellExecuteStandIn::~ShellExecuteStandIn() {
    if (slot_ != nullptr) {
        Exchange(slot_, original_);
        active = nullptr;
    }
}

}  // namespace test
