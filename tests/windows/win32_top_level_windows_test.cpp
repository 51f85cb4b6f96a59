// The window walk on real top-level windows, and the open-document check of
// a permit run on what it reports.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/generator/permit_generator.h"
#include "core/text/cp1251.h"
#include "platform/win32_top_level_windows.h"
#include "sample_permit.h"

namespace {

using data::TopLevelWindow;
using sample::Cp;

// Registered once per suite by WindowWalk::SetUpTestSuite; every Window and the windows of the
// code-page test are created with this class, so none can exist before registration or after
// TearDownTestSuite.
constexpr wchar_t kClassName[] = L"PermitWindowWalkTest";

// A top-level window of this process, destroyed at the end.
class Window {
  public:
    // The caption is given as Windows-1251 bytes.
    Window(const std::string &caption, bool shown, HWND owner = nullptr) {
        // Windows-1251 bytes are widened to UTF-16 so that CreateWindowExW receives the real
        // Cyrillic letters, not bytes read through the current code page.
        const std::u16string utf16 = text::Cp1251ToUtf16(caption);
        // Copies element by element, relying on wchar_t being 16 bits on Windows.
        const std::wstring wide(utf16.begin(), utf16.end());
        handle_ = CreateWindowExW(0, kClassName, wide.c_str(), WS_OVERLAPPEDWINDOW, 10, 10, 300,
                                  200, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (shown) {
            // SW_SHOWNOACTIVATE makes the window visible without taking the focus.
            ShowWindow(handle_, SW_SHOWNOACTIVATE);
        }
    }
    // The window is destroyed with the object, so each test leaves no window behind for the next
    // walk.
    ~Window() { DestroyWindow(handle_); }
    // Copying is deleted because two copies would both destroy the same handle.
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    HWND handle() const { return handle_; }

    // Puts the window (with the windows it owns) at the top of the Z order.
    void Raise() const {
        // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the Z
        // order changes.
        SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

  private:
    HWND handle_;
};

class WindowWalk : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        ASSERT_NE(RegisterClassW(&windowClass), 0);
    }
    // Runs after every test of the suite, when all windows of the class are already destroyed.
    static void TearDownTestSuite() { UnregisterClassW(kClassName, GetModuleHandleW(nullptr)); }
};

// The windows of the walk whose captions are among these, in walk order.
std::vector<TopLevelWindow> Only(const std::vector<TopLevelWindow> &walk,
                                 const std::vector<std::string> &captions) {
    // Other programs' windows also appear in the walk, so only the test's own captions are kept,
    // and their relative order is the Z order.
    std::vector<TopLevelWindow> ours;
    std::copy_if(walk.begin(), walk.end(), std::back_inserter(ours), [&](const TopLevelWindow &w) {
        return std::find(captions.begin(), captions.end(), w.caption) != captions.end();
    });
    return ours;
}

struct Expected {
    std::string caption;
    bool visible;
    bool owned;
};

void ExpectWalk(const std::vector<TopLevelWindow> &ours, const std::vector<Expected> &expected) {
    // ASSERT rather than EXPECT, so the loop below never indexes past the end of ours.
    ASSERT_EQ(ours.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The caption is converted to UTF-8 so that a failure message shows readable text.
        SCOPED_TRACE(text::Cp1251ToUtf8(expected[i].caption));
        EXPECT_EQ(ours[i].caption, expected[i].caption);
        EXPECT_EQ(ours[i].visible, expected[i].visible);
        EXPECT_EQ(ours[i].owned, expected[i].owned);
    }
}

// The permit run on the walk's list: the caption of the message that stops
// it, or nothing when it gets past the check.
std::string StoppingCaption(const std::vector<TopLevelWindow> &walk) {
    // A complete sample permit, so the open-document check is the only thing that can stop the
    // run.
    generator::RunInput input = sample::FullPermit();
    for (const TopLevelWindow &window : walk) {
        input.Windows.push_back({window.caption, window.visible, window.owned});
    }
    std::string message;
    bool written = false;
    generator::RunCallbacks callbacks;
    callbacks.ShowMessage = [&](std::string_view, std::string_view text) { message = text; };
    callbacks.WriteFile = [&](const std::filesystem::path &, std::string_view) {
        written = true;
        return io::Status();
    };
    generator::PermitGenerator generator;
    const generator::RunResult result = generator.Run(input, callbacks);
    // Any outcome other than DocumentOpen counts as no stop, and then no message may have been
    // shown.
    if (result.Outcome != generator::RunOutcome::DocumentOpen) {
        EXPECT_TRUE(message.empty());
        return {};
    }
    // A stopped run must not have written the document.
    EXPECT_FALSE(written);
    const std::string start = Cp("Закройте окно \"");
    EXPECT_TRUE(message.starts_with(start) && message.ends_with("\"")) << message;
    // Strips the prefix and the closing quote; for a message of start + "X" + "\"", this returns
    // "X".
    return message.substr(start.size(), message.size() - start.size() - 1);
}

// The document's name with the Latin a, o and c, as the word processor shows it.
const std::string kDocument = Cp("Нaряд-дoпуcк.rtf - LibreOffice Writer");
const std::string kHidden = Cp("Нaряд-дoпуcк.rtf - скрытое");
const std::string kOwner = Cp("Владелец");
const std::string kOwned = Cp("Нaряд-дoпуcк.rtf - диалог");
// The same title with the Cyrillic а, о and с.
const std::string kCyrillic = Cp("Наряд-допуск.rtf - LibreOffice Writer");

TEST_F(WindowWalk, ReportsCaptionsVisibilityAndOwnerInZOrder) {
    ASSERT_EQ(kDocument.substr(0, 12), "\xCD\x61\xF0\xFF\xE4\x2D\xE4\x6F\xEF\xF3\x63\xEA");
    const Window document(kDocument, true);
    const Window hidden(kHidden, false);
    const Window owner(kOwner, true);
    const Window owned(kOwned, true, owner.handle());
    const Window cyrillic(kCyrillic, true);
    const std::vector<std::string> captions = {kDocument, kHidden, kOwner, kOwned, kCyrillic};

    // Raising in this order leaves cyrillic on top, then owner with its owned window still above
    // it, then hidden, then document at the bottom.
    document.Raise();
    hidden.Raise();
    owner.Raise();
    cyrillic.Raise();
    const std::vector<TopLevelWindow> walk = platform::Win32TopLevelWindows();
    ExpectWalk(Only(walk, captions), {{kCyrillic, true, false},
                                      {kOwned, true, true},
                                      {kOwner, true, false},
                                      {kHidden, false, false},
                                      {kDocument, true, false}});
    // The Cyrillic title does not match the document's name, the hidden window is not visible and
    // the owned one is owned, so only the document window can be named.
    EXPECT_EQ(StoppingCaption(walk), kDocument);

    // Raising the document puts it above all the others; it must still be the one reported.
    document.Raise();
    const std::vector<TopLevelWindow> raised = platform::Win32TopLevelWindows();
    ExpectWalk(Only(raised, captions), {{kDocument, true, false},
                                        {kCyrillic, true, false},
                                        {kOwned, true, true},
                                        {kOwner, true, false},
                                        {kHidden, false, false}});
    EXPECT_EQ(StoppingCaption(raised), kDocument);
}

TEST_F(WindowWalk, NoStopWithoutAVisibleUnownedDocumentWindow) {
    const Window hidden(kHidden, false);
    const Window owner(kOwner, true);
    const Window owned(kOwned, true, owner.handle());
    const Window cyrillic(kCyrillic, true);
    // This caption stops before "к.rtf", so it does not contain the whole document name.
    const Window shortCaption(Cp("Нaряд-дoпуc"), true);
    EXPECT_EQ(StoppingCaption(platform::Win32TopLevelWindows()), "");
}

TEST_F(WindowWalk, OfTwoDocumentWindowsTheLowerOneIsNamed) {
    const Window lower(kDocument, true);
    const Window upper(Cp("Нaряд-дoпуcк.rtf [только чтение] - LibreOffice Writer"), true);
    lower.Raise();
    upper.Raise();
    // upper is raised last and so comes first in the walk, yet the expected name is the lower
    // window's caption.
    EXPECT_EQ(StoppingCaption(platform::Win32TopLevelWindows()), kDocument);
}

TEST_F(WindowWalk, CaptionsAreWindows1251WhateverTheCodePage) {
    const struct {
        std::wstring title;
        std::string caption;
    } cases[] = {
        {L"\u041d\u0430\u0440\u044f\u0434\u044b \u2116 5", Cp("Наряды № 5")},
        {L"Caf\u00e9 \u2713 \u4e2d", "Caf? ? ?"},
        {std::wstring(200, L'\u0416'), std::string(127, '\xC6')},
    };
    // The second case expects characters with no Windows-1251 form to come back as '?', and the
    // third expects a 200-character title to come back cut to 127 bytes.
    for (const auto &c : cases) {
        const HWND window =
            CreateWindowExW(0, kClassName, c.title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        const std::vector<TopLevelWindow> walk = platform::Win32TopLevelWindows();
        // The window is destroyed before any check, so a failing ASSERT below cannot leave it
        // open.
        DestroyWindow(window);
        ASSERT_FALSE(walk.empty());
        // The window was just raised to the top, so it must come first in the walk.
        EXPECT_EQ(walk.front().caption, c.caption) << text::Cp1251ToUtf8(walk.front().caption);
        EXPECT_TRUE(walk.front().visible);
    }
}

}  // namespace
