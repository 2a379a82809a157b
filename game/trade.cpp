/*
 * Buys and sells adult fish at the kind table's fixed prices, through the player's dialogs. Each
 * button action reads a typed quantity with StrToInt, prices it with quoteBuy or quoteSell, asks
 * for confirmation, and only then changes the stock and money through applyBuy or applySell. The
 * quotes only read the state. Because a week can pass while the confirmation box is open, each
 * action checks the stock again after a yes. Every text goes through say under the trade context,
 * so the player reads it translated.
 */
#include "trade.h"

#include "counts.h"
#include "numtext.h"
#include "words.h"

#include <limits>

namespace corvale {

// Indexed by FishKind through texts(), so the rows must stay in the enum's order: Gold, Rainbow,
// Cat, Fantail, Angel. Each question keeps its places %1 and %2, and %3 when selling, whatever the
// translation.
const std::array<TradeText, kKindCount> TradeTexts{{
    {CORVALE_TEXT("Trade", "Buy How Many Gold Fish"),
     CORVALE_TEXT("Trade", "Sell How Many Gold Fish"),
     CORVALE_TEXT("Trade", "Buy %1 Goldfish this will cost £%2 Are you sure?"),
     CORVALE_TEXT(
         "Trade",
         "Sell %1 Goldfish this will make you £%2 You will have %3 Goldfish left, Are you sure?")},
    {CORVALE_TEXT("Trade", "Buy How Many Rainbow Fish"),
     CORVALE_TEXT("Trade", "Sell How Many Rainbow Fish"),
     CORVALE_TEXT("Trade", "Buy %1 Rainbow fish this will cost £%2 Are you sure?"),
     CORVALE_TEXT(
         "Trade",
         "Sell %1 Rainbow fish this will make you £%2 You will have %3 Rainbow fish left, Are you sure?")},
    {CORVALE_TEXT("Trade", "Buy How Many Catfish"), CORVALE_TEXT("Trade", "Sell How Many Catfish"),
     CORVALE_TEXT("Trade", "Buy %1 Catfish this will cost £%2 Are you sure?"),
     CORVALE_TEXT(
         "Trade",
         "Sell %1 Catfish this will make you £%2 You will have %3 Catfish left, Are you sure?")},
    {CORVALE_TEXT("Trade", "Buy How Many Fantail Fish"),
     CORVALE_TEXT("Trade", "Sell How Many Fantail Fish"),
     CORVALE_TEXT("Trade", "Buy %1 Fantail fish this will cost £%2 Are you sure?"),
     CORVALE_TEXT(
         "Trade",
         "Sell %1 Fantail fish this will make you £%2 You will have %3 Fantail fish left, Are you sure?")},
    {CORVALE_TEXT("Trade", "Buy How Many Angel Fish"),
     CORVALE_TEXT("Trade", "Sell How Many Angel Fish"),
     CORVALE_TEXT("Trade", "Buy %1 Angel fish this will cost £%2 Are you sure?"),
     CORVALE_TEXT(
         "Trade",
         "Sell %1 Angel fish this will make you £%2 You will have %3 Angel fish left, Are you sure?")},
}};

namespace {

const TradeText& texts(FishKind kind) { return TradeTexts[static_cast<int>(kind)]; }

constexpr const char* kNoRoomText =
    CORVALE_TEXT("Trade", "You do not have room for this number of fish!");

// A text of the trade's in the player's language.
std::string said(const char* source, std::initializer_list<std::string> figures = {})
{
    // Every trade text is looked up under kTradeContext, which must match the "Trade" context its
    // CORVALE_TEXT marks give the translators.
    return say(kTradeContext, source, figures);
}

// A count held at 2147483647 can take no more fish: the money would go for nothing.
bool roomFor(const GameState& state, FishKind kind, std::int32_t quantity)
{
    // Written as a subtraction from the maximum so that the test itself cannot overflow: with
    // 2147483640 adults, only quantities up to 7 fit.
    return quantity <=
           std::numeric_limits<std::int32_t>::max() - state.count(kind, AgeClass::Adult);
}

} // namespace

BuyQuote quoteBuy(const GameState& state, FishKind kind, std::int32_t quantity)
{
    const double cost = extMul(quantity, info(kind).price);
    // Money exactly equal to the cost still buys: three goldfish cost 3.6, so 3.6 pounds is
    // enough.
    return {cost, !(cost > state.money)};
}

void applyBuy(GameState& state, FishKind kind, std::int32_t quantity, double cost)
{
    // The cost is taken from the quote rather than priced again, so the money removed is the
    // figure the player confirmed.
    auto& adults = state.count(kind, AgeClass::Adult);
    adults = satAdd(adults, quantity);
    state.money = extSub(state.money, cost);
}

SellQuote quoteSell(const GameState& state, FishKind kind, std::int32_t quantity)
{
    const std::int32_t adults = state.count(kind, AgeClass::Adult);
    // Selling pays the same price as buying. With 5 adults, selling 3 gives three times the price
    // and leaves 2, while selling 6 is not allowed.
    return {extMul(quantity, info(kind).price), satSub(adults, quantity), !(quantity > adults)};
}

void applySell(GameState& state, FishKind kind, std::int32_t remaining, double proceeds)
{
    // The count is set, not reduced, so `remaining` must come from a quote of the current stock.
    state.count(kind, AgeClass::Adult) = remaining;
    state.money = extAdd(state.money, proceeds);
}

bool buyAction(GameState& state, FishKind kind, Dialogs& dialogs)
{
    // A typed answer that is not a number makes StrToInt throw before anything changes. The box
    // starts at "0", and a 0 is priced at nothing and still asked about.
    const std::int32_t quantity = StrToInt(dialogs.InputBox(said(CORVALE_TEXT("Trade", "Buy Fish")),
                                                            said(texts(kind).buyPrompt), "0"));
    if (quantity < 0) {
        dialogs.ShowMessage(
            said(CORVALE_TEXT("Trade", "You can not buy a negative number of fish")));
        return false;
    }
    const BuyQuote quote = quoteBuy(state, kind, quantity);
    if (quote.allowed) {
        // Asked only of a purchase the money covers: one it does not is
        // refused for that, whatever the count.
        if (!roomFor(state, kind, quantity)) {
            dialogs.ShowMessage(said(kNoRoomText));
            return false;
        }
        const std::string text =
            said(texts(kind).buyQuestion, {FloatToStr(quantity), FloatToStr(quote.cost)});
        if (dialogs.MessageDlg(text) == mrYes) {
            // A fed week inside the box may have filled the count since.
            if (!roomFor(state, kind, quantity)) {
                dialogs.ShowMessage(said(kNoRoomText));
                return false;
            }
            applyBuy(state, kind, quantity, quote.cost);
            return true;
        }
    }
    // Reached after an unaffordable quote or any answer other than yes. The purchase is priced
    // again against the current money, so a declined purchase the money covers returns with no
    // message.
    if (!quoteBuy(state, kind, quantity).allowed)
        dialogs.ShowMessage(
            said(CORVALE_TEXT("Trade", "You Cannot afford to buy this number of fish")));
    return false;
}

bool sellAction(GameState& state, FishKind kind, Dialogs& dialogs)
{
    const std::int32_t quantity = StrToInt(dialogs.InputBox(
        said(CORVALE_TEXT("Trade", "Sell Fish")), said(texts(kind).sellPrompt), "0"));
    if (quantity < 0) {
        dialogs.ShowMessage(
            said(CORVALE_TEXT("Trade", "You can not sell a negative number of fish")));
        return false;
    }
    const SellQuote quote = quoteSell(state, kind, quantity);
    if (quote.allowed) {
        const std::string text =
            said(texts(kind).sellQuestion,
                 {FloatToStr(quantity), FloatToStr(quote.proceeds), IntToStr(quote.remaining)});
        if (dialogs.MessageDlg(text) == mrYes) {
            // The clock may have run a week while the box was open: sell from
            // the fish there are now, not the ones there were when it opened.
            const SellQuote live = quoteSell(state, kind, quantity);
            if (live.allowed) {
                // The proceeds are the ones the player confirmed, but the remaining count comes
                // from the live quote.
                applySell(state, kind, live.remaining, quote.proceeds);
                return true;
            }
        }
    }
    // Like the buy side: a declined sale of fish the player has ends silently.
    if (!quoteSell(state, kind, quantity).allowed)
        dialogs.ShowMessage(
            said(CORVALE_TEXT("Trade", "You do not have this number of fish to sell!")));
    return false;
}

} // namespace corvale
