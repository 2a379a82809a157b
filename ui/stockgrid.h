#pragma once
// The stock as both windows show it: a row for each kind, a column for each
// age class.
#include "state.h"

namespace corvale::ui {

class StringGrid;

// The header row's kind and age columns, and the kinds down the header column.
void labelStock(StringGrid& grid);
// Every kind's count in each age class.
void showStock(StringGrid& grid, const GameState& state);

} // namespace corvale::ui
