#pragma once
// The fish icon, in two sets: the whole one for the game's two windows, and a
// small one for the application, which every box and prompt takes.
#include <QIcon>

namespace corvale::ui {

// The fish for title bars, task switchers and docks: the hand-drawn 16 px image
// where a title bar wants it small, the 48 and 128 px images, and the scalable
// drawing at the doubled sizes a 2x desktop asks for (32, 96 and 256 px). All
// of them are read and drawn once, the first time either icon is asked for.
QIcon appIcon();

// The same fish at the title bar's sizes only (16 px, and 32 px for a 2x
// title bar). Each box is a new window, and the window system is sent the
// whole of its icon as the window is made; a box needs no more than its title
// bar shows, and sending the large sizes would be most of a week's work.
QIcon boxIcon();

} // namespace corvale::ui
