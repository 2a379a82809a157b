#include "playercaption.h"

#include "qstr.h"

#include <QCoreApplication>

namespace corvale::ui {

QString playerCaption(const GameState& state)
{
    // The name goes in whole, after the translation is looked up: a "%1" in
    // a player's name stays as typed.
    const QString caption = QCoreApplication::translate("Caption", "Corvale- %1");
    const qsizetype place = caption.indexOf(QLatin1String("%1"));
    if (place < 0)
        return caption;
    return caption.left(place) + qs(state.playerName) + caption.mid(place + 2);
}

} // namespace corvale::ui
