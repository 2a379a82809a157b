/*
 * Sets up a new game's opening goldfish, money and week.
 */
#include "state.h"

namespace corvale {

void newGame(GameState& state)
{
    state.count(FishKind::Gold, AgeClass::Baby) = 5;
    state.money = 100.0;
    state.week = 1;
}

} // namespace corvale
