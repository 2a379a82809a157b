#pragma once
// Food, feeding and the weekly cycle.
#include "dialogs.h"
#include "state.h"

namespace corvale {

inline constexpr const char* kStarvedText = "You have not fed your fish so they are all DEAD!";
inline constexpr const char* kCannotFeedText =
    "You Can not afford to feed you fish! You should sell some fish so you can afford to feed "
    "them. If you dont feed your fish they will all DIE!";

enum class FeedOutcome { None, Fed, CannotAfford };

// Sets foodAmount and foodCost from the stock.
void computeFood(GameState& state);
// Pays for this week's food if it can; call computeFood just before.
FeedOutcome feedFish(GameState& state);
// A fed week: babies grow up, young become adults, adults breed.
void growStock(GameState& state);
// An unfed week: every fish dies.
void nofood(GameState& state);
// One whole week without the windows: the starvation message goes to `dialogs`.
void weekStep(GameState& state, Dialogs& dialogs);

} // namespace corvale
