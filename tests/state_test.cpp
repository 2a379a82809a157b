#include "counts.h"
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

TEST(KindTable, RowsInGridOrderWithTheirFixedTexts)
{
    const char* labels[] = {"Gold", "Rainbow", "Cat", "Fantail", "Angel"};
    const char* prices[] = {"1.20", "1.50", "2.50", "2.25", "4.50"};
    const char* breeds[] = {"2", "4", "6", "8", "10"};
    for (int i = 0; i < kKindCount; ++i) {
        EXPECT_STREQ(KindTable[i].label, labels[i]);
        EXPECT_STREQ(KindTable[i].priceText, prices[i]);
        EXPECT_STREQ(KindTable[i].breedText, breeds[i]);
    }
}

TEST(Counts, SaturateAtTheInt32EdgesInsteadOfWrapping)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case { std::int32_t a, b, sum, difference; } cases[] = {
        {1, 2, 3, -1},
        {max, 1, max, max - 1},
        {max, max, max, 0},
        {min, -1, min, min + 1},
        {min, 1, min + 1, min},
        {0, min, min, max},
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
