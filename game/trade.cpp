#include "trade.h"

#include "counts.h"
#include "numtext.h"

#include <limits>

namespace corvale {

const std::array<TradeText, kKindCount> TradeTexts{{
    {"Buy How Many Gold Fish", "Sell How Many Gold Fish", " Goldfish this will cost £",
     " Goldfish this will make you £", " Goldfish left, Are you sure?"},
    {"Buy How Many Rainbow Fish", "Sell How Many Rainbow Fish", " Rainbow fish this will cost £",
     " Rainbow fish this will make you £", " Rainbow fish left, Are you sure?"},
    {"Buy How Many Catfish", "Sell How Many Catfish", " Catfish this will cost £",
     " Catfish this will make you £", " Catfish left, Are you sure?"},
    {"Buy How Many Fantail Fish", "Sell How Many Fantail Fish", " Fantail fish this will cost £",
     " Fantail fish this will make you £", " Fantail fish left, Are you sure?"},
    {"Buy How Many Angel Fish", "Sell How Many Angel Fish", " Angel fish this will cost £",
     " Angel fish this will make you £", " Angel fish left, Are you sure?"},
}};

namespace {

const TradeText& texts(FishKind kind) { return TradeTexts[static_cast<int>(kind)]; }

constexpr const char* kNoRoomText = "You do not have room for this number of fish!";

// A count held at 2147483647 can take no more fish: the money would go for nothing.
bool roomFor(const GameState& state, FishKind kind, std::int32_t quantity)
{
    return quantity <=
           std::numeric_limits<std::int32_t>::max() - state.count(kind, AgeClass::Adult);
}

} // namespace

BuyQuote quoteBuy(const GameState& state, FishKind kind, std::int32_t quantity)
{
    const double cost = extMul(quantity, info(kind).price);
    return {cost, !(cost > state.money)};
}

void applyBuy(GameState& state, FishKind kind, std::int32_t quantity, double cost)
{
    auto& adults = state.count(kind, AgeClass::Adult);
    adults = satAdd(adults, quantity);
    state.money = extSub(state.money, cost);
}

SellQuote quoteSell(const GameState& state, FishKind kind, std::int32_t quantity)
{
    const std::int32_t adults = state.count(kind, AgeClass::Adult);
    return {extMul(quantity, info(kind).price), satSub(adults, quantity), !(quantity > adults)};
}

void applySell(GameState& state, FishKind kind, std::int32_t remaining, double proceeds)
{
    state.count(kind, AgeClass::Adult) = remaining;
    state.money = extAdd(state.money, proceeds);
}

bool buyAction(GameState& state, FishKind kind, Dialogs& dialogs)
{
    const std::int32_t quantity =
        StrToInt(dialogs.InputBox("Buy Fish", texts(kind).buyPrompt, "0"));
    if (quantity < 0) {
        dialogs.ShowMessage("You can not buy a negative number of fish");
        return false;
    }
    const BuyQuote quote = quoteBuy(state, kind, quantity);
    if (quote.allowed) {
        // Asked only of a purchase the money covers: one it does not is
        // refused for that, whatever the count.
        if (!roomFor(state, kind, quantity)) {
            dialogs.ShowMessage(kNoRoomText);
            return false;
        }
        const std::string text = "Buy " + FloatToStr(quantity) + texts(kind).buyFragment +
                                 FloatToStr(quote.cost) + " Are you sure?";
        if (dialogs.MessageDlg(text) == mrYes) {
            // A fed week inside the box may have filled the count since.
            if (!roomFor(state, kind, quantity)) {
                dialogs.ShowMessage(kNoRoomText);
                return false;
            }
            applyBuy(state, kind, quantity, quote.cost);
            return true;
        }
    }
    if (!quoteBuy(state, kind, quantity).allowed)
        dialogs.ShowMessage("You Cannot afford to buy this number of fish");
    return false;
}

bool sellAction(GameState& state, FishKind kind, Dialogs& dialogs)
{
    const std::int32_t quantity =
        StrToInt(dialogs.InputBox("Sell Fish", texts(kind).sellPrompt, "0"));
    if (quantity < 0) {
        dialogs.ShowMessage("You can not sell a negative number of fish");
        return false;
    }
    const SellQuote quote = quoteSell(state, kind, quantity);
    if (quote.allowed) {
        const std::string text = "Sell " + FloatToStr(quantity) + texts(kind).sellFragment +
                                 FloatToStr(quote.proceeds) + " You will have " +
                                 IntToStr(quote.remaining) + texts(kind).sellTail;
        if (dialogs.MessageDlg(text) == mrYes) {
            // The clock may have run a week while the box was open: sell from
            // the fish there are now, not the ones there were when it opened.
            const SellQuote live = quoteSell(state, kind, quantity);
            if (live.allowed) {
                applySell(state, kind, live.remaining, quote.proceeds);
                return true;
            }
        }
    }
    if (!quoteSell(state, kind, quantity).allowed)
        dialogs.ShowMessage("You do not have this number of fish to sell!");
    return false;
}

} // namespace corvale
