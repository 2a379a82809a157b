#pragma once
// Where the game's windows and boxes stand. The outer frame the window
// manager will draw is worked out before a window maps, so that each is put
// in its place once, as it is made visible, and never moved after.
#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace corvale::ui {

// The frame the window manager will draw around the window, which must be
// made (it has a native window) but need not be mapped: none where no window
// manager frames windows; nothing where it cannot be known beforehand, or
// where the window system places windows itself, as under Wayland.
std::optional<QMargins> frameExtents(QWidget& window);

// The frame moved in just enough to lie wholly on the area; where it is too
// big for the area, its top left corner, where the title bar and its close
// button begin, comes first.
QRect keptOn(QRect frame, QRect area);

// Puts a window, made but not yet on screen, with its outer frame at `frame`,
// kept on its screen's available area: a game window at its fixed place and
// size. Where the frame cannot be known, the inner area stands for the whole;
// where the window system places windows itself, nothing is done.
void placeFrame(QWidget& window, QRect frame);

// Puts a box, made and sized but not yet on screen, with its outer frame in
// the middle of the screen, kept on the available area; as placeFrame where
// the frame is unknown or the window system places windows.
void centreFrame(QWidget& box);

} // namespace corvale::ui
