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

// Qt 6.4's window systems say so this way when the display cannot be reached:
// the X one ("could not connect to display NAME") and the Wayland one
// ("Failed to create wl_display (REASON)"), each before the start ends. With
// no platform asked for, Qt tries Wayland where WAYLAND_DISPLAY is set, then X.
const QLatin1String kNoX("could not connect to display");
const QLatin1String kNoWayland("Failed to create wl_display");

bool saysNoDisplay(const Held& message)
{
    return message.text.startsWith(kNoX) || message.text.startsWith(kNoWayland);
}

// The display a window system could not open, as the player would name it:
// the X display as Qt says it, the Wayland one as the environment names it,
// by the default name where it does not; empty where there was no name.
std::string unopened(const Held& message)
{
    if (message.text.startsWith(kNoX))
        return message.text.mid(kNoX.size()).trimmed().toStdString();
    const std::string name = variable("WAYLAND_DISPLAY");
    return name.empty() ? "wayland-0" : name;
}

// Every display that could not be opened, in the order they were tried.
std::string unopenedDisplays()
{
    std::vector<std::string> names;
    for (const Held& message : held()) {
        if (!saysNoDisplay(message))
            continue;
        const std::string name = unopened(message);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    std::string said;
    for (const std::string& name : names)
        said += (said.empty() ? "" : " or ") + name;
    return said;
}

void passOnHeld();

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && std::any_of(held().begin(), held().end(), saysNoDisplay)) {
        const std::string display = unopenedDisplays();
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
