#pragma once

#include <QIcon>

namespace corvale::ui {

// The fish for title bars, task switchers and docks: the hand-drawn 16 px image
// where a title bar wants it small, the 48 and 128 px images, and the scalable
// drawing for anything else (a 2x dock, say).
QIcon appIcon();

} // namespace corvale::ui
