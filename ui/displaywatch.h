#pragma once
// With no display to open, the game says so in one line instead of the
// toolkit's advice about reinstalling.

namespace corvale::ui {

// Made before the window system starts: a failure to open the display then
// ends the program with one line and status 1. The toolkit's messages are
// held meanwhile, and passed on once opened() says the display is open, or
// before any other fatal message, which is passed on as itself.
class DisplayWatch {
public:
    DisplayWatch();
    ~DisplayWatch() { opened(); }
    void opened();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;
};

} // namespace corvale::ui
