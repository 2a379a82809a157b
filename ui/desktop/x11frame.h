#pragma once
// What an X window manager will draw around a window that is made but not yet
// mapped, asked for the way EWMH provides, so that the window can be put in
// its place before it reaches the screen and never moved after.
#include <QMargins>

#include <optional>

class QWindow;

namespace corvale::ui {

// The frame's left, top, right and bottom widths; none (zero) when no window
// manager runs on the window's screen; nothing when one runs but will not say
// in time. Asked once for each kind of window (its screen, the window manager,
// its type and hints), and waited for once. Which window manager runs is
// read once for each screen, and again only after it has changed, so that a
// window of a kind known costs no round trip to the X server.
std::optional<QMargins> x11FrameExtents(QWindow& window);

} // namespace corvale::ui
