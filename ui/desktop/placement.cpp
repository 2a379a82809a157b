#include "placement.h"

#include "x11frame.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace corvale::ui {

namespace {

// What the window manager already drew around one of the game's windows on
// screen: the best guess for another where it cannot be asked beforehand.
std::optional<QMargins> frameOfAGameWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QWindow* native = window->windowHandle();
        if (window->isVisible() && native && !native->frameMargins().isNull())
            return native->frameMargins();
    }
    return std::nullopt;
}

// Under Wayland the compositor alone decides where a window goes.
bool windowSystemPlaces()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Where the frame cannot be known, the inner area stands for the whole.
void put(QWidget& window, QRect frame, QMargins extents)
{
    if (const QScreen* screen = window.screen())
        frame = keptOn(frame, screen->availableGeometry());
    window.setGeometry(frame - extents);
}

} // namespace

std::optional<QMargins> frameExtents(QWidget& window)
{
    if (windowSystemPlaces())
        return std::nullopt;
    const QWindow* native = window.windowHandle();
    if (!native)
        return QMargins();
    // Offscreen, say: the platform draws its own frame, and knows it at once.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return native->frameMargins();
    if (auto extents = x11FrameExtents(*window.windowHandle()))
        return extents;
    return frameOfAGameWindow();
}

QRect keptOn(QRect frame, QRect area)
{
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    return frame;
}

void placeFrame(QWidget& window, QRect frame)
{
    if (!windowSystemPlaces())
        put(window, frame, frameExtents(window).value_or(QMargins()));
}

void centreFrame(QWidget& box)
{
    const QScreen* screen = box.screen();
    if (windowSystemPlaces() || !screen)
        return;
    const QMargins extents = frameExtents(box).value_or(QMargins());
    QRect frame = box.geometry() + extents;
    frame.moveCenter(screen->geometry().center());
    put(box, frame, extents);
}

} // namespace corvale::ui
