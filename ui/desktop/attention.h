#pragma once
// Asking for the player's attention from the background: the taskbar or
// window list marks the window until the player comes back to it.
class QWidget;

namespace corvale::ui {

// Marks the window (a top level on screen) at once, and the windows it
// belongs to; the marks go when the player comes back to the game.
void askForAttention(QWidget& window);

} // namespace corvale::ui
