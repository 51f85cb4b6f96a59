/*
 * Lists the top-level windows of every screen of an X connection, topmost first, in the same form
 * as the Windows enumeration. For each screen it takes the window manager's stacking list; without
 * one, it maps the root's children to their client windows. It then sends every attribute and
 * property request for all windows before reading any reply, and reads the replies in reverse so
 * the list runs top to bottom. Captions become Windows-1251 bytes, and visibility follows WM_STATE
 * when the window has it.
 */
#include "platform/x11_top_level_windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/cp1251.h"

namespace platform {
namespace {

struct FreeReply {
    // xcb returns each reply in memory allocated with malloc that the caller must free; Reply owns
    // it, so every return path frees it.
    void operator()(void *reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;
using PropertyReply = Reply<xcb_get_property_reply_t>;

// Enough for any title and for a client list of 65536 windows.
constexpr std::uint32_t kPropertyLongs = 1 << 16;

// The states of the WM_STATE property (ICCCM).
constexpr std::uint32_t kNormalState = 1;
// IsShown counts only these two values as shown; any other WM_STATE value counts as hidden.
constexpr std::uint32_t kIconicState = 3;

struct Atoms {
    xcb_atom_t clientListStacking;
    xcb_atom_t netWmName;
    xcb_atom_t utf8String;
    xcb_atom_t compoundText;
    xcb_atom_t wmState;
};

// All five intern requests go out before the first reply is awaited, so the names cost one round
// trip. An atom whose reply fails stays XCB_ATOM_NONE.
Atoms InternAtoms(xcb_connection_t *connection) {
    constexpr std::array<std::string_view, 5> kNames = {"_NET_CLIENT_LIST_STACKING", "_NET_WM_NAME",
                                                        "UTF8_STRING", "COMPOUND_TEXT", "WM_STATE"};
    std::array<xcb_intern_atom_cookie_t, kNames.size()> cookies{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(kNames[i].size()),
                                     kNames[i].data());
    }
    std::array<xcb_atom_t, kNames.size()> atoms{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    // The order of kNames fixes which atom lands in which field.
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4]};
}

// Requests with replies report their errors through the reply call, which
// drops them: a window destroyed meanwhile just gives no reply, and no error
// reaches the application's event queue.
xcb_get_property_cookie_t AskProperty(xcb_connection_t *connection, xcb_window_t window,
                                      xcb_atom_t property) {
    // Offset 0, up to kPropertyLongs 32-bit units (262144 bytes), of any type; the delete flag is
    // 0, so the property stays on the window.
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                            kPropertyLongs);
}

// The property's value, or null when the window has no such property.
PropertyReply TakeProperty(xcb_connection_t *connection, xcb_get_property_cookie_t cookie) {
    PropertyReply reply(xcb_get_property_reply(connection, cookie, nullptr));
    // An unset property still comes back as a reply, with type NONE; making it null lets callers
    // test the pointer alone.
    if (reply && reply->type == XCB_ATOM_NONE) {
        reply.reset();
    }
    return reply;
}

std::string_view BytesOf(const xcb_get_property_reply_t &property) {
    return {static_cast<const char *>(xcb_get_property_value(&property)),
            static_cast<std::size_t>(xcb_get_property_value_length(&property))};
}

std::vector<xcb_window_t> WindowsOf(const xcb_get_property_reply_t &property) {
    // Only a 32-bit list of type WINDOW is read; anything else counts as no windows.
    if (property.format != 32 || property.type != XCB_ATOM_WINDOW) {
        return {};
    }
    const auto *first = static_cast<const xcb_window_t *>(xcb_get_property_value(&property));
    // The value length is in bytes, so dividing by 4 gives the number of window ids, e.g. 12 bytes
    // give 3 windows.
    return {first, first + xcb_get_property_value_length(&property) / 4};
}

std::vector<xcb_window_t> ChildrenOf(xcb_connection_t *connection, xcb_window_t window) {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    // A window destroyed meanwhile gives no tree reply, and so no children.
    if (!tree) {
        return {};
    }
    const xcb_window_t *first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

// The first window at or inside the given one, depth first, that carries
// WM_STATE: the client window inside a frame of a reparenting window manager.
std::optional<xcb_window_t> ClientAt(xcb_connection_t *connection, xcb_window_t window,
                                     const Atoms &atoms) {
    // Each level costs a property round trip and a tree round trip; the first match in child order
    // wins.
    if (TakeProperty(connection, AskProperty(connection, window, atoms.wmState))) {
        return window;
    }
    for (const xcb_window_t child : ChildrenOf(connection, window)) {
        if (const std::optional<xcb_window_t> client = ClientAt(connection, child, atoms)) {
            return client;
        }
    }
    return std::nullopt;
}

// The top-level windows of one screen, bottom to top.
std::vector<xcb_window_t> WindowsBottomToTop(xcb_connection_t *connection, xcb_window_t root,
                                             const Atoms &atoms) {
    // Under an EWMH window manager this property lists the managed client windows bottom to top;
    // the tree walk below is used only without it.
    if (const PropertyReply managed =
            TakeProperty(connection, AskProperty(connection, root, atoms.clientListStacking))) {
        return WindowsOf(*managed);
    }
    // The root's children come back bottom to top in stacking order; all their attribute requests
    // go out before any reply is read.
    const std::vector<xcb_window_t> children = ChildrenOf(connection, root);
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(children.size());
    for (const xcb_window_t child : children) {
        cookies.push_back(xcb_get_window_attributes(connection, child));
    }
    std::vector<xcb_window_t> windows;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, cookies[i], nullptr));
        // Override-redirect windows and windows whose attributes give no reply are skipped; a
        // child with no WM_STATE window inside is kept as itself.
        if (attributes && !attributes->override_redirect) {
            windows.push_back(ClientAt(connection, children[i], atoms).value_or(children[i]));
        }
    }
    return windows;
}

std::string Latin1ToCp1251(std::string_view latin1) {
    std::string cp1251;
    // The reservation allows one output byte per input byte.
    cp1251.reserve(latin1.size());
    for (const char byte : latin1) {
        cp1251 += text::ByteOf(static_cast<unsigned char>(byte));
    }
    return cp1251;
}

// COMPOUND_TEXT switches character sets with escape sequences; Xlib decodes it.
std::optional<std::string> CompoundTextToUtf8(Display *display,
                                              const xcb_get_property_reply_t &property) {
    // Without an Xlib Display, compound text cannot be decoded; the caller then reads the bytes as
    // Latin-1.
    if (!display) {
        return std::nullopt;
    }
    XTextProperty text{static_cast<unsigned char *>(xcb_get_property_value(&property)),
                       property.type, 8,
                       static_cast<unsigned long>(xcb_get_property_value_length(&property))};
    char **list = nullptr;
    int count = 0;
    // A negative result is a failure; a positive one counts characters that could not be
    // converted, and the text is still used.
    if (Xutf8TextPropertyToTextList(display, &text, &list, &count) < Success || !list) {
        return std::nullopt;
    }
    std::string utf8;
    for (int i = 0; i < count; ++i) {
        // When the property holds several strings, they are joined without a separator.
        utf8 += list[i];
    }
    XFreeStringList(list);
    return utf8;
}

// The title as Windows-1251 bytes: _NET_WM_NAME when set, else WM_NAME; cut
// at a zero byte and after data::kMaxCaptionLength characters, as GetWindowTextA.
std::string CaptionOf(Display *display, const xcb_get_property_reply_t *netWmName,
                      const xcb_get_property_reply_t *wmName, const Atoms &atoms) {
    std::string caption;
    // _NET_WM_NAME is used only when it is 8-bit UTF8_STRING; otherwise the 8-bit WM_NAME is read
    // by its type.
    if (netWmName && netWmName->format == 8 && netWmName->type == atoms.utf8String) {
        caption = text::Utf8ToCp1251(BytesOf(*netWmName));
    } else if (wmName && wmName->format == 8) {
        if (wmName->type == atoms.utf8String) {
            caption = text::Utf8ToCp1251(BytesOf(*wmName));
        } else if (wmName->type != atoms.compoundText) {
            caption = Latin1ToCp1251(BytesOf(*wmName));
        } else if (const std::optional<std::string> utf8 = CompoundTextToUtf8(display, *wmName)) {
            caption = text::Utf8ToCp1251(*utf8);
        } else {
            caption = Latin1ToCp1251(BytesOf(*wmName));
        }
    }
    // find gives npos when there is no zero byte, so the smallest of the three wins, e.g. "ab\0cd"
    // is cut to "ab", and a longer title without a zero byte is cut to kMaxCaptionLength bytes.
    caption.resize(std::min({caption.find('\0'), caption.size(), data::kMaxCaptionLength}));
    return caption;
}

// A window the window manager knows counts as shown while it is normal or
// minimized, as IsWindowVisible counts a minimized window; any other while
// it is mapped.
bool IsShown(const xcb_get_window_attributes_reply_t &attributes,
             const xcb_get_property_reply_t *wmState) {
    // WM_STATE decides only when it is 32-bit and holds at least one 4-byte item; otherwise the
    // map state decides.
    if (wmState && wmState->format == 32 && xcb_get_property_value_length(wmState) >= 4) {
        const std::uint32_t state =
            *static_cast<const std::uint32_t *>(xcb_get_property_value(wmState));
        return state == kNormalState || state == kIconicState;
    }
    // A window without WM_STATE counts as shown only while it is viewable.
    return attributes.map_state == XCB_MAP_STATE_VIEWABLE;
}

// The cookies of one window's five requests: Ask sends them and Answer collects them.
struct Questions {
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_property_cookie_t netWmName;
    xcb_get_property_cookie_t wmName;
    xcb_get_property_cookie_t transientFor;
    xcb_get_property_cookie_t wmState;
};

Questions Ask(xcb_connection_t *connection, xcb_window_t window, const Atoms &atoms) {
    return {xcb_get_window_attributes(connection, window),
            AskProperty(connection, window, atoms.netWmName),
            AskProperty(connection, window, XCB_ATOM_WM_NAME),
            AskProperty(connection, window, XCB_ATOM_WM_TRANSIENT_FOR),
            AskProperty(connection, window, atoms.wmState)};
}

// The window's description, or nothing when it is gone.
std::optional<data::TopLevelWindow> Answer(xcb_connection_t *connection, Display *display,
                                           const Questions &questions, const Atoms &atoms) {
    // Every reply is collected before the attributes are checked, so no reply of a vanished window
    // stays queued in the connection.
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, questions.attributes, nullptr));
    const PropertyReply netWmName = TakeProperty(connection, questions.netWmName);
    const PropertyReply wmName = TakeProperty(connection, questions.wmName);
    const PropertyReply transientFor = TakeProperty(connection, questions.transientFor);
    const PropertyReply wmState = TakeProperty(connection, questions.wmState);
    if (!attributes) {
        return std::nullopt;
    }
    data::TopLevelWindow info;
    info.caption = CaptionOf(display, netWmName.get(), wmName.get(), atoms);
    info.visible = IsShown(*attributes, wmState.get());
    // owned is set when WM_TRANSIENT_FOR names a window other than None, in the place of the owner
    // check on Windows.
    if (transientFor) {
        const std::vector<xcb_window_t> owners = WindowsOf(*transientFor);
        info.owned = !owners.empty() && owners.front() != XCB_WINDOW_NONE;
    }
    return info;
}

}  // namespace

std::vector<data::TopLevelWindow> X11TopLevelWindows(xcb_connection_t *connection,
                                                     Display *display) {
    std::vector<data::TopLevelWindow> list;
    // A null or broken connection gives an empty list.
    if (!connection || xcb_connection_has_error(connection)) {
        return list;
    }
    const Atoms atoms = InternAtoms(connection);
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
         screen.rem; xcb_screen_next(&screen)) {
        const std::vector<xcb_window_t> windows =
            WindowsBottomToTop(connection, screen.data->root, atoms);
        // All questions first, then all answers: one round trip, not one a window.
        std::vector<Questions> questions;
        questions.reserve(windows.size());
        for (const xcb_window_t window : windows) {
            questions.push_back(Ask(connection, window, atoms));
        }
        // The windows are bottom to top, so walking the questions from the end puts each screen's
        // topmost window first.
        for (auto it = questions.rbegin(); it != questions.rend(); ++it) {
            if (std::optional<data::TopLevelWindow> info =
                    Answer(connection, display, *it, atoms)) {
                list.push_back(std::move(*info));
            }
        }
    }
    return list;
}

}  // namespace platform
