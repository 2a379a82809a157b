#pragma once
// What the game answers on the terminal. It takes no command line, but like
// every desktop program it tells its usage and its version when asked, with
// no display needed.
#include <optional>

namespace corvale::ui {

// The exit status when the command line asked for --help or --version (the
// answer is printed), nothing when the game should start. Every other
// argument is left alone.
std::optional<int> answerCommandLine(int argc, char** argv);

} // namespace corvale::ui
