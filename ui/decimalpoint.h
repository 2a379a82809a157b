#pragma once
// FloatToStr writes the desktop's decimal separator, read now and whenever
// the desktop announces a change of its regional settings.
#include <QLocale>

#include <string>

namespace corvale::ui {

// The first character of the locale's decimal separator, "." when it has none.
std::string separatorOf(const QString& decimalPoint);
// Hands the system locale's separator to the number conversions.
void readDecimalSeparator();

} // namespace corvale::ui
