#include "appicon.h"

namespace corvale::ui {

QIcon appIcon()
{
    // The scalable file goes first, so that the icon is drawn by the SVG engine
    // and the PNGs are its exact images at their sizes.
    QIcon icon(QStringLiteral(":/icons/corvale.svg"));
    for (int size : {16, 48, 128})
        icon.addFile(QStringLiteral(":/icons/corvale-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace corvale::ui
