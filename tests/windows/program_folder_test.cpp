// The program as its users get it: permit.exe started from a copy of the
// Windows folder (PERMIT_WINDOWS_FOLDER) or from the folder that the zip
// unpacked into (PERMIT_UNPACKED_FOLDER), in that folder, and used from
// outside as a user would: the mouse on the launch button, the keyboard in the
// message boxes (Ctrl+C copies a box's caption, text and buttons, Enter
// presses its default button), the title bar's close command. The shell opens
// the permit in the word processor of the Wine prefix.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/format/database.h"
#include "core/text/cp1251.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr wchar_t kMainCaption[] = L"Корвел";
// The permit's name with the Latin a, o and c.
const fs::path kPermit = fs::path(u8"Наряды") / u8"Н\u0061ряд-д\u006Fпу\u0063к.rtf";

std::string Bytes(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string W(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

bool WaitFor(const std::function<bool()> &done, std::chrono::milliseconds timeout = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::wstring CaptionOf(HWND window) {
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    return caption;
}

// The shown top-level windows of the desktop, topmost first.
std::vector<HWND> ShownWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) {
            if (IsWindowVisible(window)) {
                reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

void Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

void Press(WORD key) {
    Key(key, false);
    Key(key, true);
}

bool MakeForeground(HWND window) {
    return WaitFor(
        [window] {
            if (GetForegroundWindow() == window) {
                return true;
            }
            SetForegroundWindow(window);
            return false;
        },
        10s);
}

// A message box as Ctrl+C copies it.
struct Message {
    std::wstring caption;
    std::wstring text;
    std::wstring buttons;
};

// Splits "---\n<caption>\n---\n<text>\n---\n<buttons>\n---\n".
std::optional<Message> ParseCopied(std::wstring copied) {
    for (std::size_t at; (at = copied.find(L"\r\n")) != std::wstring::npos;) {
        copied.erase(at, 1);
    }
    const std::wstring separator = L"---------------------------\n";
    std::vector<std::wstring> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = copied.find(separator, from);
        if (at == std::wstring::npos) {
            break;
        }
        if (at > from) {
            parts.push_back(copied.substr(from, at - from - 1));  // without its line end
        }
        from = at + separator.size();
    }
    if (parts.size() != 3) {
        return std::nullopt;
    }
    return Message{parts[0], parts[1], parts[2]};
}

std::optional<std::wstring> ClipboardText() {
    if (!OpenClipboard(nullptr)) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// A program of the folder started with that folder as its current one.
class Program {
  public:
    explicit Program(const fs::path &folder, const fs::path &name = L"permit.exe") {
        std::wstring command = L"\"" + (folder / name).native() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  folder.c_str(), &startup, &process_) != FALSE;
    }
    ~Program() {
        if (started_) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(process_.hProcess, 99);
            }
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    bool Started() const { return started_; }

    // The main window once it is shown, or null.
    HWND MainWindow() const {
        HWND found = nullptr;
        WaitFor([&] {
            for (HWND window : ShownWindows()) {
                if (ProcessOf(window) == process_.dwProcessId &&
                    GetWindow(window, GW_OWNER) == nullptr && CaptionOf(window) == kMainCaption) {
                    found = window;
                }
            }
            return found != nullptr;
        });
        return found;
    }

    // A shown window of the program that is owned by another one: a message
    // box. Null when none comes up within the time.
    HWND WaitForMessageBox(std::chrono::milliseconds timeout = 60s) const {
        HWND found = nullptr;
        WaitFor(
            [&] {
                for (HWND window : ShownWindows()) {
                    if (ProcessOf(window) == process_.dwProcessId &&
                        GetWindow(window, GW_OWNER) != nullptr) {
                        found = window;
                    }
                }
                return found != nullptr;
            },
            timeout);
        return found;
    }

    // Copies the box with Ctrl+C, as a user may, and reads the clipboard.
    std::optional<Message> Read(HWND box) const {
        if (!MakeForeground(box)) {
            return std::nullopt;
        }
        const DWORD before = GetClipboardSequenceNumber();
        Key(VK_CONTROL, false);
        Press('C');
        Key(VK_CONTROL, true);
        if (!WaitFor([before] { return GetClipboardSequenceNumber() != before; }, 10s)) {
            return std::nullopt;
        }
        std::optional<std::wstring> copied;
        WaitFor([&] { return (copied = ClipboardText()).has_value(); }, 10s);
        return copied ? ParseCopied(*copied) : std::nullopt;
    }

    // Reads the message box that comes up and answers it with the keys.
    std::optional<Message> Answer(std::initializer_list<WORD> keys) const {
        HWND box = WaitForMessageBox();
        if (box == nullptr) {
            return std::nullopt;
        }
        std::optional<Message> message = Read(box);
        MakeForeground(box);
        for (WORD key : keys) {
            Press(key);
        }
        if (!WaitFor([box] { return !IsWindow(box) || !IsWindowVisible(box); }, 10s)) {
            return std::nullopt;
        }
        // Until what the answer started is done.
        WaitForInputIdle(process_.hProcess, 10000);
        return message;
    }

    // Clicks the main window at a point of its client area, which must show
    // the program there (not a window over it), at a user's pace: the window
    // comes to the front, the pointer moves there, the button goes down and up.
    bool Click(HWND window, POINT point) const {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (!MakeForeground(window)) {
            return false;
        }
        ClientToScreen(window, &point);
        if (GetAncestor(WindowFromPoint(point), GA_ROOT) != window) {
            return false;
        }
        std::this_thread::sleep_for(300ms);
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        const DWORD steps[] = {MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, MOUSEEVENTF_LEFTDOWN,
                               MOUSEEVENTF_LEFTUP};
        for (DWORD flags : steps) {
            input.mi.dwFlags = flags;
            SendInput(1, &input, sizeof input);
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    // "З А П О Л Н И Т Ь    Н А Р Я Д": the long button along the bottom of
    // the permit's side of the window.
    bool ClickLaunchButton(HWND window) const {
        RECT client{};
        GetClientRect(window, &client);
        return Click(window, {client.right / 3, client.bottom - 22});
    }

    // The title bar's close command.
    void Close(HWND window) const { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

    // The exit code once the program has ended, or nothing.
    std::optional<DWORD> ExitCode(std::chrono::milliseconds timeout = 60s) const {
        if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) !=
            WAIT_OBJECT_0) {
            return std::nullopt;
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

    // Closes the main window: the program ends on its own, asking nothing.
    void ExpectCleanClose(HWND window) const {
        Close(window);
        EXPECT_EQ(WaitForMessageBox(3s), nullptr) << "a message at the close";
        EXPECT_EQ(ExitCode(), 0u);
    }

  private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

fs::path TheFolder() {
    const wchar_t *folder = _wgetenv(L"PERMIT_WINDOWS_FOLDER");
    return folder != nullptr ? fs::path(folder) : fs::path();
}

// Writes the persons, objects and state files into folder\base; with
// viewState, a folder of the persons is expanded and a person selected.
void WriteDatabases(const fs::path &folder, bool viewState) {
    data::Databases db;
    db.VT.Clear();
    data::Node &shop = db.VT.Add();
    shop.Person().FolderName = W("Участок №3");
    data::Node &person = db.VT.Add(&shop);
    person.Person() = {W("Смирнов А.В."), W("электромонтёр"), "", "", "", "", "", "", "III", "", 4};
    shop.SetExpanded(viewState);
    person.SetSelected(viewState);
    db.VT1.Clear();
    db.VT1.Add().Object() = {W("РП-6"), W("&Ввод 6 кВ@Отключить В-1"), "", "", "", 7};
    data::NewStateTree(db.VT4);
    data::TStateRecord &state = *data::StateRecordOf(db.VT4);
    state.Organisation = W("АО \"Горсеть\"");
    state.Subdivision = W("Район 2");
    state.ManagerList = W("Не назначается\r\n");
    state.AdmitterList = W("Оперативному персоналу\r\n");
    state.ProducerList = state.ObserverList = state.IssuerList = "\r\n";
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    for (auto file :
         {data::DatabaseFile::Persons, data::DatabaseFile::Objects, data::DatabaseFile::State}) {
        EXPECT_TRUE(data::SaveDatabaseFile(db, file).Ok());
    }
    fs::current_path(previous);
}

const data::DatabaseFile kAllFiles[] = {data::DatabaseFile::Persons, data::DatabaseFile::Objects,
                                        data::DatabaseFile::State};

// The database file's place in a working folder ("base\ol.bdl", ...).
fs::path InBase(data::DatabaseFile file) {
    return fs::path(L"base") / data::PathOf(file).filename();
}

// Every file the folder must hold, and nothing more in translations\ than
// the one translation the program loads.
void ExpectWhatTheProgramNeeds(const fs::path &folder) {
    for (const fs::path &name : {fs::path(L"permit.exe"), fs::path(L"qt.conf"),
                                 fs::path(L"plugins/platforms/qwindows.dll"),
                                 fs::path(L"plugins/styles/qwindowsvistastyle.dll"),
                                 fs::path(L"translations/qtbase_ru.qm")}) {
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name.string();
    }
    if (fs::is_directory(folder / L"translations")) {
        for (const auto &entry : fs::directory_iterator(folder / L"translations")) {
            EXPECT_EQ(entry.path().filename(), fs::path(L"qtbase_ru.qm"));
        }
    }
    for (const fs::path &name : {fs::path(L"base"), fs::path(L"Наряды")}) {
        EXPECT_TRUE(fs::is_directory(folder / name) && fs::is_empty(folder / name))
            << name.string() << " is no empty folder";
    }
}

class ProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path folder = TheFolder();
        if (folder.empty()) {
            GTEST_SKIP() << "PERMIT_WINDOWS_FOLDER names no folder";
        }
        ASSERT_TRUE(fs::exists(folder / L"permit.exe")) << folder.string();
        copy_ = fs::temp_directory_path() / (L"Корвел " + Unique());
        fs::copy(folder, copy_, fs::copy_options::recursive);
        MakeExpected();
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(copy_, error);
        fs::remove_all(expected_, error);
    }

    static std::wstring Unique() {
        std::random_device device;
        return std::to_wstring(device());
    }
    void MakeExpected() {
        expected_ = fs::temp_directory_path() / (L"expected " + Unique());
        fs::create_directories(expected_ / L"base");
    }

    // The program started from the copy, once its window is shown.
    HWND Start(Program &program) {
        EXPECT_TRUE(program.Started());
        HWND window = program.MainWindow();
        EXPECT_NE(window, nullptr) << "no main window";
        return window;
    }

    // The copy's databases are those of the expected folder, byte for byte.
    void ExpectTheExpectedDatabases() const {
        for (data::DatabaseFile file : kAllFiles) {
            SCOPED_TRACE(InBase(file).string());
            ASSERT_TRUE(fs::is_regular_file(copy_ / InBase(file)));
            ASSERT_TRUE(fs::is_regular_file(expected_ / InBase(file)));
            EXPECT_EQ(Bytes(copy_ / InBase(file)), Bytes(expected_ / InBase(file)));
        }
    }

    // Generates the permit with the launch button, answering the question
    // about the incomplete entries with «Да», and waits for the word
    // processor's window that shows it, open where the user sees it. Null
    // when there is none.
    HWND WriteAndOpenThePermit(const Program &program, HWND window) const {
        // The question lists the problems, «Да» goes on. «Отмена» is the
        // default: Tab goes to «Да».
        EXPECT_TRUE(program.ClickLaunchButton(window));
        const std::optional<Message> question = program.Answer({VK_TAB, VK_SPACE});
        EXPECT_TRUE(question);
        if (!question) {
            return nullptr;
        }
        EXPECT_EQ(question->caption, L"Предупреждение!");
        EXPECT_EQ(question->text.rfind(L"Обнаружены следующие ошибки:\n", 0), 0u) << question->text;
        EXPECT_NE(question->buttons.find(L"&Да"), std::wstring::npos);
        EXPECT_NE(question->buttons.find(L"Отмена"), std::wstring::npos);

        const fs::path permit = copy_ / kPermit;
        EXPECT_TRUE(WaitFor([&] { return fs::exists(permit); }));
        const std::string document = Bytes(permit);
        EXPECT_EQ(document.rfind("{\\rtf1", 0), 0u);
        EXPECT_NE(document.find("\\ansicpg1251"), std::string::npos);
        EXPECT_NE(document.find(W("Горсеть")), std::string::npos);  // Windows-1251 bytes

        // The shell opened it in the word processor, whose caption names it.
        HWND office = nullptr;
        const std::wstring name = kPermit.filename().native();
        EXPECT_TRUE(WaitFor([&] {
            for (HWND shown : ShownWindows()) {
                if (CaptionOf(shown).rfind(name, 0) == 0) {
                    office = shown;
                }
            }
            return office != nullptr;
        })) << "no window of the opened permit";
        // Restored, where the user sees it, not minimised.
        EXPECT_TRUE(office == nullptr || !IsIconic(office));
        return office;
    }

    fs::path copy_;  // the folder the program is started from
    fs::path expected_;
};

// The zip as a user unpacks it, in a folder with Cyrillic and spaces in its
// path: the program runs where it lies.
class UnpackedZip : public ProgramFolder {
  protected:
    void SetUp() override {
        const wchar_t *folder = _wgetenv(L"PERMIT_UNPACKED_FOLDER");
        if (folder == nullptr) {
            GTEST_SKIP() << "PERMIT_UNPACKED_FOLDER names no folder";
        }
        copy_ = folder;
        MakeExpected();
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(expected_, error);
    }
};

TEST_F(ProgramFolder, HoldsWhatTheProgramNeeds) {
    ExpectWhatTheProgramNeeds(copy_);
}

TEST_F(ProgramFolder, QtFindsItsPluginsAndRussianTranslationsBesideTheProgram) {
    const wchar_t *probe = _wgetenv(L"PERMIT_FOLDER_PROBE");
    ASSERT_NE(probe, nullptr);
    fs::copy_file(probe, copy_ / L"probe.exe");
    Program run(copy_, L"probe.exe");
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.ExitCode(), 0u) << "the probe's output above names what it did not find";
}

TEST_F(ProgramFolder, AFirstStartInTheEmptyFolderSavesNewDatabasesAtClose) {
    Program program(copy_);
    HWND window = Start(program);
    ASSERT_NE(window, nullptr);
    program.ExpectCleanClose(window);
    data::Databases db;
    fs::current_path(copy_);
    for (data::DatabaseFile file : kAllFiles) {
        EXPECT_TRUE(data::LoadDatabaseFile(db, file).Ok()) << data::PathOf(file).string();
    }
    fs::current_path(fs::temp_directory_path());
    EXPECT_NE(data::StateRecordOf(db.VT4), nullptr);
    EXPECT_TRUE(fs::is_regular_file(copy_ / L"config.cfg"));
}

TEST_F(ProgramFolder, WithoutABaseFolderTheUserIsToldAndNothingIsCreated) {
    fs::remove(copy_ / L"base");
    Program program(copy_);
    ASSERT_TRUE(program.Started());
    const std::optional<Message> atStart = program.Answer({VK_RETURN});
    ASSERT_TRUE(atStart);
    EXPECT_NE(atStart->text.find(L"нет папки base"), std::wstring::npos) << atStart->text;
    HWND window = program.MainWindow();
    ASSERT_NE(window, nullptr);
    program.Close(window);
    // «Нет» is the default: it keeps the program open. Tab goes to «Да».
    const std::optional<Message> atClose = program.Answer({VK_TAB, VK_SPACE});
    ASSERT_TRUE(atClose);
    EXPECT_NE(atClose->text.find(L"не сохранены"), std::wstring::npos) << atClose->text;
    EXPECT_NE(atClose->text.find(L"Закрыть программу без сохранения?"), std::wstring::npos);
    EXPECT_EQ(atClose->buttons.rfind(L"&Да   &Нет", 0), 0u) << atClose->buttons;
    EXPECT_EQ(program.ExitCode(), 0u);
    EXPECT_FALSE(fs::exists(copy_ / L"base"));
    EXPECT_TRUE(fs::is_regular_file(copy_ / L"config.cfg"));
}

// Loaded and saved at close byte for byte; what the trees showed expanded or
// selected is saved collapsed and deselected.
TEST_F(ProgramFolder, ClosingSavesTheDatabasesAsTheyWereLoaded) {
    for (bool viewState : {false, true}) {
        SCOPED_TRACE(viewState ? "expanded and selected" : "as saved at a close");
        WriteDatabases(copy_, viewState);
        WriteDatabases(expected_, false);
        const fs::path persons = InBase(data::DatabaseFile::Persons);
        ASSERT_EQ(Bytes(copy_ / persons) == Bytes(expected_ / persons), !viewState);
        Program program(copy_);
        HWND window = Start(program);
        ASSERT_NE(window, nullptr);
        program.ExpectCleanClose(window);
        ExpectTheExpectedDatabases();
    }
}

TEST_F(ProgramFolder, APermitIsWrittenOpenedAndItsOpenWindowStopsTheNextRun) {
    WriteDatabases(copy_, false);
    WriteDatabases(expected_, false);
    Program program(copy_);
    HWND window = Start(program);
    ASSERT_NE(window, nullptr);

    // The entries are incomplete: the run asks before it writes.
    HWND office = WriteAndOpenThePermit(program, window);
    ASSERT_NE(office, nullptr);
    const fs::path permit = copy_ / kPermit;
    const std::string document = Bytes(permit);
    const std::wstring officeCaption = CaptionOf(office);
    const auto written = fs::last_write_time(permit);

    // A second run stops at the open window and writes nothing.
    ASSERT_TRUE(program.ClickLaunchButton(window));
    const std::optional<Message> stop = program.Answer({VK_RETURN});
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->caption, L"Внимание!");
    EXPECT_EQ(stop->text, L"Закройте окно \"" + officeCaption + L"\"");
    EXPECT_EQ(fs::last_write_time(permit), written);
    EXPECT_EQ(Bytes(permit), document);

    PostMessageW(office, WM_SYSCOMMAND, SC_CLOSE, 0);
    program.ExpectCleanClose(window);
    ExpectTheExpectedDatabases();
}

}  // namespace

TEST_F(UnpackedZip, HoldsTheFolderAndTheProgramRunsWhereItLies) {
    const std::wstring path = copy_.native();
    EXPECT_NE(path.find(L' '), std::wstring::npos) << copy_.string();
    EXPECT_NE(
        path.find_first_of(L"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"),
        std::wstring::npos);
    ASSERT_TRUE(fs::is_regular_file(copy_ / L"permit.exe")) << copy_.string();
    ExpectWhatTheProgramNeeds(copy_);

    WriteDatabases(copy_, false);
    WriteDatabases(expected_, false);
    Program program(copy_);
    HWND window = Start(program);
    ASSERT_NE(window, nullptr);
    HWND office = WriteAndOpenThePermit(program, window);
    ASSERT_NE(office, nullptr);
    PostMessageW(office, WM_SYSCOMMAND, SC_CLOSE, 0);
    program.ExpectCleanClose(window);
    ExpectTheExpectedDatabases();
    EXPECT_TRUE(fs::is_regular_file(copy_ / L"config.cfg"));
}
