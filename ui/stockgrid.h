#pragma once
// The stock as both windows show it: a row for each kind, a column for each
// age class, under the caption that names the player.
#include "state.h"

#include <QString>

namespace corvale::ui {

class StringGrid;

// The header row's kind and age columns, and the kinds down the header column.
void labelStock(StringGrid& grid);
// Every kind's count in each age class.
void showStock(StringGrid& grid, const GameState& state);
// "Corvale- " and the player's name: both windows' caption.
QString playerCaption(const GameState& state);

} // namespace corvale::ui
