#include "x11frame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace corvale::ui {

namespace {

// A window manager that claims the request answers it at once; this is only
// how long a hung one may hold the game up.
constexpr std::chrono::milliseconds kPatience{500};

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> Owned<Reply> own(Reply* reply) { return Owned<Reply>(reply, &std::free); }

xcb_get_property_cookie_t ask(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                              xcb_atom_t type)
{
    return xcb_get_property(c, 0, window, name, type, 0, 1024);
}

// The 32-bit values of an asked property, empty when it is not set or the
// window is gone (the error taken here, not left for Qt to report).
std::vector<uint32_t> values(xcb_connection_t* c, xcb_get_property_cookie_t cookie, xcb_atom_t type)
{
    xcb_generic_error_t* error = nullptr;
    const auto reply = own(xcb_get_property_reply(c, cookie, &error));
    std::free(error);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type)
{
    return values(c, ask(c, window, name, type), type);
}

struct Atoms {
    xcb_atom_t check, supported, request, extents;
};

// Interned together, in one round trip, once.
const Atoms& atoms(xcb_connection_t* c)
{
    static const Atoms names = [c] {
        const char* wanted[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
        xcb_intern_atom_cookie_t cookies[4];
        for (int i = 0; i < 4; ++i)
            cookies[i] =
                xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(wanted[i])), wanted[i]);
        xcb_atom_t found[4];
        for (int i = 0; i < 4; ++i) {
            const auto reply = own(xcb_intern_atom_reply(c, cookies[i], nullptr));
            found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return Atoms{found[0], found[1], found[2], found[3]};
    }();
    return names;
}

// The window manager on a root, or none, and whether it tells a frame beforehand.
struct OnRoot {
    xcb_window_t windowManager = XCB_WINDOW_NONE;
    bool answers = false;
};

// The window manager's answer comes as an event, and so does any change of
// window manager. Qt reads every event of its own connection on a thread of
// its own, so the game listens on a second one, kept for the rest of the run.
xcb_connection_t* listener()
{
    static const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    return xcb_connection_has_error(connection.get()) ? nullptr : connection.get();
}

// What each root the game has read says of its window manager, kept until
// the listener hears of a change: a property of the root that names or
// describes the window manager, or the window manager's own window going.
std::map<xcb_window_t, OnRoot>& watched()
{
    static std::map<xcb_window_t, OnRoot> roots;
    return roots;
}

void heard(xcb_connection_t* c, const xcb_generic_event_t& event)
{
    auto& roots = watched();
    const auto type = event.response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (changed.atom == atoms(c).check || changed.atom == atoms(c).supported)
            roots.erase(changed.window);
    } else if (type == XCB_DESTROY_NOTIFY) {
        const auto& gone = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        std::erase_if(roots,
                      [&](const auto& root) { return root.second.windowManager == gone.window; });
    }
}

// Takes in, without waiting, what the listener has heard since last asked.
// Events are only read here: between boxes they wait in the socket, and the
// game is not woken for a window manager's every change of its own lists.
void catchUp(xcb_connection_t* c)
{
    while (const auto event = own(xcb_poll_for_event(c)))
        heard(c, *event);
}

// A window manager that follows EWMH names a window of its own on the root,
// which names itself back; a stale name left by one that has gone does not.
// The listener asks to hear of changes before it reads, so none after the
// reading is missed.
OnRoot readRoot(xcb_connection_t* c, xcb_window_t root)
{
    const Atoms& names = atoms(c);
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &propertyChanges);
    const auto named = ask(c, root, names.check, XCB_ATOM_WINDOW);
    const auto supported = ask(c, root, names.supported, XCB_ATOM_ATOM);
    const auto onRoot = values(c, named, XCB_ATOM_WINDOW);
    const auto offers = values(c, supported, XCB_ATOM_ATOM);
    OnRoot found;
    if (onRoot.empty())
        return found;
    const uint32_t going = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, onRoot.front(), XCB_CW_EVENT_MASK, &going);
    const auto onItself = property(c, onRoot.front(), names.check, XCB_ATOM_WINDOW);
    if (onItself.empty() || onItself.front() != onRoot.front())
        return found;
    found.windowManager = onRoot.front();
    for (uint32_t offer : offers)
        found.answers = found.answers || offer == names.request;
    return found;
}

// Read once for each root, and again only after a change: a box costs no
// round trip while the window manager stays.
OnRoot windowManagerOn(xcb_connection_t* c, xcb_window_t root)
{
    catchUp(c);
    auto& roots = watched();
    if (const auto found = roots.find(root); found != roots.end())
        return found->second;
    const OnRoot found = readRoot(c, root);
    roots[root] = found;
    // A change heard while reading drops what was read, for the next box.
    catchUp(c);
    return found;
}

bool waitForExtents(xcb_connection_t* c, xcb_window_t window)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    pollfd socket{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (const auto event = own(xcb_poll_for_event(c))) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->window == window &&
                notify->atom == atoms(c).extents)
                return true;
            heard(c, *event);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c) ||
            poll(&socket, 1, static_cast<int>(left.count())) <= 0)
            return false;
    }
}

// Left, right, top, bottom, as the window manager set them on the window.
std::optional<QMargins> extentsOn(xcb_connection_t* c, xcb_window_t window)
{
    const auto sides = property(c, window, atoms(c).extents, XCB_ATOM_CARDINAL);
    if (sides.size() != 4)
        return std::nullopt;
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// The window must be known to the server already (a round trip on the game's
// connection) before the listener names it.
std::optional<QMargins> askWindowManager(xcb_connection_t* c, xcb_window_t root,
                                         xcb_window_t window)
{
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &propertyChanges);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms(c).request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    const bool answered = waitForExtents(c, window);
    const uint32_t nothing = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &nothing);
    xcb_flush(c);
    return answered ? extentsOn(c, window) : std::nullopt;
}

// The window manager frames every window of a kind alike: a kind is the
// screen, the window manager and the window's type and hints (Qt's flags).
// Its answer is kept, so each kind is waited for once. One that did not
// answer in time is not waited for again: the answer it gave late, on the
// window it was asked about, is read instead while that window lasts.
struct Kind {
    xcb_window_t root, windowManager;
    int flags;
    auto operator<=>(const Kind&) const = default;
};

struct Answer {
    std::optional<QMargins> extents;
    xcb_window_t askedLate = XCB_WINDOW_NONE;
};

// The game's own connection `game` is synced first when the window manager
// is asked: the window must be known to the server before the listener names it.
std::optional<QMargins> framesOf(const Kind& kind, xcb_connection_t* game, xcb_window_t window)
{
    static std::map<Kind, Answer> known;
    xcb_connection_t* c = listener();
    const auto found = known.find(kind);
    if (found == known.end()) {
        std::free(xcb_get_input_focus_reply(game, xcb_get_input_focus(game), nullptr));
        Answer& answer = known[kind];
        answer.extents = askWindowManager(c, kind.root, window);
        if (!answer.extents)
            answer.askedLate = window;
        return answer.extents;
    }
    Answer& answer = found->second;
    if (!answer.extents && answer.askedLate != XCB_WINDOW_NONE)
        answer.extents = extentsOn(c, answer.askedLate);
    return answer.extents;
}

// The root of the screen the window was made on: asked of the first window
// on each screen, and known for the others.
xcb_window_t rootOf(xcb_connection_t* c, QWindow& window)
{
    static std::map<const QScreen*, std::pair<QPointer<QScreen>, xcb_window_t>> known;
    QScreen* screen = window.screen();
    if (const auto found = known.find(screen); found != known.end() && found->second.first)
        return found->second.second;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto reply = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!reply)
        return XCB_WINDOW_NONE;
    if (screen)
        known[screen] = {screen, reply->root};
    return reply->root;
}

} // namespace

std::optional<QMargins> x11FrameExtents(QWindow& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    xcb_connection_t* listening = c ? listener() : nullptr;
    if (!listening)
        return std::nullopt;
    const xcb_window_t root = rootOf(c, window);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    const OnRoot onRoot = windowManagerOn(listening, root);
    if (onRoot.windowManager == XCB_WINDOW_NONE)
        return QMargins();
    if (!onRoot.answers)
        return std::nullopt;
    return framesOf({root, onRoot.windowManager, int(window.flags())}, c,
                    static_cast<xcb_window_t>(window.winId()));
}

} // namespace corvale::ui
