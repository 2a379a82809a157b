#pragma once
// The rules speak UTF-8 std::string; the windows, QString.
#include <QString>

#include <string>

namespace corvale::ui {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }

} // namespace corvale::ui
