#include "decimalpoint.h"

#include "numtext.h"

namespace corvale::ui {

std::string separatorOf(const QString& decimalPoint)
{
    if (decimalPoint.isEmpty())
        return ".";
    const qsizetype length = decimalPoint.at(0).isHighSurrogate() ? 2 : 1;
    return decimalPoint.left(length).toStdString();
}

void readDecimalSeparator()
{
    SetDecimalSeparator(separatorOf(QLocale::system().decimalPoint()));
}

} // namespace corvale::ui
