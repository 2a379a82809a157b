#pragma once
// Both windows' caption: it names the player.
#include "state.h"

#include <QString>

namespace corvale::ui {

// "Corvale- " and the player's name.
QString playerCaption(const GameState& state);

} // namespace corvale::ui
