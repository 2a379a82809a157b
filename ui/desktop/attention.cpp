#include "attention.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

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

// The window manager's way (EWMH) to mark a mapped window: a request to add
// the demands-attention state, sent to the root window.
void demandAttention(xcb_connection_t* c, QWindow& window)
{
    xcb_client_message_event_t request;
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window.winId());
    request.type = states(c).state;
    constexpr uint32_t kAdd = 1;
    request.data.data32[0] = kAdd;
    request.data.data32[1] = states(c).attention;
    // The source: an application.
    request.data.data32[3] = 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
}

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
    demandAttention(x11->connection(), *native);
}

} // namespace corvale::ui
