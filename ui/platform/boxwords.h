#pragma once
// The words on the game's boxes, in the player's language: their buttons
// and the confirmation's title.
#include <QString>

namespace corvale::ui {

QString okText();
QString cancelText();
QString yesText();
QString noText();
QString informationTitle();

} // namespace corvale::ui
