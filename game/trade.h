#pragma once
// Buying and selling adult fish at the fixed prices.
#include "dialogs.h"
#include "state.h"

#include <cstdint>

namespace corvale {

// One kind's texts, in English; the player reads them through say(kTradeContext, ...).
// The confirmations are whole sentences: %1 the quantity, %2 the cost or the
// proceeds in pounds, %3 the adults left after a sale.
struct TradeText {
    const char* buyPrompt;
    const char* sellPrompt;
    const char* buyQuestion;
    const char* sellQuestion;
};

inline constexpr const char* kTradeContext = "Trade";

extern const std::array<TradeText, kKindCount> TradeTexts;

struct BuyQuote {
    double cost;
    bool allowed;
};

struct SellQuote {
    double proceeds;
    std::int32_t remaining;
    bool allowed;
};

BuyQuote quoteBuy(const GameState& state, FishKind kind, std::int32_t quantity);
void applyBuy(GameState& state, FishKind kind, std::int32_t quantity, double cost);
SellQuote quoteSell(const GameState& state, FishKind kind, std::int32_t quantity);
void applySell(GameState& state, FishKind kind, std::int32_t remaining, double proceeds);

// The buy and sell buttons: prompt, price, confirm, trade. True when a trade
// was done. A quantity that is not a number throws ConvertError, nothing changed.
bool buyAction(GameState& state, FishKind kind, Dialogs& dialogs);
bool sellAction(GameState& state, FishKind kind, Dialogs& dialogs);

} // namespace corvale
