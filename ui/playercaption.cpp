#include "playercaption.h"

#include "qstr.h"

namespace corvale::ui {

QString playerCaption(const GameState& state) { return qs("Corvale- " + state.playerName); }

} // namespace corvale::ui
