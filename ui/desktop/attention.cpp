#include "attention.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace corvale::ui {

namespace {

xcb_intern_atom_cookie_t intern(xcb_connection_t* c, const char* name)
{
    return xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

struct States {
    xcb_atom_t state, attention;
};

// An atom lasts as long as the server: both are interned once, together.
const States& states(xcb_connection_t* c)
{
    static const States names = [c] {
        const auto state = intern(c, "_NET_WM_STATE");
        const auto attention = intern(c, "_NET_WM_STATE_DEMANDS_ATTENTION");
        return States{atom(c, state), atom(c, attention)};
    }();
    return names;
}

// The window manager's way (EWMH) to mark or unmark a mapped window: a
// request to add or remove the demands-attention state, sent to the root.
void demandAttention(xcb_connection_t* c, xcb_window_t window, bool on)
{
    xcb_client_message_event_t request;
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = states(c).state;
    request.data.data32[0] = on ? 1 : 0;
    request.data.data32[1] = states(c).attention;
    // The source: an application.
    request.data.data32[3] = 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
}

// The older way (ICCCM), which taskbars read as well: the urgency bit of the
// window's WM_HINTS, its other hints kept as Qt set them.
void setUrgent(xcb_connection_t* c, xcb_window_t window, bool on)
{
    constexpr uint32_t kUrgency = 1u << 8;
    constexpr int kFields = 9;
    std::vector<uint32_t> hints(kFields, 0);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kFields),
        nullptr);
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        const int length = std::min(kFields, xcb_get_property_value_length(reply) / 4);
        std::copy(values, values + length, hints.begin());
    }
    std::free(reply);
    hints[0] = on ? hints[0] | kUrgency : hints[0] & ~kUrgency;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        kFields, hints.data());
}

void mark(xcb_connection_t* c, xcb_window_t window, bool on)
{
    demandAttention(c, window, on);
    setUrgent(c, window, on);
    xcb_flush(c);
}

// The windows marked, unmarked together once the X keyboard focus is back in
// one of the game's windows. It is read from the X server, not taken from
// Qt's focus window, which Qt 6.4 moves to the box while the player is still
// away (see askForAttention); Qt tells no event when the X focus comes back.
class Marks : public QObject {
public:
    Marks(xcb_connection_t* c, QObject* parent) : QObject(parent), c_(c)
    {
        constexpr int kLook = 200; // ms
        look_.setInterval(kLook);
        connect(&look_, &QTimer::timeout, this, [this] {
            if (focusIsOurs())
                clear();
        });
    }
    void add(QWindow& window)
    {
        mark(c_, static_cast<xcb_window_t>(window.winId()), true);
        marked_.push_back(&window);
        look_.start();
    }

private:
    bool focusIsOurs() const
    {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        for (const QWindow* window : QGuiApplication::topLevelWindows())
            if (window->handle() && static_cast<xcb_window_t>(window->winId()) == focus)
                return true;
        return false;
    }
    void clear()
    {
        look_.stop();
        for (const QPointer<QWindow>& window : marked_)
            if (window && window->handle())
                mark(c_, static_cast<xcb_window_t>(window->winId()), false);
        marked_.clear();
    }

    xcb_connection_t* c_;
    QTimer look_;
    std::vector<QPointer<QWindow>> marked_;
};

} // namespace

void askForAttention(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* native = window.windowHandle();
    if (!x11 || !native) {
        QApplication::alert(&window);
        return;
    }
    // Works round Qt 6.4's X11 platform: it takes the window manager's offer
    // of the keyboard (WM_TAKE_FOCUS) to a window that refuses the keyboard
    // (Qt::WindowDoesNotAcceptFocus, as a box does while the player is away)
    // for the keyboard itself. It makes the box its focus window though the
    // keyboard stays in the other program, and a window that becomes the
    // focus window has its alert taken back: QApplication::alert's mark
    // lasts a moment. QXcbWindow::setAlertState() also queues its request
    // without sending it, until the game next reads an X event. We found no
    // report of either in Qt's bug tracker to name here. wm_test's
    // weeklyBoxLeavesAnotherProgramItsKeyboard notices the day Qt no longer
    // takes the offer for the keyboard, and QApplication::alert can serve.
    // The box, and the game window it belongs to: a taskbar lists the game's
    // windows, not their boxes, so the box's mark alone would go unseen.
    static Marks* marks = new Marks(x11->connection(), qApp);
    for (QWidget* at = &window; at;
         at = at->parentWidget() ? at->parentWidget()->window() : nullptr)
        if (QWindow* shown = at->windowHandle())
            marks->add(*shown);
}

} // namespace corvale::ui
