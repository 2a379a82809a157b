/*
 * Starts the Qt application from the program's name alone, then sets up the decimal separator,
 * language, accessibility and focus ring, and reads the separator again on each locale change.
 */
#include "application.h"

#include "accessible.h"
#include "decimalseparator.h"
#include "focusring.h"
#include "language.h"

namespace corvale::ui {

namespace {
// Writable, because it stands in for argv[0], which is a char*.
char kNoName[] = "";
}

Application::Application(int& argc, char** argv)
    : ProgramNameOnly(argc > 0 && argv[0] ? argv[0] : kNoName),
      QApplication(ProgramNameOnly::argc, ProgramNameOnly::argv.data())
{
    opened();
    readDecimalSeparator();
    speakPlayersLanguage();
    installAccessibility();
    installFocusRing();
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    return QApplication::event(event);
}

} // namespace corvale::ui
