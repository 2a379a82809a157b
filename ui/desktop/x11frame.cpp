#include "x11frame.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace corvale::ui {

namespace {

// A window manager that claims the request answers it at once; this is only
// how long a hung one may hold the game up.
constexpr std::chrono::milliseconds kPatience{500};

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> Owned<Reply> own(Reply* reply) { return Owned<Reply>(reply, &std::free); }

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto reply = own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a property, empty when it is not set.
std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type)
{
    const auto reply = own(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

struct Atoms {
    xcb_atom_t check, supported, request, extents;
};

const Atoms& atoms(xcb_connection_t* c)
{
    static const Atoms names{atom(c, "_NET_SUPPORTING_WM_CHECK"), atom(c, "_NET_SUPPORTED"),
                             atom(c, "_NET_REQUEST_FRAME_EXTENTS"), atom(c, "_NET_FRAME_EXTENTS")};
    return names;
}

// A window manager that follows EWMH names a window of its own on the root,
// which names itself back; a stale name left by one that has gone does not.
// That window, or none.
xcb_window_t runningWindowManager(xcb_connection_t* c, xcb_window_t root)
{
    const auto onRoot = property(c, root, atoms(c).check, XCB_ATOM_WINDOW);
    if (onRoot.empty())
        return XCB_WINDOW_NONE;
    const auto onItself = property(c, onRoot.front(), atoms(c).check, XCB_ATOM_WINDOW);
    return !onItself.empty() && onItself.front() == onRoot.front() ? onRoot.front()
                                                                   : xcb_window_t(XCB_WINDOW_NONE);
}

bool answersRequests(xcb_connection_t* c, xcb_window_t root)
{
    for (uint32_t supported : property(c, root, atoms(c).supported, XCB_ATOM_ATOM))
        if (supported == atoms(c).request)
            return true;
    return false;
}

// The window manager's answer comes as an event. Qt reads every event of its
// own connection on a thread of its own, so the game listens on a second one,
// kept for the rest of the run once a window manager has been asked.
xcb_connection_t* listener()
{
    static const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    return xcb_connection_has_error(connection.get()) ? nullptr : connection.get();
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

std::optional<QMargins> framesOf(const Kind& kind, xcb_window_t window)
{
    static std::map<Kind, Answer> known;
    xcb_connection_t* c = listener();
    if (!c)
        return std::nullopt;
    const auto found = known.find(kind);
    if (found == known.end()) {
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

// The root of the screen the window was made on.
xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window)
{
    const auto reply = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

std::optional<QMargins> x11FrameExtents(QWindow& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Also the round trip that makes the window known before the listener names it.
    const xcb_window_t root = rootOf(c, id);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    const xcb_window_t windowManager = runningWindowManager(c, root);
    if (windowManager == XCB_WINDOW_NONE)
        return QMargins();
    if (!answersRequests(c, root))
        return std::nullopt;
    return framesOf({root, windowManager, int(window.flags())}, id);
}

} // namespace corvale::ui
