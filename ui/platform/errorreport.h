#pragma once
// The default report of an error that escapes an event handler: the handler
// is abandoned, a stop box tells the player, and the game goes on.
#include <QString>

#include <string>

namespace corvale::ui {

// The message as the box shows it: "." appended when the last character sorts after ".".
QString reportText(const std::string& message);
// Shows the stop box for the exception being handled (call inside a catch).
void reportCurrentError();

// Runs one handler; nothing it throws gets past here into Qt's event loop.
template <class Handler> void guarded(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        reportCurrentError();
    }
}

} // namespace corvale::ui
