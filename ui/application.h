#pragma once
// The application object: the last guard against an exception reaching Qt's
// event loop, and the listener for changes of the regional settings.
#include <QApplication>

namespace corvale::ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace corvale::ui
