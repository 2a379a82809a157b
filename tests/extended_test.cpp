// Money is formed at 64-bit precision and stored as double. These pin the
// stored bit patterns, which printed text would hide (3.6 prints as 3.6 either way).
#include "state.h"
#include "trade.h"
#include "week.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace corvale;

namespace {

std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

std::vector<std::int32_t> sampleCounts()
{
    std::vector<std::int32_t> counts;
    for (std::int32_t n = 0; n <= 100000; ++n)
        counts.push_back(n);
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<std::int32_t> any(0, std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 100000; ++i)
        counts.push_back(any(rng));
    counts.push_back(std::numeric_limits<std::int32_t>::max());
    return counts;
}

} // namespace

TEST(ExtendedMoney, ThreeGoldfishCostTheDoubleNearestThreePointSix)
{
    GameState state;
    state.money = 100;
    EXPECT_EQ(bits(quoteBuy(state, FishKind::Gold, 3).cost), 0x400CCCCCCCCCCCCDu);
    // The same product in double precision lands one below: the test above
    // only passes when the product really is formed at extended precision.
    volatile double price = 1.2;
    EXPECT_EQ(bits(3 * price), 0x400CCCCCCCCCCCCCu);
}

TEST(ExtendedMoney, GoldProductIsNearestDoubleToSixFifthsOfTheCount)
{
    GameState state;
    state.money = 1e300;
    int doubleWouldDiffer = 0;
    for (std::int32_t n : sampleCounts()) {
        // n*6 is exact as a double, and IEEE division rounds once, correctly.
        const double nearest = static_cast<double>(std::int64_t{n} * 6) / 5.0;
        ASSERT_EQ(bits(quoteBuy(state, FishKind::Gold, n).cost), bits(nearest)) << n;
        ASSERT_EQ(bits(quoteSell(state, FishKind::Gold, n).proceeds), bits(nearest)) << n;
        volatile double price = 1.2;
        doubleWouldDiffer += (n * price != nearest);
    }
    EXPECT_GT(doubleWouldDiffer, 1000);
}

TEST(ExtendedMoney, FoodCostIsNearestDoubleToAmountOverTwenty)
{
    GameState state;
    int doubleWouldDiffer = 0;
    for (std::int32_t n : sampleCounts()) {
        // Rainbow babies eat a quarter unit each, so n of them eat n/4 units.
        state.count(FishKind::Rainbow, AgeClass::Baby) = n;
        computeFood(state);
        ASSERT_EQ(state.foodAmount, n / 4.0) << n;
        ASSERT_EQ(bits(state.foodCost), bits(state.foodAmount / 20.0)) << n;
        volatile double factor = 0.05;
        doubleWouldDiffer += (state.foodAmount * factor != state.foodAmount / 20.0);
    }
    EXPECT_GT(doubleWouldDiffer, 1000);
}
