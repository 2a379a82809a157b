#include "fake_dialogs.h"
#include "numtext.h"
#include "trade.h"
#include "week.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace corvale;
using corvale::testing::FakeDialogs;
using Lines = std::vector<std::string>;

namespace {

class Trade : public ::testing::Test {
protected:
    GameState state;
    FakeDialogs dialogs;

    void SetUp() override { state.money = 100; }

    std::int32_t& adults(FishKind k) { return state.count(k, AgeClass::Adult); }

    // A week passes inside the confirmation box: the first hook runs in the
    // quantity prompt and arms the second, which runs in the confirmation.
    void weekDuringConfirmation()
    {
        dialogs.whileOpen = [this] { dialogs.whileOpen = [this] { weekStep(state, clock); }; };
    }
    FakeDialogs clock; // hears the starvation message of that week

    bool buy(FishKind k, const std::string& answer, ModalResult confirm = mrYes)
    {
        dialogs.inputs.push_back(answer);
        dialogs.confirms.push_back(confirm);
        return buyAction(state, k, dialogs);
    }

    bool sell(FishKind k, const std::string& answer, ModalResult confirm = mrYes)
    {
        dialogs.inputs.push_back(answer);
        dialogs.confirms.push_back(confirm);
        return sellAction(state, k, dialogs);
    }
};

} // namespace

TEST_F(Trade, BuyingFiveGoldfish)
{
    EXPECT_TRUE(buy(FishKind::Gold, "5"));
    EXPECT_EQ(dialogs.transcript,
              (Lines{"input: Buy Fish | Buy How Many Gold Fish | 0",
                     "confirm: Buy 5 Goldfish this will cost £6 Are you sure?"}));
    EXPECT_EQ(adults(FishKind::Gold), 5);
    EXPECT_EQ(state.money, 94.0);
}

TEST_F(Trade, SellingTwoOfFiveAngelFish)
{
    adults(FishKind::Angel) = 5;
    EXPECT_TRUE(sell(FishKind::Angel, "2"));
    EXPECT_EQ(dialogs.transcript,
              (Lines{"input: Sell Fish | Sell How Many Angel Fish | 0",
                     "confirm: Sell 2 Angel fish this will make you £9 You will have 3 Angel fish "
                     "left, Are you sure?"}));
    EXPECT_EQ(adults(FishKind::Angel), 3);
    EXPECT_EQ(state.money, 109.0);
}

TEST_F(Trade, EveryKindHasItsOwnPromptsAndConfirmations)
{
    struct Case {
        FishKind kind;
        Lines buy, sell;
    } cases[] = {
        {FishKind::Gold,
         {"input: Buy Fish | Buy How Many Gold Fish | 0",
          "confirm: Buy 2 Goldfish this will cost £2.4 Are you sure?"},
         {"input: Sell Fish | Sell How Many Gold Fish | 0",
          "confirm: Sell 1 Goldfish this will make you £1.2 You will have 1 Goldfish left, Are you sure?"}},
        {FishKind::Rainbow,
         {"input: Buy Fish | Buy How Many Rainbow Fish | 0",
          "confirm: Buy 2 Rainbow fish this will cost £3 Are you sure?"},
         {"input: Sell Fish | Sell How Many Rainbow Fish | 0",
          "confirm: Sell 1 Rainbow fish this will make you £1.5 You will have 1 Rainbow fish left, Are you sure?"}},
        {FishKind::Cat,
         {"input: Buy Fish | Buy How Many Catfish | 0",
          "confirm: Buy 2 Catfish this will cost £5 Are you sure?"},
         {"input: Sell Fish | Sell How Many Catfish | 0",
          "confirm: Sell 1 Catfish this will make you £2.5 You will have 1 Catfish left, Are you sure?"}},
        {FishKind::Fantail,
         {"input: Buy Fish | Buy How Many Fantail Fish | 0",
          "confirm: Buy 2 Fantail fish this will cost £4.5 Are you sure?"},
         {"input: Sell Fish | Sell How Many Fantail Fish | 0",
          "confirm: Sell 1 Fantail fish this will make you £2.25 You will have 1 Fantail fish left, Are you sure?"}},
        {FishKind::Angel,
         {"input: Buy Fish | Buy How Many Angel Fish | 0",
          "confirm: Buy 2 Angel fish this will cost £9 Are you sure?"},
         {"input: Sell Fish | Sell How Many Angel Fish | 0",
          "confirm: Sell 1 Angel fish this will make you £4.5 You will have 1 Angel fish left, Are you sure?"}},
    };
    for (const auto& c : cases) {
        dialogs.transcript.clear();
        ASSERT_TRUE(buy(c.kind, "2"));
        EXPECT_EQ(dialogs.transcript, c.buy);
        dialogs.transcript.clear();
        ASSERT_TRUE(sell(c.kind, "1"));
        EXPECT_EQ(dialogs.transcript, c.sell);
        EXPECT_EQ(adults(c.kind), 1);
    }
    // Bought 2 and sold 1 of each: down by one of every price.
    EXPECT_NEAR(state.money, 100 - (1.2 + 1.5 + 2.5 + 2.25 + 4.5), 1e-12);
}

TEST_F(Trade, CancelAtThePromptTradesZeroFish)
{
    adults(FishKind::Gold) = 5;
    EXPECT_TRUE(buy(FishKind::Gold, "0"));
    EXPECT_TRUE(sell(FishKind::Gold, "0"));
    EXPECT_EQ(dialogs.transcript[1], "confirm: Buy 0 Goldfish this will cost £0 Are you sure?");
    EXPECT_EQ(
        dialogs.transcript[3],
        "confirm: Sell 0 Goldfish this will make you £0 You will have 5 Goldfish left, Are you sure?");
    EXPECT_EQ(adults(FishKind::Gold), 5);
    EXPECT_EQ(state.money, 100.0);
}

TEST_F(Trade, OnlyYesChangesAnything)
{
    adults(FishKind::Cat) = 4;
    for (ModalResult answer : {mrNo, mrCancel}) {
        dialogs.transcript.clear();
        EXPECT_FALSE(buy(FishKind::Cat, "3", answer));
        EXPECT_FALSE(sell(FishKind::Cat, "3", answer));
        EXPECT_EQ(dialogs.messages(), Lines{}) << "an allowed trade is not refused afterwards";
    }
    EXPECT_EQ(adults(FishKind::Cat), 4);
    EXPECT_EQ(state.money, 100.0);
}

TEST_F(Trade, ACostEqualToTheMoneyIsAllowedAndLeavesNothing)
{
    state.money = 6;
    EXPECT_TRUE(buy(FishKind::Gold, "5"));
    EXPECT_EQ(state.money, 0.0);
}

TEST_F(Trade, SellingEveryAdultLeavesNone)
{
    adults(FishKind::Fantail) = 7;
    EXPECT_TRUE(sell(FishKind::Fantail, "7"));
    EXPECT_EQ(adults(FishKind::Fantail), 0);
    EXPECT_EQ(state.money, 100 + 7 * 2.25);
}

TEST_F(Trade, RefusalsAskNothingAndChangeNothing)
{
    adults(FishKind::Rainbow) = 3;
    struct Case {
        bool buying;
        FishKind kind;
        const char* answer;
        const char* refusal;
    } cases[] = {
        {true, FishKind::Gold, "84", "You Cannot afford to buy this number of fish"}, // £100.80
        {true, FishKind::Angel, "2147483647", "You Cannot afford to buy this number of fish"},
        {false, FishKind::Rainbow, "4", "You do not have this number of fish to sell!"},
        {false, FishKind::Gold, "1", "You do not have this number of fish to sell!"},
        {true, FishKind::Gold, "-5", "You can not buy a negative number of fish"},
        {true, FishKind::Angel, "$FFFFFFFF", "You can not buy a negative number of fish"},
        {false, FishKind::Rainbow, "-1", "You can not sell a negative number of fish"},
        {false, FishKind::Rainbow, "$80000000", "You can not sell a negative number of fish"},
    };
    for (const auto& c : cases) {
        dialogs.transcript.clear();
        dialogs.inputs = {c.answer};
        const bool done =
            c.buying ? buyAction(state, c.kind, dialogs) : sellAction(state, c.kind, dialogs);
        EXPECT_FALSE(done) << c.answer;
        ASSERT_EQ(dialogs.transcript.size(), 2u) << c.answer;
        EXPECT_EQ(dialogs.transcript[1], std::string("message: ") + c.refusal) << c.answer;
    }
    EXPECT_EQ(state.money, 100.0);
    EXPECT_EQ(adults(FishKind::Rainbow), 3);
    EXPECT_EQ(adults(FishKind::Gold), 0);
    EXPECT_EQ(adults(FishKind::Angel), 0);
}

TEST_F(Trade, HexadecimalQuantities)
{
    struct Case {
        const char* answer;
        std::int32_t quantity;
    } cases[] = {{"$A", 10}, {"x1F", 31}, {"0x10", 16}, {"   7", 7}};
    std::int32_t total = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(buy(FishKind::Rainbow, c.answer)) << c.answer;
        total += c.quantity;
        EXPECT_EQ(adults(FishKind::Rainbow), total) << c.answer;
    }
    EXPECT_EQ(dialogs.transcript[1],
              "confirm: Buy 10 Rainbow fish this will cost £15 Are you sure?");
}

TEST_F(Trade, AnAnswerThatIsNotANumberEndsTheTradeUnchanged)
{
    adults(FishKind::Gold) = 5;
    for (const char* answer : {"five", "", "1.5", "5 ", "+$5", "0x", "\t5"}) {
        dialogs.transcript.clear();
        dialogs.inputs = {answer};
        EXPECT_THROW(buyAction(state, FishKind::Gold, dialogs), ConvertError) << answer;
        dialogs.inputs = {answer};
        EXPECT_THROW(sellAction(state, FishKind::Gold, dialogs), ConvertError) << answer;
        EXPECT_EQ(dialogs.transcript.size(), 2u) << "only the two prompts were shown";
    }
    EXPECT_EQ(adults(FishKind::Gold), 5);
    EXPECT_EQ(state.money, 100.0);
}

// A count at the top of its range cannot grow: a purchase past 2147483647
// would take the money and add nothing, so it is refused before any confirmation.
TEST_F(Trade, APurchaseThatCannotBeKeptIsRefusedBeforeConfirming)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t adults;
        const char* answer;
        bool refused;
    } cases[] = {
        {kMax, "1", true},  {kMax - 4, "5", true},   {kMax - 4, "4", false},
        {kMax, "0", false}, {1, "2147483647", true}, {0, "2147483647", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        adults(FishKind::Gold) = c.adults;
        state.money = 1e12;
        dialogs.transcript.clear();
        const bool done = buy(FishKind::Gold, c.answer);
        dialogs.confirms.clear();
        EXPECT_EQ(done, !c.refused);
        if (c.refused) {
            EXPECT_EQ(dialogs.transcript,
                      (Lines{"input: Buy Fish | Buy How Many Gold Fish | 0",
                             "message: You do not have room for this number of fish!"}));
            EXPECT_EQ(adults(FishKind::Gold), c.adults);
            EXPECT_EQ(state.money, 1e12);
        } else {
            EXPECT_EQ(adults(FishKind::Gold), c.adults + std::stoi(c.answer));
        }
    }
}

// Money is asked about first: a purchase the money does not cover is refused
// for that whatever room there is; only one it covers can be refused for room.
TEST_F(Trade, AffordabilityIsAskedBeforeRoom)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        double money;
        std::int32_t adults;
        const char* answer;
        const char* refusal;
    };
    const Case cases[] = {
        {100, 1, "2147483647", "You Cannot afford to buy this number of fish"},
        {100, kMax, "1000", "You Cannot afford to buy this number of fish"},
        {100, kMax, "1", "You do not have room for this number of fish!"},
        {1e12, 1, "2147483647", "You do not have room for this number of fish!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        state.money = c.money;
        adults(FishKind::Gold) = c.adults;
        dialogs.transcript.clear();
        EXPECT_FALSE(buy(FishKind::Gold, c.answer));
        dialogs.confirms.clear();
        EXPECT_EQ(dialogs.transcript, (Lines{"input: Buy Fish | Buy How Many Gold Fish | 0",
                                             std::string("message: ") + c.refusal}));
        EXPECT_EQ(adults(FishKind::Gold), c.adults);
        EXPECT_EQ(state.money, c.money);
    }
}

// The clock can run a week while a confirmation is open (after a Feed refusal
// it runs under the trade window): the trade is made on the stock there is once
// the box is answered, not on the stock there was when it opened.
TEST_F(Trade, AWeekInsideAConfirmation)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Lines noRoom{"You do not have room for this number of fish!"};
    const Lines tooFew{"You do not have this number of fish to sell!"};
    const Lines none;
    struct Case {
        const char* what;
        bool buying;
        FishKind kind;
        std::int32_t adults, young;
        bool fed;
        const char* quantity;
        ModalResult confirm;
        bool done;
        std::int32_t adultsAfter, babiesAfter;
        double moneyAfter;
        Lines messages;
    } cases[] = {
        // The young of the fed week fill the count while the box is open.
        {"a purchase after the count filled up is refused", true, FishKind::Gold, kMax - 10, 8,
         true, "5", mrYes, false, kMax - 2, (kMax - 10) / 2, 100, noRoom},
        {"a purchase after a fed week adds to the live stock", true, FishKind::Cat, 1, 3, true, "2",
         mrYes, true, 6, 0, 95, none},
        // 5 + 4 grown up, less the 2 sold; the 5 adults there were bred 2.
        {"a sale after a fed week sells from the live stock", false, FishKind::Gold, 5, 4, true,
         "2", mrYes, true, 7, 2, 102.4, none},
        {"a sale confirmed after the fish starved is refused", false, FishKind::Angel, 5, 0, false,
         "2", mrYes, false, 0, 0, 100, tooFew},
        {"a sale declined after the fish starved is refused too", false, FishKind::Angel, 5, 0,
         false, "2", mrNo, false, 0, 0, 100, tooFew},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state = GameState{};
        state.money = 100;
        adults(c.kind) = c.adults;
        state.count(c.kind, AgeClass::Young) = c.young;
        state.fed = c.fed;
        dialogs.transcript.clear();
        dialogs.inputs = {c.quantity};
        dialogs.confirms = {c.confirm};
        weekDuringConfirmation();
        const bool done =
            c.buying ? buyAction(state, c.kind, dialogs) : sellAction(state, c.kind, dialogs);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(adults(c.kind), c.adultsAfter);
        EXPECT_EQ(state.count(c.kind, AgeClass::Baby), c.babiesAfter);
        EXPECT_NEAR(state.money, c.moneyAfter, 1e-12);
        EXPECT_EQ(dialogs.messages(), c.messages);
    }
}
