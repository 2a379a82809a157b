#pragma once
// The application object: it takes no command line, ends in one line when
// there is no display to open, and it listens for changes of the regional
// settings. It catches nothing: an exception thrown
// through Qt's own frames (the event dispatch, a signal's emission) leaves Qt
// in an undefined state, so every handler of the game's is guarded itself
// (guarded() in errorreport.h) and nothing of the game's reaches Qt.
#include "displaywatch.h"

#include <QApplication>

#include <array>

namespace corvale::ui {

namespace detail {
// The game takes no command line: Qt is handed the program's name alone, so
// that none of Qt's own options (-reverse, -stylesheet FILE, ...) act. Held in
// a base class so that it outlives the QApplication that keeps a reference.
struct ProgramNameOnly {
    explicit ProgramNameOnly(char* program) : argv{program, nullptr} {}
    int argc = 1;
    std::array<char*, 2> argv;
};
} // namespace detail

class Application : private detail::ProgramNameOnly, private DisplayWatch, public QApplication {
public:
    // Only argv[0] is read; the environment (QT_QPA_PLATFORM, ...) still counts.
    Application(int& argc, char** argv);

protected:
    // A change of the system's regional settings comes to the application
    // object, as QEvent::LocaleChange, before Qt passes it on to the windows.
    bool event(QEvent* event) override;
};

} // namespace corvale::ui
