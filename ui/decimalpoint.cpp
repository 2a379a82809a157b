#include "decimalpoint.h"

#include "numtext.h"

namespace corvale::ui {

void useDecimalPoint(const QString& decimalPoint)
{
    // The conversions keep the first character of what they are given.
    SetDecimalSeparator(decimalPoint.toStdString());
}

void readDecimalSeparator() { useDecimalPoint(QLocale::system().decimalPoint()); }

} // namespace corvale::ui
