/*
 * Tests the weekly rules: how computeFood prices the stock's food, how feedFish charges it once a
 * week, how growStock ages and breeds the fish, and how weekStep counts the week and then grows a
 * fed stock or starves an unfed one. Row gathers one kind's baby, young and adult counts so a
 * whole age row is compared and printed at once. feedAndWait plays a week in the window's order
 * (food computed, paid, then the clock's step), and started gives a new game with its first week's
 * food already computed.
 */
#include "fake_dialogs.h"
#include "fake_week_watcher.h"
#include "kinds.h"
#include "week.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

using namespace corvale;
using corvale::testing::FakeDialogs;
using corvale::testing::FakeWeekWatcher;

namespace {

// The largest count a cell holds; the saturation and wrap tests start from it.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Row {
    std::int32_t baby, young, adult;
};

// Reads kind k's three counts in Baby, Young, Adult order, matching Row's fields.
Row row(const GameState& s, FishKind k)
{
    return {s.count(k, AgeClass::Baby), s.count(k, AgeClass::Young), s.count(k, AgeClass::Adult)};
}

bool operator==(const Row& a, const Row& b)
{
    return a.baby == b.baby && a.young == b.young && a.adult == b.adult;
}

// Lets gtest print a Row as {baby, young, adult} when an EXPECT_EQ on rows fails.
std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << "{" << r.baby << ", " << r.young << ", " << r.adult << "}";
}

// What the Feed button and the clock do in a played week.
void feedAndWait(GameState& state, Dialogs& dialogs)
{
    // Food is recomputed first so feedFish charges for the stock as it stands; if feeding is
    // refused, the fatal assert leaves the helper before weekStep, so no week is played unfed.
    computeFood(state);
    ASSERT_EQ(feedFish(state), FeedOutcome::Fed);
    weekStep(state, dialogs);
}

GameState started()
{
    GameState state;
    newGame(state);
    // feedFish charges state.foodCost as it stands, so it is filled from the new game's stock
    // here.
    computeFood(state);
    return state;
}

} // namespace

// Four fish's food costs a fifth of one ration, written out as the decimal
// it is: a quotient worked out here would carry the x87's excess precision
// on 32-bit x86 and miss the double the game stores.
double fifthOf(double ration)
{
    static constexpr std::array<std::array<double, 2>, 9> fifths{{{0.25, 0.05},
                                                                  {0.5, 0.1},
                                                                  {0.75, 0.15},
                                                                  {1, 0.2},
                                                                  {1.25, 0.25},
                                                                  {1.5, 0.3},
                                                                  {2, 0.4},
                                                                  {2.5, 0.5},
                                                                  {4, 0.8}}};
    // A ration not in the table is reported as a failure, and 0 is returned so the caller's checks
    // still run.
    for (const auto& [r, fifth] : fifths)
        if (r == ration)
            return fifth;
    ADD_FAILURE() << "no fifth written out for the ration " << ration;
    return 0;
}

TEST(ComputeFood, EachCellEatsItsRation)
{
    // Each cell is tested alone with four fish in a fresh state, so the amount is 4 × ration and
    // the cost 4 × ration / 20: for a ration of 0.5, amount 2 and cost 0.1.
    for (FishKind k : kAllKinds)
        for (AgeClass a : kAllAges) {
            GameState state;
            state.count(k, a) = 4;
            computeFood(state);
            const double ration = corvale::testing::kindRow(k).ration[static_cast<int>(a)];
            EXPECT_EQ(state.foodAmount, 4 * ration) << info(k).label << " " << int(a);
            EXPECT_EQ(state.foodCost, fifthOf(ration));
        }
}

TEST(ComputeFood, NoFishEatNothing)
{
    GameState state;
    // Stale values are planted so the test shows computeFood overwrites both fields when the stock
    // is empty.
    state.foodAmount = 7;
    state.foodCost = 1;
    computeFood(state);
    EXPECT_EQ(state.foodAmount, 0.0);
    EXPECT_EQ(state.foodCost, 0.0);
}

TEST(ComputeFood, FullStockNeverWrapsNegative)
{
    // Four times the largest Angel adult count, twice the Fantail one: as
    // 32-bit products these would wrap to -4 and -2.
    GameState state;
    // Every kind and age is set to kMax, so the sum matches only if each count × ration is formed
    // without 32-bit overflow.
    for (auto& r : state.stock)
        r.fill(kMax);
    computeFood(state);
    EXPECT_EQ(state.foodAmount, 20.25 * kMax);  // one fish of every kind and age eats 20.25
    EXPECT_EQ(state.foodCost, 2174327192.5875); // the double nearest a twentieth of that
}

TEST(FeedFish, PaysOnceAWeekAndRefusesWhenShort)
{
    // Each case gives money, the week's cost and whether the fish were already fed, and expects
    // the outcome, the money left and the fed flag; once fed, feedFish returns None and takes
    // nothing, even when the money is short.
    struct Case {
        const char* name;
        double money, cost;
        bool fed;
        FeedOutcome outcome;
        double moneyAfter;
        bool fedAfter;
    } cases[] = {
        {"pays", 100, 0.125, false, FeedOutcome::Fed, 99.875, true},
        {"short", 0.1, 0.125, false, FeedOutcome::CannotAfford, 0.1, false},
        {"exactly enough pays, leaving 0", 0.125, 0.125, false, FeedOutcome::Fed, 0, true},
        {"no fish costs nothing", 3, 0, false, FeedOutcome::Fed, 3, true},
        {"second press takes nothing", 100, 0.125, true, FeedOutcome::None, 100, true},
        {"shortfall after feeding is silent", 0.1, 0.125, true, FeedOutcome::None, 0.1, true},
    };
    for (const auto& c : cases) {
        GameState state;
        state.money = c.money;
        state.foodCost = c.cost;
        state.fed = c.fed;
        EXPECT_EQ(feedFish(state), c.outcome) << c.name;
        EXPECT_EQ(state.money, c.moneyAfter) << c.name;
        EXPECT_EQ(state.fed, c.fedAfter) << c.name;
    }
}

TEST(GrowStock, AdultsBreedOneBabyPerBreedNumber)
{
    // The expected births fit adults divided by a per-kind number, rounded down: Gold 5 → 2 and 3
    // → 1 (by 2), Rainbow 8 → 2 (by 4), Cat 12 → 2 (by 6), Fantail 17 → 2 (by 8), Angel 11 → 1 and
    // kMax → kMax / 10 (by 10).
    struct Case {
        FishKind kind;
        std::int32_t adults, born;
    } cases[] = {
        {FishKind::Gold, 5, 2},    {FishKind::Gold, 3, 1},    {FishKind::Gold, 1, 0},
        {FishKind::Rainbow, 7, 1}, {FishKind::Rainbow, 8, 2}, {FishKind::Cat, 5, 0},
        {FishKind::Cat, 12, 2},    {FishKind::Fantail, 7, 0}, {FishKind::Fantail, 17, 2},
        {FishKind::Angel, 9, 0},   {FishKind::Angel, 11, 1},  {FishKind::Angel, kMax, kMax / 10},
    };
    for (const auto& c : cases) {
        GameState state;
        state.count(c.kind, AgeClass::Adult) = c.adults;
        growStock(state);
        // Only adults were set, so after one step the row is the newborns, no young, and the
        // adults unchanged.
        EXPECT_EQ(row(state, c.kind), (Row{c.born, 0, c.adults})) << info(c.kind).label;
    }
}

TEST(GrowStock, OnlyLastWeeksAdultsBreedAndEveryClassMovesUp)
{
    GameState state;
    state.count(FishKind::Rainbow, AgeClass::Baby) = 6;
    state.count(FishKind::Rainbow, AgeClass::Young) = 10;
    state.count(FishKind::Rainbow, AgeClass::Adult) = 3;
    // Babies become young (6) and the 10 young join the 3 adults (13) in the same step.
    growStock(state);
    // 3 adults breed none, though 13 would have bred 3.
    EXPECT_EQ(row(state, FishKind::Rainbow), (Row{0, 6, 13}));
}

TEST(GrowStock, AdultCountSaturates)
{
    GameState state;
    state.count(FishKind::Cat, AgeClass::Young) = 10;
    state.count(FishKind::Cat, AgeClass::Adult) = kMax - 3;
    // kMax − 3 adults plus 10 young would pass the int32 limit; the count is held at kMax instead.
    growStock(state);
    EXPECT_EQ(state.count(FishKind::Cat, AgeClass::Adult), kMax);
}

TEST(WeekStep, FiveBabyGoldfishFedEveryWeek)
{
    GameState state = started();
    FakeDialogs dialogs;
    // The five baby goldfish are young after week 1 and adults after week 2; from then the 5
    // adults breed 5 / 2 = 2 babies each week, and in week 5 the previous 2 young join them to
    // make 7.
    const Row expected[] = {{0, 5, 0}, {0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {2, 2, 7}};
    for (int i = 0; i < 5; ++i) {
        feedAndWait(state, dialogs);
        // The first step leads to week 2, so a new game starts at week 1; each step also clears
        // fed for the next week.
        EXPECT_EQ(state.week, i + 2);
        EXPECT_EQ(row(state, FishKind::Gold), expected[i]) << "week " << state.week;
        EXPECT_FALSE(state.fed);
    }
    // Fed weeks open no dialogs at all.
    EXPECT_TRUE(dialogs.transcript.empty());
    // Paid 0.125, 0.25, 0.625, 0.675 and 0.775 for weeks 1 to 5.
    EXPECT_NEAR(state.money, 100 - 2.45, 1e-12);
}

TEST(WeekStep, AnUnfedWeekKillsEveryFishAndSaysSo)
{
    GameState state = started();
    // The 12 Angels are added after the food was computed, and die with the rest though they were
    // never priced.
    state.count(FishKind::Angel, AgeClass::Adult) = 12;
    state.playerName = "Ann";
    FakeDialogs dialogs;
    for (int week = 2; week <= 3; ++week) { // said again with no fish left to die
        weekStep(state, dialogs);
        EXPECT_EQ(state.week, week);
    }
    for (const auto& r : state.stock)
        for (auto n : r)
            EXPECT_EQ(n, 0);
    // Starvation empties the stock and the food figures but leaves the money and the name alone.
    EXPECT_EQ(state.money, 100.0);
    EXPECT_EQ(state.playerName, "Ann");
    EXPECT_EQ(state.foodAmount, 0.0);
    EXPECT_EQ(state.foodCost, 0.0);
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{kStarvedText, kStarvedText}));
}

TEST(WeekStep, FishBoughtAfterFeedingAreNotChargedThatWeek)
{
    GameState state = started();
    FakeDialogs dialogs;
    computeFood(state);
    ASSERT_EQ(feedFish(state), FeedOutcome::Fed);
    // feedFish has already set fed, so the larger stock is neither charged nor refused this week.
    state.count(FishKind::Angel, AgeClass::Adult) = 100; // bought after paying
    EXPECT_EQ(feedFish(state), FeedOutcome::None);
    EXPECT_EQ(state.money, 99.875);
    weekStep(state, dialogs);
    // The 100 Angel adults still breed at the step: 100 / 10 = 10 babies.
    EXPECT_EQ(state.count(FishKind::Angel, AgeClass::Baby), 10);
    // weekStep recomputes the food for the grown stock: five young goldfish and ten baby Angels at
    // 1.0 each, and 100 adult Angels at 4.0.
    EXPECT_EQ(state.foodAmount, 5 * 1.0 + 10 * 1.0 + 100 * 4.0);
}

// The window shows the new week before the fish grow or die, and its clock
// stops only while the starvation message is open.
TEST(WeekStep, TheWatcherSeesTheWeekCountedBeforeTheFishChange)
{
    GameState state = started();
    state.count(FishKind::Gold, AgeClass::Young) = 4;
    FakeDialogs dialogs;
    FakeWeekWatcher watcher(dialogs);
    computeFood(state);
    ASSERT_EQ(feedFish(state), FeedOutcome::Fed);
    // The first step is fed, so week 2 is reported before the four young grow; the second is
    // unfed, so week 3 is reported with the adults still 4, and the starvation message sits
    // between the clock's stop and start.
    weekStep(state, dialogs, watcher);
    EXPECT_EQ(state.count(FishKind::Gold, AgeClass::Adult), 4);
    weekStep(state, dialogs, watcher);
    EXPECT_EQ(dialogs.transcript,
              (std::vector<std::string>{"week counted: 2, gold adults 0",
                                        "week counted: 3, gold adults 4", "clock stops",
                                        std::string("message: ") + kStarvedText, "clock starts"}));
}

TEST(WeekStep, WeekNumberWrapsAtTheTop)
{
    GameState state;
    state.week = kMax;
    // fed is set so the step does not starve, leaving only the counter under test: one past kMax
    // lands on the int32 minimum.
    state.fed = true;
    FakeDialogs dialogs;
    weekStep(state, dialogs);
    EXPECT_EQ(state.week, std::numeric_limits<std::int32_t>::min());
}

TEST(WeekStep, ALongBreedingGameSaturatesInsteadOfGoingNegative)
{
    // With the food always paid, five goldfish pass 2^31 in about a hundred weeks.
    GameState state = started();
    // Money large enough that feedFish never refuses over the 400 weeks.
    state.money = 1e300;
    FakeDialogs dialogs;
    std::int32_t lastAdults = 0;
    for (int week = 0; week < 400; ++week) {
        feedAndWait(state, dialogs);
        for (const auto& r : state.stock)
            for (auto n : r)
                ASSERT_GE(n, 0) << "week " << state.week;
        const auto adults = state.count(FishKind::Gold, AgeClass::Adult);
        // Adults never fall: each step only adds the young to them, and saturation keeps the sum
        // from wrapping.
        ASSERT_GE(adults, lastAdults) << "week " << state.week;
        lastAdults = adults;
        ASSERT_GE(state.foodAmount, 0.0);
    }
    EXPECT_EQ(lastAdults, kMax);
}
