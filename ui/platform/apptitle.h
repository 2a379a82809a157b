#pragma once
// The title every message box carries: the program file's own name.
#include <QString>

namespace corvale::ui {

// "games/corvale" -> "corvale", "FISH.EXE" -> "Fish": the base name up to
// its first ".", the first letter as it stands, the rest lower case.
QString titleFromPath(const QString& path);
// The title of this run, from argv[0].
QString appTitle();

} // namespace corvale::ui
