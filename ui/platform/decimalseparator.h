#pragma once
// FloatToStr writes the desktop's decimal separator, read now and whenever
// the desktop announces a change of its regional settings.
#include <QLocale>

namespace corvale::ui {

// Hands a locale's decimal separator, as Qt gives it, to the number conversions.
void useDecimalSeparator(const QString& separator);
// Hands the system locale's separator to the number conversions.
void readDecimalSeparator();

} // namespace corvale::ui
