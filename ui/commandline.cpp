#include "commandline.h"

#include "language.h"

#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace corvale::ui {

namespace {

constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "CommandLine", "Usage: corvale [--help | --version]\n"
                   "Run a fish shop: buy, breed and feed aquarium fish, and make as much money\n"
                   "as you can. The game opens its windows on the desktop; it reads no files\n"
                   "and takes no other options.\n"
                   "\n"
                   "  --help     print this help and exit\n"
                   "  --version  print the version and exit\n"
                   "\n"
                   "The game speaks the desktop's language where it has a translation, and\n"
                   "English otherwise; LANGUAGE=C corvale plays it in English.\n");

// Asked before the application exists: the translation is read on its own.
QByteArray usage()
{
    QTranslator translator;
    if (!loadGameTranslation(translator))
        return kUsage;
    const QString text = translator.translate("CommandLine", kUsage);
    return text.isEmpty() ? QByteArray(kUsage) : text.toUtf8();
}

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv)
{
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--help") == 0) {
            std::fputs(usage().constData(), stdout);
            return 0;
        }
        if (std::strcmp(argv[n], "--version") == 0) {
            std::printf("corvale %s\n", CORVALE_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace corvale::ui
