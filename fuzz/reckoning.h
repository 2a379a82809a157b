#pragma once
// The shop's figures worked out a second way, for the game fuzzer to hold the
// rules to: the kind table and the texts written out as literals, food in
// whole quarter units, prices as exact products or one correctly rounded
// quotient, and money through the x87's own 80-bit arithmetic. None of it
// calls the rules' arithmetic.
#include "state.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace corvale::fuzz {

// The money rule's extended precision is the hardware's here; the fuzz tree
// is built for x86 only, where libFuzzer runs.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the game fuzzer checks money with the x87's 64-bit mantissa");

inline constexpr std::int32_t kMaxCount = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kMinWeek = std::numeric_limits<std::int32_t>::min();

struct Kind {
    std::int32_t breed;
    std::array<std::int64_t, 3> quarters; // ration of baby, young, adult, in quarter units
    double price;                         // 0 for Gold: 1.2 is no double, see tradeFigure
    const char* buyPrompt;
    const char* sellPrompt;
    const char* buyFragment;
    const char* sellFragment;
    const char* sellTail;
};

// clang-format off
inline constexpr std::array<Kind, 5> kKinds{{
    {2, {2, 4, 10}, 0, "Buy How Many Gold Fish", "Sell How Many Gold Fish", " Goldfish this will cost £", " Goldfish this will make you £", " Goldfish left, Are you sure?"},
    {4, {1, 2, 3}, 1.5, "Buy How Many Rainbow Fish", "Sell How Many Rainbow Fish", " Rainbow fish this will cost £", " Rainbow fish this will make you £", " Rainbow fish left, Are you sure?"},
    {6, {3, 5, 6}, 2.5, "Buy How Many Catfish", "Sell How Many Catfish", " Catfish this will cost £", " Catfish this will make you £", " Catfish left, Are you sure?"},
    {8, {2, 5, 8}, 2.25, "Buy How Many Fantail Fish", "Sell How Many Fantail Fish", " Fantail fish this will cost £", " Fantail fish this will make you £", " Fantail fish left, Are you sure?"},
    {10, {4, 10, 16}, 4.5, "Buy How Many Angel Fish", "Sell How Many Angel Fish", " Angel fish this will cost £", " Angel fish this will make you £", " Angel fish left, Are you sure?"},
}};
// clang-format on

inline constexpr const char* kStarved = "You have not fed your fish so they are all DEAD!";
inline constexpr const char* kCannotAfford = "You Cannot afford to buy this number of fish";
inline constexpr const char* kTooFew = "You do not have this number of fish to sell!";
inline constexpr const char* kNoRoom = "You do not have room for this number of fish!";
inline constexpr const char* kNegativeBuy = "You can not buy a negative number of fish";
inline constexpr const char* kNegativeSell = "You can not sell a negative number of fish";

// The stock's weekly food in quarter units: every ration is a whole number of
// quarters, and fifteen counts below 2^31 times at most 16 stay below 2^40.
inline std::int64_t foodQuarters(const GameState& s)
{
    std::int64_t total = 0;
    for (int k = 0; k < 5; ++k)
        for (int a = 0; a < 3; ++a)
            total += std::int64_t{s.stock[k][a]} * kKinds[k].quarters[a];
    return total;
}

// Both exact below 2^53, and an IEEE quotient is the nearest double to the
// true one: the food amount exactly, its cost at five pence a unit rounded once.
inline double foodAmount(const GameState& s) { return static_cast<double>(foodQuarters(s)) / 4; }
inline double foodCost(const GameState& s) { return static_cast<double>(foodQuarters(s)) / 80; }

// quantity x price rounded once: the nearest double to 6q/5 for Gold, and for
// the others an exact product (31 bits times a price of at most 4 bits).
inline double tradeFigure(int kind, std::int32_t quantity)
{
    if (kind == 0)
        return static_cast<double>(std::int64_t{quantity} * 6) / 5;
    return quantity * kKinds[kind].price;
}

// money -/+ figure formed with a 64-bit mantissa, rounded to double when stored.
inline double lessBy(double money, double figure)
{
    return static_cast<double>(static_cast<long double>(money) - figure);
}
inline double moreBy(double money, double figure)
{
    return static_cast<double>(static_cast<long double>(money) + figure);
}

inline std::int32_t weekAfter(std::int32_t week) { return week == kMaxCount ? kMinWeek : week + 1; }

} // namespace corvale::fuzz
