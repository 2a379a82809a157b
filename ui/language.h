#pragma once
// The player's language, chosen as every desktop program chooses it: the
// first of the desktop's languages (QLocale::uiLanguages: LANGUAGE, else
// LC_ALL, LC_MESSAGES, LANG) that the game speaks. English, or a language the
// game has no translation for, gives the game's own English texts.
#include <QLocale>
#include <QStringList>

class QTranslator;

namespace corvale::ui {

// Loads the game's translation for the first of `languages` it has, or
// stops at the first English one; false when the game speaks English.
bool loadGameTranslation(QTranslator& translator,
                         const QStringList& languages = QLocale::system().uiLanguages());

// Puts a translation of the game to work: the windows' texts and the rules'.
void speak(QTranslator* translation);

// The application speaks the player's language: the game's translation
// and Qt's own for the same language, so that the line edits' context menu
// reads alike. Call once the application exists.
void speakPlayersLanguage();

} // namespace corvale::ui
