#include "application.h"

#include "accessible.h"
#include "decimalpoint.h"
#include "errorreport.h"

namespace corvale::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    readDecimalSeparator();
    installAccessibility();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace corvale::ui
