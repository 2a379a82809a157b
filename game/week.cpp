#include "week.h"

#include "counts.h"

namespace corvale {

namespace {

// One kind's weekly food, added to the running total at extended precision.
// Counts times rations are exact at 64 bits, so no term can wrap.
Extended addKind(Extended total, const GameState& state, FishKind kind)
{
    for (AgeClass age : kAllAges)
        total += Extended(state.count(kind, age)) * info(kind).ration[static_cast<int>(age)];
    return total;
}

// The running total is rounded to double where the shop's ledger stored it:
// after Cat, after Rainbow and after Fantail.
double stored(Extended total) { return static_cast<double>(total); }

} // namespace

void computeFood(GameState& state)
{
    double total =
        stored(addKind(addKind(Extended(), state, FishKind::Gold), state, FishKind::Cat));
    total = stored(addKind(addKind(total, state, FishKind::Angel), state, FishKind::Rainbow));
    total = stored(addKind(total, state, FishKind::Fantail));
    state.foodAmount = total;
    state.foodCost = extMul(total, kOneTwentieth);
}

FeedOutcome feedFish(GameState& state)
{
    if (state.fed)
        return FeedOutcome::None;
    // Money exactly equal to the cost pays, as a trade that costs all the money does.
    if (state.money >= state.foodCost) {
        state.fed = true;
        state.money = extSub(state.money, state.foodCost);
        return FeedOutcome::Fed;
    }
    return FeedOutcome::CannotAfford;
}

void growStock(GameState& state)
{
    for (FishKind kind : kAllKinds) {
        auto& baby = state.count(kind, AgeClass::Baby);
        auto& young = state.count(kind, AgeClass::Young);
        auto& adult = state.count(kind, AgeClass::Adult);
        // Both divisions truncate toward zero; only the adults of last week breed.
        const std::int32_t born = (adult / 2) / (info(kind).breed / 2);
        adult = satAdd(adult, young);
        young = baby;
        baby = born;
    }
}

void nofood(GameState& state)
{
    for (auto& row : state.stock)
        row.fill(0);
}

void weekStep(GameState& state, Dialogs& dialogs, WeekWatcher& watcher)
{
    state.week = nextWeek(state.week);
    watcher.weekCounted(state);
    if (state.fed) {
        growStock(state);
    } else {
        nofood(state);
        watcher.starvationShown();
        dialogs.ShowMessage(say(kWeekContext, kStarvedText));
        watcher.starvationRead();
    }
    computeFood(state);
    state.fed = false;
}

void weekStep(GameState& state, Dialogs& dialogs)
{
    WeekWatcher nobody;
    weekStep(state, dialogs, nobody);
}

} // namespace corvale
