// The frame a window manager will draw, asked for before a window is mapped:
// asked once for each kind of window, on the window's own screen, and waited
// for once however slow the window manager. Run on an Xvfb of its own with no
// window manager but the one this test plays.
#include "test_main.h"
#include "x11frame.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

using namespace corvale;

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Left, right, top and bottom, as a window manager sets them.
constexpr std::array<uint32_t, 4> kSides{3, 4, 20, 5};
const QMargins kFrame(3, 20, 4, 5);

// A window manager of the test's own, on a connection of its own: it names
// itself on the root as EWMH asks and offers to tell a frame beforehand. It
// counts the requests, and answers them or, too slow, never does.
class WindowManager {
public:
    // On the X screen of that number.
    explicit WindowManager(bool answers, int screen = 0) : answers_(answers)
    {
        auto roots = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int n = 0; n < screen && roots.rem; ++n)
            xcb_screen_next(&roots);
        root_ = roots.data->root;
        self_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, self_, root_, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        set(root_, check_, XCB_ATOM_WINDOW, &self_, 1);
        set(self_, check_, XCB_ATOM_WINDOW, &self_, 1);
        set(root_, atom(c_, "_NET_SUPPORTED"), XCB_ATOM_ATOM, &request_, 1);
        const uint32_t children = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &children);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        serving_ = std::thread([this] { serve(); });
    }
    ~WindowManager()
    {
        stop_ = true;
        if (serving_.joinable())
            serving_.join();
        xcb_delete_property(c_, root_, check_);
        if (self_ != XCB_WINDOW_NONE)
            xcb_destroy_window(c_, self_);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        xcb_disconnect(c_);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    int requests() const { return requests_; }
    // Gone as a window manager that crashed goes: its window with it, its
    // name left on the root.
    void crash()
    {
        stop_ = true;
        if (serving_.joinable())
            serving_.join();
        xcb_destroy_window(c_, self_);
        self_ = XCB_WINDOW_NONE;
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    // The answer, given now.
    void answer(xcb_window_t window)
    {
        set(window, extents_, XCB_ATOM_CARDINAL, kSides.data(), 4);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }

private:
    void set(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, const void* values, int count)
    {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, name, type, 32,
                            static_cast<uint32_t>(count), values);
        xcb_flush(c_);
    }

    void serve()
    {
        pollfd socket{xcb_get_file_descriptor(c_), POLLIN, 0};
        while (!stop_) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                    message->type == request_) {
                    ++requests_;
                    if (answers_)
                        answer(message->window);
                }
                std::free(event);
            }
            poll(&socket, 1, 20);
        }
    }

    xcb_connection_t* c_ = xcb_connect(nullptr, nullptr);
    const bool answers_;
    xcb_window_t root_{}, self_{};
    const xcb_atom_t check_ = atom(c_, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t request_ = atom(c_, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents_ = atom(c_, "_NET_FRAME_EXTENTS");
    std::atomic<int> requests_{0};
    std::atomic<bool> stop_{false};
    std::thread serving_;
};

// A window made, not shown, of the given kind, on the given screen.
class Made : public QWidget {
public:
    explicit Made(Qt::WindowFlags kind, QScreen* screen = nullptr) : QWidget(nullptr, kind)
    {
        if (screen)
            setScreen(screen);
        winId();
    }
    std::optional<QMargins> frame() { return ui::x11FrameExtents(*windowHandle()); }
    xcb_window_t id() const { return static_cast<xcb_window_t>(winId()); }
};

QMargins shown(std::optional<QMargins> extents)
{
    return extents.value_or(QMargins(-1, -1, -1, -1));
}

// A request the game might have sent reaches the window manager's thread
// within this; only a request sent in error is waited for.
void letRequestsArrive() { QTest::qWait(100); }

} // namespace

class X11FrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), "xcb"); }

    // Every box frames as the first one did: the window manager is asked once
    // for them all, and again for a window of another kind.
    void askedOnceForEachKind()
    {
        WindowManager manager(true);
        Made first(Qt::Dialog), second(Qt::Dialog), window(Qt::Window);
        QCOMPARE(shown(first.frame()), kFrame);
        QCOMPARE(manager.requests(), 1);
        QCOMPARE(shown(second.frame()), kFrame);
        letRequestsArrive();
        QCOMPARE(manager.requests(), 1);
        QCOMPARE(shown(window.frame()), kFrame);
        QCOMPARE(manager.requests(), 2);
    }

    // A window manager that does not answer in time holds up the first window
    // of a kind only; its late answer, once given, serves those after it.
    // (A kind not asked about before: the server may give this window manager
    // the name the last one had.)
    void slowWindowManagerWaitedForOnce()
    {
        WindowManager manager(false);
        Made first(Qt::Tool), second(Qt::Tool), third(Qt::Tool);
        QVERIFY(!first.frame());
        QCOMPARE(manager.requests(), 1);
        QVERIFY(!second.frame());
        letRequestsArrive();
        QCOMPARE(manager.requests(), 1);
        manager.answer(first.id());
        QCOMPARE(shown(third.frame()), kFrame);
        letRequestsArrive();
        QCOMPARE(manager.requests(), 1);
    }

    // The window manager asked is the one on the window's own screen: here
    // the second X screen has one, the first none.
    void askedOnTheWindowsScreen()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("one X screen only: run on an Xvfb with a second (-screen 1)");
        WindowManager manager(true, 1);
        Made box(Qt::Dialog, screens.at(1));
        QCOMPARE(shown(box.frame()), kFrame);
        QCOMPARE(manager.requests(), 1);
    }

    // What was read of the window manager holds only while it stays: one
    // that comes, and one that goes without a word, are both noticed at the
    // next window. (Kinds not asked about before.)
    void windowManagerComingAndGoing()
    {
        QCOMPARE(shown(Made(Qt::Window | Qt::WindowStaysOnTopHint).frame()), QMargins());
        WindowManager manager(true);
        QCOMPARE(shown(Made(Qt::Window | Qt::WindowStaysOnTopHint).frame()), kFrame);
        QCOMPARE(manager.requests(), 1);
        manager.crash();
        QCOMPARE(shown(Made(Qt::Dialog | Qt::WindowStaysOnTopHint).frame()), QMargins());
        QCOMPARE(manager.requests(), 1);
    }

    // With no window manager at all there is no frame, and nothing to wait for.
    void noWindowManagerNoFrame()
    {
        Made box(Qt::Dialog);
        QCOMPARE(shown(box.frame()), QMargins());
    }
};

CORVALE_UI_TEST_MAIN(X11FrameTest)
#include "x11frame_test.moc"
