#include "decimalseparator.h"

#include "numtext.h"

namespace corvale::ui {

void useDecimalSeparator(const QString& separator)
{
    // The conversions keep the first character of what they are given.
    SetDecimalSeparator(separator.toStdString());
}

void readDecimalSeparator() { useDecimalSeparator(QLocale::system().decimalPoint()); }

} // namespace corvale::ui
