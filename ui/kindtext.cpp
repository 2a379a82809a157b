#include "kindtext.h"

#include <QCoreApplication>

namespace corvale::ui {

QString kindText(const char* source) { return QCoreApplication::translate("Kinds", source); }

} // namespace corvale::ui
