#pragma once
// What the game answers on the terminal. It takes no command line, but like
// every desktop program it tells its usage and its version when asked, with
// no display needed; and with no display to open it says so in one line
// instead of the toolkit's advice about reinstalling.
#include <optional>

namespace corvale::ui {

// The exit status when the command line asked for --help or --version (the
// answer is printed), nothing when the game should start. Every other
// argument is left alone.
std::optional<int> answerCommandLine(int argc, char** argv);

// Made before the window system starts: a failure to open the display then
// ends the program with one line and status 1. The toolkit's messages are
// held meanwhile, and passed on once opened() says the display is open.
class DisplayWatch {
public:
    DisplayWatch();
    ~DisplayWatch() { opened(); }
    void opened();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;
};

} // namespace corvale::ui
