#include "commandline.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace corvale::ui {

namespace {

constexpr const char* kUsage =
    "Usage: corvale [--help | --version]\n"
    "Run a fish shop: buy, breed and feed aquarium fish, and make as much money\n"
    "as you can. The game opens its windows on the desktop; it reads no files\n"
    "and takes no other options.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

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

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // During the start nothing but the window system's failure is fatal.
        const std::string display = triedDisplay();
        std::fprintf(stderr, "corvale: cannot open display%s%s\n", display.empty() ? "" : " ",
                     display.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    held().push_back({type, context.category ? context.category : "",
                      context.file ? context.file : "", context.function ? context.function : "",
                      context.line, text});
}

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv)
{
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[n], "--version") == 0) {
            std::printf("corvale %s\n", CORVALE_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

DisplayWatch::DisplayWatch() { passOn() = qInstallMessageHandler(holdMessage); }

void DisplayWatch::opened()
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

} // namespace corvale::ui
