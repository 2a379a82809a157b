#pragma once
// Asking for the player's attention from the background: the taskbar or
// window list marks the window until the player comes back to it.
class QWidget;

namespace corvale::ui {

// Marks the window (a top level on screen) at once.
void askForAttention(QWidget& window);

} // namespace corvale::ui
