#include "qtwords.h"

#include <QCoreApplication>

namespace corvale::ui {

std::string QtWords::translate(const char* context, const char* source) const
{
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace corvale::ui
