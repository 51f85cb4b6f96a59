// Stands in for the application that the shell starts to open a file: the
// tests register it for a file type as "recorder.exe" "RECORD" "%1". It
// writes the second argument, as UTF-16LE exactly as it arrived, into the
// file RECORD, which appears at once and whole.

#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <string>

int main() {
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3) {
        return 2;
    }
    const std::wstring record = arguments[1];
    const std::wstring partial = record + L".part";
    const std::wstring target = arguments[2];
    LocalFree(arguments);

    const HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    const DWORD size = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    DWORD written = 0;
    const bool ok = WriteFile(file, target.data(), size, &written, nullptr) && written == size;
    CloseHandle(file);
    return ok && MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
