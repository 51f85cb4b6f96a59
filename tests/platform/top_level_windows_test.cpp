// The window list on a real X server (run_on_xvfb.sh starts one for this
// test, with or without a window manager). The windows under test belong to
// another X client, as a word processor's would.

#include <xcb/xcb.h>

#include <QDialog>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/text/cp1251.h"
#include "platform/top_level_windows.h"

using data::TopLevelWindow;

namespace {

// Values of the WM_STATE property as ICCCM defines them; clientsInsideFrames writes them and
// minimizedWindowsCountAsShown waits for kIconicState.
constexpr std::uint32_t kWithdrawnState = 0;
constexpr std::uint32_t kNormalState = 1;
constexpr std::uint32_t kIconicState = 3;

// An X client of its own; its windows go when it disconnects.
class OtherClient {
  public:
    // xcb_connect with null arguments uses DISPLAY; screen_ is the first screen's data from the
    // setup. This connection is separate from Qt's, so its windows belong to another client.
    OtherClient() : connection_(xcb_connect(nullptr, nullptr)) {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    }
    ~OtherClient() { xcb_disconnect(connection_); }
    OtherClient(const OtherClient &) = delete;
    OtherClient &operator=(const OtherClient &) = delete;

    xcb_window_t root() const { return screen_->root; }

    // only_if_exists is 0, so the atom is created when missing; XCB_ATOM_NONE is returned when
    // there is no reply. The reply is released with std::free, as xcb requires.
    xcb_atom_t Atom(const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    // A 200 x 100 window at 10,10 with no border, a child of the root unless a parent is given;
    // only override-redirect is set, and the window stays unmapped until Map.
    xcb_window_t Create(xcb_window_t parent = XCB_WINDOW_NONE, bool overrideRedirect = false) {
        const xcb_window_t window = xcb_generate_id(connection_);
        const std::uint32_t values[] = {overrideRedirect ? 1u : 0u};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window,
                          parent == XCB_WINDOW_NONE ? root() : parent, 10, 10, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                          XCB_CW_OVERRIDE_REDIRECT, values);
        return window;
    }

    // Format 8, with the length in bytes taken from the QByteArray, so an embedded zero byte is
    // stored too; REPLACE drops any earlier value.
    void SetText(xcb_window_t window, const char *property, const char *type,
                 const QByteArray &value) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom(property), Atom(type),
                            8, static_cast<std::uint32_t>(value.size()), value.constData());
    }

    // Format 32; the count is the number of values, not bytes.
    void SetLongs(xcb_window_t window, const char *property, xcb_atom_t type,
                  const std::vector<std::uint32_t> &values) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom(property), type, 32,
                            static_cast<std::uint32_t>(values.size()), values.data());
    }

    // A window of the kind an application makes: titled, optionally mapped.
    xcb_window_t CreateTitled(const QByteArray &utf8Title, bool map = true) {
        const xcb_window_t window = Create();
        SetText(window, "_NET_WM_NAME", "UTF8_STRING", utf8Title);
        if (map) {
            Map(window);
        }
        return window;
    }

    void Map(xcb_window_t window) { xcb_map_window(connection_, window); }

    void Raise(xcb_window_t window) {
        const std::uint32_t values[] = {XCB_STACK_MODE_ABOVE};
        // Puts the window above its siblings in the stacking order.
        xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, values);
    }

    // Asks the window manager to minimize the window (ICCCM WM_CHANGE_STATE).
    void Iconify(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("WM_CHANGE_STATE");
        message.data.data32[0] = kIconicState;
        // WM_CHANGE_STATE goes to the root with the substructure masks, as ICCCM asks, so only a
        // window manager that selected them receives it; without one nothing happens.
        xcb_send_event(connection_, 0, root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    }

    // The first 32-bit value of a property, or -1 when it is not set.
    std::int64_t FirstLong(xcb_window_t window, const char *property) {
        // Asks for one 32-bit unit from offset 0, of any type.
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, Atom(property),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
                                   nullptr);
        std::int64_t value = -1;
        // A missing property comes back with format 0 and an 8-bit one with format 8; both give
        // -1, which no 32-bit value can equal in an int64.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
            value = *static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        }
        std::free(reply);
        return value;
    }

    // Returns once the server has handled every request sent so far.
    void Sync() {
        // The reply to GetInputFocus arrives only after every earlier request on this connection
        // is processed, so the windows exist before Qt's connection looks.
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

  private:
    xcb_connection_t *connection_;
    xcb_screen_t *screen_;
};

// The UTF-8 title that the tests give the permit's own document window.
const QByteArray kLatinTitle = QByteArrayLiteral("Нaряд-дoпуcк.rtf - LibreOffice Writer");
// The same title with Cyrillic letters where kLatinTitle has Latin ones.
const QByteArray kCyrillicTitle = QByteArrayLiteral("Наряд-допуск.rtf - LibreOffice Writer");

// TopLevelWindow captions are in code page 1251, so expected captions are converted the same way
// before comparing.
std::string Cp1251(const QByteArray &utf8) {
    return text::Utf8ToCp1251(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

using Windows = std::vector<TopLevelWindow>;

// The list is topmost first, so the index is also the stacking position; -1 when no caption
// matches, and the first match wins.
int IndexOf(const Windows &windows, const std::string &caption) {
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].caption == caption) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An absent caption counts as not shown.
bool IsShown(const Windows &windows, const std::string &caption) {
    const int i = IndexOf(windows, caption);
    return i >= 0 && windows[i].visible;
}

// True when the windows of these captions are all shown, topmost first in
// this order.
bool ShownInOrder(const Windows &windows, const std::vector<std::string> &captions) {
    int previous = -1;
    for (const std::string &caption : captions) {
        const int i = IndexOf(windows, caption);
        // previous starts at -1, so a missing caption (-1) fails, as does a wrong order. For
        // {"Second", "First"} with the list [Second, First], 0 > -1 and 1 > 0 pass; with [First,
        // Second], First at 0 is not above Second's 1, so the check fails. A caption given twice
        // fails too.
        if (i <= previous || !windows[i].visible) {
            return false;
        }
        previous = i;
    }
    return true;
}

// The list once the windows of these captions are shown in this order, or
// the last list seen when that does not happen in time. A window manager
// changes its client list and a window's state in several steps, so the
// tests look at one list that has reached the state they wait for.
Windows ListOnceShown(const std::vector<std::string> &captions) {
    Windows windows;
    // The result is ignored: WAIT_UNTIL_SHOWN checks the returned list again and prints it on
    // failure.
    [[maybe_unused]] const bool reached = QTest::qWaitFor(
        [&] {
            windows = platform::TopLevelWindows();
            return ShownInOrder(windows, captions);
        },
        10000);
    return windows;
}

// The list as text, for failure messages.
QByteArray Describe(const Windows &windows) {
    QByteArray text = "windows, topmost first:";
    for (const TopLevelWindow &window : windows) {
        // Captions go back to UTF-8 so the message is readable, followed by their flags.
        text += "\n  \"" + QByteArray::fromStdString(text::Cp1251ToUtf8(window.caption)) + "\"" +
                (window.visible ? " visible" : "") + (window.owned ? " owned" : "");
    }
    return text;
}

// Waits until the windows of these captions are shown in this order and sets
// `windows` to that list.
#define WAIT_UNTIL_SHOWN(windows, ...)                    \
    const Windows windows = ListOnceShown({__VA_ARGS__}); \
    QVERIFY2(ShownInOrder(windows, {__VA_ARGS__}), Describe(windows).constData())

}  // namespace

// Each test makes windows in an OtherClient and reads them through platform::TopLevelWindows on
// Qt's own connection; windowManager_, set once in initTestCase, picks the expectations that
// differ with a window manager.
class TopLevelWindowsTest : public QObject {
    Q_OBJECT

    bool windowManager_ = false;

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        OtherClient x;
        // A window manager that follows EWMH sets _NET_SUPPORTING_WM_CHECK on the root; FirstLong
        // gives -1 when no one has.
        windowManager_ = x.FirstLong(x.root(), "_NET_SUPPORTING_WM_CHECK") >= 0;
        // The run must match the PERMIT_TEST_WM setting, so a test started in the wrong setup
        // fails instead of quietly checking the other case.
        QCOMPARE(windowManager_, !qEnvironmentVariableIsEmpty("PERMIT_TEST_WM"));
    }

    // Any Qt warning matching "XCB error" during a test fails it, so X errors caused by the
    // lister's requests do not pass unnoticed.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("XCB error"))); }

    void captions_data() {
        QTest::addColumn<QByteArray>("netWmName");
        QTest::addColumn<QByteArray>("wmNameType");
        QTest::addColumn<QByteArray>("wmName");
        QTest::addColumn<QByteArray>("caption");

        QTest::newRow("Latin a, o, c") << kLatinTitle << QByteArray() << QByteArray()
                                       << QByteArray(
                                              "\xCD"
                                              "a\xF0\xFF\xE4-\xE4o\xEF\xF3"
                                              "c\xEA"
                                              ".rtf - LibreOffice Writer");
        QTest::newRow("Cyrillic а, о, с")
            << kCyrillicTitle << QByteArray() << QByteArray()
            << QByteArray("\xCD\xE0\xF0\xFF\xE4-\xE4\xEE\xEF\xF3\xF1\xEA.rtf - LibreOffice Writer");
        // With both set, _NET_WM_NAME wins.
        QTest::newRow("_NET_WM_NAME before WM_NAME")
            << QByteArray("New name") << QByteArray("STRING") << QByteArray("Old name")
            << QByteArray("New name");
        // WM_NAME of type STRING is read as Latin-1; in this row one byte comes out as '?' and the
        // other unchanged.
        QTest::newRow("WM_NAME in Latin-1")
            << QByteArray() << QByteArray("STRING") << QByteArray("Caf\xE9 \xA9 1998")
            << QByteArray("Caf? \xA9 1998");
        QTest::newRow("WM_NAME in UTF-8")
            << QByteArray() << QByteArray("UTF8_STRING") << QByteArray("Акт.rtf")
            << QByteArray("\xC0\xEA\xF2.rtf");
        // Compound text switches character sets with ESC sequences inside the value; what the code
        // page cannot hold becomes '?'.
        QTest::newRow("WM_NAME in compound text")
            << QByteArray() << QByteArray("COMPOUND_TEXT")
            << QByteArray("Ab\x1B-L\xBD\xB0\xE0\xEF\xD4 caf\x1B-A\xE9")
            << QByteArray("Ab\xCD\xC0\xF0\xFF\xE4 caf?");
        // Each character outside the code page becomes one '?'.
        QTest::newRow("not in the code page")
            << QByteArray("Plan ✓ 中") << QByteArray() << QByteArray() << QByteArray("Plan ? ?");
        // 200 two-byte UTF-8 characters (400 bytes) end as 127 one-byte characters: the limit
        // counts characters after conversion.
        QTest::newRow("cut to 127 characters") << QByteArray("Ж").repeated(200) << QByteArray()
                                               << QByteArray() << QByteArray("\xC6").repeated(127);
        // The explicit length 9 keeps the zero byte in the property; the caption ends before it.
        QTest::newRow("cut at a zero byte")
            << QByteArray("Name\0Rest", 9) << QByteArray() << QByteArray() << QByteArray("Name");
    }

    void captions() {
        QFETCH(QByteArray, netWmName);
        QFETCH(QByteArray, wmNameType);
        QFETCH(QByteArray, wmName);
        QFETCH(QByteArray, caption);
        OtherClient x;
        const xcb_window_t window = x.Create();
        // A null QByteArray means "leave this property unset", unlike an empty value.
        if (!netWmName.isNull()) {
            x.SetText(window, "_NET_WM_NAME", "UTF8_STRING", netWmName);
        }
        if (!wmNameType.isNull()) {
            x.SetText(window, "WM_NAME", wmNameType.constData(), wmName);
        }
        x.Map(window);
        // Sync first, so the poll starts with the window already on the server.
        x.Sync();
        // The row passes only when a shown window with exactly this caption appears.
        WAIT_UNTIL_SHOWN(windows, caption.toStdString());
    }

    void visibleAndOwned() {
        OtherClient x;
        // Never mapped, so it is not shown.
        x.CreateTitled("Hidden", false);
        const xcb_window_t main = x.CreateTitled("Main");
        const xcb_window_t dialog = x.CreateTitled("Dialog", false);
        // Set before Map, so the window is transient for main from the moment it is shown.
        x.SetLongs(dialog, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW, {main});
        x.Map(dialog);
        x.Sync();

        // Dialog is mapped last, so it is expected above Main.
        WAIT_UNTIL_SHOWN(windows, "Dialog", "Main");
        QVERIFY(windows[IndexOf(windows, "Dialog")].owned);
        QVERIFY(!windows[IndexOf(windows, "Main")].owned);
        const int hidden = IndexOf(windows, "Hidden");
        if (windowManager_) {
            // A window manager lists only the windows it manages.
            QCOMPARE(hidden, -1);
        } else {
            // Without one every top-level window is listed, as on Windows.
            QVERIFY2(hidden >= 0, Describe(windows).constData());
            QVERIFY(!windows[hidden].visible);
            QVERIFY(!windows[hidden].owned);
        }
    }

    void zOrderTopmostFirst() {
        OtherClient x;
        const xcb_window_t first = x.CreateTitled("First");
        // Waiting after each window confirms it is on top before the next one is made, so each
        // step of the order is checked.
        x.Sync();
        WAIT_UNTIL_SHOWN(one, "First");
        x.CreateTitled("Second");
        x.Sync();
        WAIT_UNTIL_SHOWN(two, "Second", "First");
        x.CreateTitled("Third");
        x.Sync();
        WAIT_UNTIL_SHOWN(three, "Third", "Second", "First");

        // Raising moves First to the top while the other two keep their order.
        x.Raise(first);
        x.Sync();
        WAIT_UNTIL_SHOWN(raised, "First", "Third", "Second");
    }

    void overrideRedirectWindowsLeftOut() {
        OtherClient x;
        // An override-redirect window, like a menu; it is left out whether or not a window manager
        // runs.
        const xcb_window_t menu = x.Create(XCB_WINDOW_NONE, true);
        x.SetText(menu, "_NET_WM_NAME", "UTF8_STRING", "Menu");
        x.Map(menu);
        x.CreateTitled("After the menu");
        x.Sync();
        // The menu was mapped before this window, so once this window is listed the menu would be
        // listed too if it were included.
        WAIT_UNTIL_SHOWN(windows, "After the menu");
        QCOMPARE(IndexOf(windows, "Menu"), -1);
    }

    // What a reparenting window manager without _NET_CLIENT_LIST_STACKING
    // leaves on the screen: frames, each with the client inside.
    void clientsInsideFrames() {
        if (windowManager_) {
            QSKIP("under a window manager its client list is read, not the frames");
        }
        OtherClient x;
        const xcb_atom_t wmState = x.Atom("WM_STATE");
        // Builds frame, border, client, each a child of the one before, with title and WM_STATE on
        // the innermost window, as a reparenting window manager leaves them; the frame stays
        // unmapped when mapFrame is false.
        const auto framed = [&](const QByteArray &title, std::uint32_t state, bool mapFrame) {
            const xcb_window_t frame = x.Create();
            const xcb_window_t border = x.Create(frame);
            const xcb_window_t client = x.Create(border);
            x.SetText(client, "_NET_WM_NAME", "UTF8_STRING", title);
            // WM_STATE holds the state and an icon window (none), with the WM_STATE atom as its
            // type.
            x.SetLongs(client, "WM_STATE", wmState, {state, XCB_WINDOW_NONE});
            x.Map(client);
            x.Map(border);
            if (mapFrame) {
                x.Map(frame);
            }
        };
        // Counted first because windows of this process or others may already be listed; each
        // frame must add exactly one entry, not one per nested window.
        const std::size_t before = platform::TopLevelWindows().size();
        framed("Normal client", kNormalState, true);
        framed("Minimized client", kIconicState, false);
        framed("Withdrawn client", kWithdrawnState, true);
        x.Sync();

        // With no window manager nothing changes after Sync, so a single read is enough.
        const std::vector<TopLevelWindow> windows = platform::TopLevelWindows();
        QVERIFY2(windows.size() == before + 3, Describe(windows).constData());
        // Visibility follows the client's WM_STATE, not the frame: the minimized one counts as
        // visible with its frame unmapped, and the withdrawn one does not although its frame is
        // mapped.
        const std::pair<std::string, bool> expected[] = {
            {"Normal client", true}, {"Minimized client", true}, {"Withdrawn client", false}};
        for (const auto &[caption, visible] : expected) {
            const int i = IndexOf(windows, caption);
            QVERIFY2(i >= 0, Describe(windows).constData());
            QCOMPARE(windows[i].visible, visible);
            QVERIFY(!windows[i].owned);
        }
    }

    // IsWindowVisible is true for a minimized window, and a minimized word
    // processor holds its document as well.
    void minimizedWindowsCountAsShown() {
        if (!windowManager_) {
            QSKIP("windows are minimized by a window manager");
        }
        OtherClient x;
        const xcb_window_t window = x.CreateTitled(kCyrillicTitle);
        x.Sync();
        WAIT_UNTIL_SHOWN(shown, Cp1251(kCyrillicTitle));
        x.Iconify(window);
        x.Sync();
        // Waits for the window manager to record the iconic state, so the list below is read after
        // minimizing has happened.
        QTRY_COMPARE(x.FirstLong(window, "WM_STATE"), std::int64_t{kIconicState});
        WAIT_UNTIL_SHOWN(minimized, Cp1251(kCyrillicTitle));
    }

    void qtWindowsOfThisProgram() {
        QWidget hidden;
        hidden.setWindowTitle(QStringLiteral("Настройки"));
        // winId creates a native window without showing it, so it exists on the server but is
        // unmapped.
        hidden.winId();
        QWidget main;
        main.setWindowTitle(QStringLiteral("Корвел"));
        main.show();
        // The parent makes Qt mark the dialog transient for main, which the list reports as owned.
        QDialog dialog(&main);
        dialog.setWindowTitle(QStringLiteral("Внимание!"));
        dialog.show();

        WAIT_UNTIL_SHOWN(windows, Cp1251("Внимание!"), Cp1251("Корвел"));
        QVERIFY(windows[IndexOf(windows, Cp1251("Внимание!"))].owned);
        QVERIFY(!windows[IndexOf(windows, Cp1251("Корвел"))].owned);
        // Not shown covers both cases: left out under a window manager, listed hidden without one.
        QVERIFY(!IsShown(windows, Cp1251("Настройки")));
    }
};

QTEST_MAIN(TopLevelWindowsTest)
#include "top_level_windows_test.moc"
