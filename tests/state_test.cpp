#include "counts.h"
#include "kinds.h"
#include "state.h"
#include "week.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace corvale;

TEST(NewGame, StartsWithFiveBabyGoldfishAHundredPoundsWeekOne)
{
    GameState state;
    state.playerName = "Ann";
    newGame(state);
    computeFood(state);
    for (FishKind k : kAllKinds)
        for (AgeClass a : kAllAges)
            EXPECT_EQ(state.count(k, a), k == FishKind::Gold && a == AgeClass::Baby ? 5 : 0);
    EXPECT_EQ(state.money, 100.0);
    EXPECT_EQ(state.week, 1);
    EXPECT_FALSE(state.fed);
    EXPECT_EQ(state.foodAmount, 2.5);
    EXPECT_EQ(state.foodCost, 0.125);
    EXPECT_EQ(state.playerName, "Ann");
}

TEST(KindTable, EveryKindInGridOrderWithItsPriceBreedNumberRationsAndTexts)
{
    for (int i = 0; i < kKindCount; ++i) {
        const corvale::testing::KindRow& want = corvale::testing::kKinds[i];
        const KindInfo& got = KindTable[i];
        SCOPED_TRACE(want.label);
        EXPECT_STREQ(got.label, want.label);
        EXPECT_STREQ(got.priceText, want.priceText);
        EXPECT_STREQ(got.breedText, want.breedText);
        EXPECT_EQ(got.breed, want.breed);
        // 1.2 is held at extended precision, so compare at the nearest double.
        EXPECT_EQ(static_cast<double>(got.price), want.price);
        for (int a = 0; a < kAgeCount; ++a)
            EXPECT_EQ(static_cast<double>(got.ration[a]), want.ration[a]) << "age " << a;
    }
}

TEST(Counts, SaturateAtTheInt32EdgesInsteadOfWrapping)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t a, b, sum, difference;
    } cases[] = {
        {1, 2, 3, -1},           {max, 1, max, max - 1}, {max, max, max, 0},
        {min, -1, min, min + 1}, {min, 1, min + 1, min}, {0, min, min, max},
        {-5, max, max - 5, min},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(satAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(satSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(Counts, WeekNumberWrapsInTwosComplement)
{
    EXPECT_EQ(nextWeek(1), 2);
    EXPECT_EQ(nextWeek(-1), 0);
    EXPECT_EQ(nextWeek(std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::min());
}
