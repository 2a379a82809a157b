#include "language.h"

#include "qtwords.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace corvale::ui {

namespace {

// The translations are built into the program, under this folder of its resources.
const QString kFolder = QStringLiteral(":/i18n");

bool isEnglish(const QString& language)
{
    const QLocale locale(language);
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

bool loadGameTranslation(QTranslator& translator, const QStringList& languages)
{
    for (QString language : languages) {
        if (isEnglish(language))
            return false;
        // "de-AT" is read as corvale_de_AT.qm, else corvale_de.qm.
        language.replace(u'-', u'_');
        if (translator.load(QStringLiteral("corvale_") + language, kFolder))
            return true;
    }
    return false;
}

void speak(QTranslator* translation)
{
    QCoreApplication::installTranslator(translation);
    static const QtWords words;
    SetWords(&words);
}

void speakPlayersLanguage()
{
    auto* game = new QTranslator(QCoreApplication::instance());
    if (!loadGameTranslation(*game)) {
        delete game;
        return;
    }
    // Qt's own, for the texts Qt gives the game's controls; the game plays
    // on without them when they are not installed.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + game->language(),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    speak(game);
}

} // namespace corvale::ui
