#pragma once

#include <QIcon>

namespace corvale::ui {

// The fish for title bars, task switchers and docks: the hand-drawn 16 px image
// where a title bar wants it small, the 48 and 128 px images, and the scalable
// drawing for anything else (a 2x dock, say).
QIcon appIcon();

// The same fish at the title bar's sizes only (16 px, and 32 px for a 2x
// title bar): the application's icon, which every message box and prompt
// takes. Each box is a new window, and the window system is sent its whole
// icon as it is made; the full set, 256 px included, cost a starvation week
// more than all the rest the week does.
QIcon boxIcon();

} // namespace corvale::ui
