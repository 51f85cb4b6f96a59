// The shell's "open" hands the full path, or the address, to the application
// registered for it: here a stand-in (shell_open_recorder) that writes down
// what it was given. What the program itself passes to ShellExecuteW is taken
// by a stand-in for the shell (shell_execute_stand_in.h), since Wine would
// complete a relative path or a '/' on its way to the application.

#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/win32_shell_open.h"
#include "shell_execute_stand_in.h"

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kProgId[] = L"PermitTest.Recorder";
constexpr wchar_t kScheme[] = L"permit-test";

std::wstring Quoted(const fs::path &path) {
    return L"\"" + path.native() + L"\"";
}

bool SetDefault(HKEY root, const std::wstring &key, const std::wstring &value,
                const wchar_t *name = nullptr) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const LONG status =
        RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

// The default value of a key, or nothing when the key or the value is missing.
std::optional<std::wstring> DefaultOf(HKEY root, const std::wstring &key) {
    wchar_t value[512] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(value);
}

fs::path ThisFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

class ShellOpen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)));
        std::random_device device;
        folder_ =
            fs::temp_directory_path() /
            (u8"Рабочая папка " +
             std::u8string(reinterpret_cast<const char8_t *>(std::to_string(device()).c_str())));
        fs::create_directories(folder_ / u8"Наряды");
        previousFolder_ = fs::current_path();
        fs::current_path(folder_);
        record_ = folder_ / "record.bin";

        // The stand-in opens .rtf files and addresses of a scheme of its own.
        const std::wstring command =
            Quoted(ThisFolder() / PERMIT_SHELL_OPEN_RECORDER) + L" " + Quoted(record_) + L" \"%1\"";
        // A window of this program stands for the program's main window.
        owner_ = CreateWindowExW(0, L"STATIC", L"Корвел", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
        previousRtf_ = DefaultOf(HKEY_CLASSES_ROOT, L".rtf");
        ASSERT_TRUE(SetDefault(HKEY_CLASSES_ROOT, L".rtf", kProgId));
        ASSERT_TRUE(SetDefault(HKEY_CLASSES_ROOT, std::wstring(kProgId) + L"\\shell\\open\\command",
                               command));
        ASSERT_TRUE(SetDefault(HKEY_CLASSES_ROOT, kScheme, L"URL:Permit test"));
        ASSERT_TRUE(SetDefault(HKEY_CLASSES_ROOT, kScheme, L"", L"URL Protocol"));
        ASSERT_TRUE(SetDefault(HKEY_CLASSES_ROOT, std::wstring(kScheme) + L"\\shell\\open\\command",
                               command));
    }

    void TearDown() override {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kScheme);
        if (previousRtf_) {
            SetDefault(HKEY_CLASSES_ROOT, L".rtf", *previousRtf_);
        } else {
            RegDeleteTreeW(HKEY_CLASSES_ROOT, L".rtf");
        }
        if (owner_ != nullptr) {
            DestroyWindow(owner_);
        }
        std::error_code error;
        fs::current_path(previousFolder_, error);
        fs::remove_all(folder_, error);
        CoUninitialize();
    }

    // What the stand-in was given, once it has written it down.
    std::wstring Recorded() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(record_) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::string bytes;
        {
            std::ifstream in(record_, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::wstring recorded(bytes.size() / sizeof(wchar_t), L'\0');
        std::copy(bytes.begin(), bytes.begin() + recorded.size() * sizeof(wchar_t),
                  reinterpret_cast<char *>(recorded.data()));
        fs::remove(record_);
        return recorded;
    }

    fs::path folder_;
    fs::path previousFolder_;
    fs::path record_;
    HWND owner_ = nullptr;
    std::optional<std::wstring> previousRtf_;
};

// The permit's name with the Latin a, o and c.
const fs::path kPermit = fs::path(u8"Наряды") / u8"Н\u0061ряд-д\u006Fпу\u0063к.rtf";

TEST_F(ShellOpen, FilesReachTheShellAsFullPaths) {
    const struct {
        const char *name;
        fs::path given;
        fs::path opened;  // under the folder of the test
    } cases[] = {
        {"the permit, relative", kPermit, kPermit},
        {"the permit, full, with '/'",
         fs::path(folder_.generic_u8string() + u8"/Наряды/") / kPermit.filename(), kPermit},
        {"outside both code pages", fs::path(u8"Наряды") / u8"План ✓ 中 €.rtf",
         fs::path(u8"Наряды") / u8"План ✓ 中 €.rtf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder_ / c.opened, std::ios::binary) << "{\\rtf1 }";
        ASSERT_TRUE(platform::Win32ShellOpenFile(c.given, owner_));
        EXPECT_EQ(Recorded(), (folder_ / c.opened).native());
    }
}

// The document's application comes up restored, over the program's window.
TEST_F(ShellOpen, ShellExecuteIsGivenTheFullPathWithBackslashes) {
    const fs::path full = folder_ / kPermit;
    const struct {
        const char *name;
        fs::path given;
    } cases[] = {
        {"relative", kPermit},
        {"relative, with '/'", fs::path(kPermit.generic_u8string())},
        {"full, with '/'", fs::path(full.generic_u8string())},
        {"full", full},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::ShellExecuteStandIn shell;
        ASSERT_TRUE(shell.Installed());
        EXPECT_TRUE(platform::Win32ShellOpenFile(c.given, owner_));
        ASSERT_EQ(shell.calls.size(), 1u);
        EXPECT_EQ(shell.calls[0].owner, owner_);
        EXPECT_EQ(shell.calls[0].verb, L"open");
        EXPECT_EQ(shell.calls[0].file, full.native());
        EXPECT_EQ(shell.calls[0].parameters, std::nullopt);
        EXPECT_EQ(shell.calls[0].directory, std::nullopt);
        EXPECT_EQ(shell.calls[0].show, SW_RESTORE);
    }
}

// The browser's window is shown as it is (SW_SHOW).
TEST_F(ShellOpen, ShellExecuteIsGivenTheAddressAsItIs) {
    const std::wstring address = L"https://example.org/feedback/?lang=ru&page=2";
    test::ShellExecuteStandIn shell;
    ASSERT_TRUE(shell.Installed());
    EXPECT_TRUE(platform::Win32ShellOpenAddress(address, owner_));
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].owner, owner_);
    EXPECT_EQ(shell.calls[0].verb, L"open");
    EXPECT_EQ(shell.calls[0].file, address);
    EXPECT_EQ(shell.calls[0].parameters, std::nullopt);
    EXPECT_EQ(shell.calls[0].directory, std::nullopt);
    EXPECT_EQ(shell.calls[0].show, SW_SHOW);
}

TEST_F(ShellOpen, AddressesReachTheShellAsGiven) {
    const std::wstring address = std::wstring(kScheme) + L"://example.org/feedback/?lang=ru&page=2";
    ASSERT_TRUE(platform::Win32ShellOpenAddress(address, owner_));
    EXPECT_EQ(Recorded(), address);
}

}  // namespace
