// Money is formed at 64-bit precision and stored as double. These pin the
// stored bit patterns, which printed text would hide (3.6 prints as 3.6 either way).
#include "state.h"
#include "trade.h"
#include "week.h"
#include "x87_ops.h"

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

// The same stream of operations as the x87 check, on any machine: a digest
// that differs here means this machine reckons some figure differently.
TEST(ExtendedMoney, StreamDigestIsTheX87s)
{
    EXPECT_EQ(corvale::testing::digest<corvale::testing::SoftArith>(corvale::testing::kDigestSeed,
                                                                    corvale::testing::kDigestCount),
              corvale::testing::kX87Digest);
}

// Worked out by the compiler: the kind table and the money helpers are constants.
static_assert(extMul(3, kOnePointTwo) == 3.6);
static_assert(extMul(1.0, kOneTwentieth) == 0.05);

TEST(ExtendedMoney, RoundingCornersAsTheX87HasThem)
{
    struct Case {
        const char* name;
        Extended got;
        Extended::X87 want;
    };
    const Extended onePlus = Extended::fromX87(0x3FFF, 0x8000000000000001u); // 1 + 2^-63
    const Case cases[] = {
        // 65 places apart and the larger mantissa odd: the bits shifted out
        // must still pull the difference below the half-way point.
        {"(1 + 2^-63) - 1.5 * 2^-65",
         onePlus - Extended::fromX87(0x3FBE, 0xC000000000000000u),
         {0x3FFF, 0x8000000000000001u}},
        {"(1 + 2^-63) + 2^-64, a tie to even",
         onePlus + Extended::fromX87(0x3FBF, 0x8000000000000000u),
         {0x3FFF, 0x8000000000000002u}},
        {"1 + 2^-64, a tie to even",
         Extended(1.0) + Extended::fromX87(0x3FBF, 0x8000000000000000u),
         {0x3FFF, 0x8000000000000000u}},
        {"1.2 x 3", Extended(3) * kOnePointTwo, {0x4000, 0xE666666666666667u}},
        {"x - x is +0", Extended(-2.5) - Extended(-2.5), {0x0000, 0}},
        {"-0 + -0 is -0", Extended(-0.0) + Extended(-0.0), {0x8000, 0}},
        {"the lowest int32",
         Extended(std::numeric_limits<std::int32_t>::min()),
         {0xC01E, 0x8000000000000000u}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.toX87().signExponent, c.want.signExponent) << c.name;
        EXPECT_EQ(c.got.toX87().mantissa, c.want.mantissa) << c.name;
    }
}

TEST(ExtendedMoney, NarrowingToDoubleAtItsEdges)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The largest double's mantissa, one more bit, then half a place more: rounds up and past.
    EXPECT_EQ(static_cast<double>(Extended::fromX87(0x43FE, 0xFFFFFFFFFFFFFC00u)), inf);
    EXPECT_EQ(static_cast<double>(Extended::fromX87(0x43FE, 0xFFFFFFFFFFFFFBFFu)),
              std::numeric_limits<double>::max());
    EXPECT_EQ(static_cast<double>(-Extended::fromX87(0x7FFF, 0x8000000000000000u)), -inf);
    // Half the least subnormal is a tie with zero, which is even; a little more is not.
    EXPECT_EQ(bits(static_cast<double>(Extended::fromX87(0x3BCC, 0x8000000000000000u))), 0u);
    EXPECT_EQ(static_cast<double>(Extended::fromX87(0x3BCC, 0x8000000000000001u)),
              std::numeric_limits<double>::denorm_min());
}
