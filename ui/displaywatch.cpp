#include "displaywatch.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace corvale::ui {

namespace {

struct Held {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

std::vector<Held>& held()
{
    static std::vector<Held> messages;
    return messages;
}

QtMessageHandler& passOn()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The display the window system was asked for: the toolkit's own choice of
// platform, read the way it reads it.
std::string triedDisplay()
{
    std::string platform = variable("QT_QPA_PLATFORM");
    if (platform.empty() && variable("XDG_SESSION_TYPE") == "wayland")
        platform = "wayland";
    if (platform.rfind("wayland", 0) == 0) {
        const std::string name = variable("WAYLAND_DISPLAY");
        return name.empty() ? "wayland-0" : name;
    }
    return variable("DISPLAY");
}

// Qt 6.4's window systems say so this way when the display cannot be reached:
// the X one ("could not connect to display NAME") and the Wayland one
// ("Failed to create wl_display (REASON)"), each before the start ends.
bool saysNoDisplay(const Held& message)
{
    return message.text.startsWith(QLatin1String("could not connect to display")) ||
           message.text.startsWith(QLatin1String("Failed to create wl_display"));
}

void passOnHeld();

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && std::any_of(held().begin(), held().end(), saysNoDisplay)) {
        const std::string display = triedDisplay();
        std::fprintf(stderr, "corvale: cannot open display%s%s\n", display.empty() ? "" : " ",
                     display.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // Any other end of the start (a missing platform plugin, ...) is told
        // as itself, after what led to it; Qt then ends the program.
        const QtMessageHandler handler = passOn();
        passOnHeld();
        handler(type, context, text);
        return;
    }
    held().push_back({type, context.category ? context.category : "",
                      context.file ? context.file : "", context.function ? context.function : "",
                      context.line, text});
}

void passOnHeld()
{
    if (!passOn())
        return;
    qInstallMessageHandler(passOn());
    for (const Held& m : held()) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                         m.category.c_str());
        passOn()(m.type, context, m.text);
    }
    held().clear();
    passOn() = nullptr;
}

} // namespace

DisplayWatch::DisplayWatch() { passOn() = qInstallMessageHandler(holdMessage); }

void DisplayWatch::opened() { passOnHeld(); }

} // namespace corvale::ui
