#include "apptitle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace corvale::ui {

QString titleFromPath(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const QString stem = name.left(name.indexOf(u'.'));
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString appTitle() { return titleFromPath(QCoreApplication::arguments().value(0)); }

} // namespace corvale::ui
