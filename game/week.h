#pragma once
// Food, feeding and the weekly cycle.
#include "dialogs.h"
#include "state.h"
#include "words.h"

namespace corvale {

inline constexpr const char* kWeekContext = "Week";
// In English; the player is given say(kWeekContext, ...) of them.
inline constexpr const char* kStarvedText =
    CORVALE_TEXT("Week", "You have not fed your fish so they are all DEAD!");
inline constexpr const char* kCannotFeedText = CORVALE_TEXT(
    "Week",
    "You Can not afford to feed you fish! You should sell some fish so you can afford to feed "
    "them. If you dont feed your fish they will all DIE!");

enum class FeedOutcome { None, Fed, CannotAfford };

// Sets foodAmount and foodCost from the stock.
void computeFood(GameState& state);
// Pays for this week's food if it can; call computeFood just before.
FeedOutcome feedFish(GameState& state);
// A fed week: babies grow up, young become adults, adults breed.
void growStock(GameState& state);
// An unfed week: every fish dies.
void nofood(GameState& state);
// What the player's view does between the parts of a week: the main window
// shows the new week number and Feed again before the fish grow or die, and
// holds its clock while the starvation message is open.
class WeekWatcher {
public:
    virtual ~WeekWatcher() = default;
    // The new week is counted; the fish have not grown or died yet.
    virtual void weekCounted(const GameState&) {}
    // Around the starvation message: no week may pass while it is read.
    virtual void starvationShown() {}
    virtual void starvationRead() {}
};

// One whole week: the week is counted, fed fish grow and breed or unfed ones
// die (and the player is told), then the new week's food is reckoned unpaid.
void weekStep(GameState& state, Dialogs& dialogs, WeekWatcher& watcher);
// The same with nobody watching between the parts.
void weekStep(GameState& state, Dialogs& dialogs);

} // namespace corvale
