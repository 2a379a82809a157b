#pragma once
// A text of the kind table (a row label, a price) in the player's language.
#include <QString>

namespace corvale::ui {

QString kindText(const char* source);

} // namespace corvale::ui
