/*
 * Tests that the texts the rules show go through the installed Words translation, and that
 * fillPlaces puts figures into a text's %1 and %2 places in one pass. Reordered answers a few
 * (context, source) pairs with translations whose places come in another order, and returns any
 * other source unchanged. The Translated fixture installs it before each test and clears it
 * afterwards, so later tests see English again.
 */
#include "fake_dialogs.h"
#include "numtext.h"
#include "trade.h"
#include "week.h"
#include "words.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace corvale;
using corvale::testing::FakeDialogs;
using Lines = std::vector<std::string>;

namespace {

// A translation of a few texts, its figures in other orders than the English's.
class Reordered : public Words {
public:
    // Keyed by context and English source; the translations take %1 to %3 in other orders, so
    // figures filled by position would come out wrong.
    std::map<std::pair<std::string, std::string>, std::string> texts{
        {{"Trade", "Buy %1 Goldfish this will cost £%2 Are you sure?"}, "£%2 for %1 goldfish?"},
        {{"Trade", "Sell %1 Angel fish this will make you £%2 You will have %3 Angel fish left, "
                   "Are you sure?"},
         "%3 left after %1 sold for £%2?"},
        {{"Numbers", "'%1' is not a valid integer value"}, "not a number: %1"},
        {{"Week", kStarvedText}, "all dead"},
    };
    std::string translate(const char* context, const char* source) const override
    {
        const auto found = texts.find({context, source});
        // An unlisted text comes back as its source, which is why the quantity prompts stay in
        // English in the transcript.
        return found == texts.end() ? source : found->second;
    }
};

// The rules speak the translation for as long as it lives.
class Translated : public ::testing::Test {
protected:
    Reordered words;
    GameState state;
    FakeDialogs dialogs;

    void SetUp() override
    {
        SetWords(&words);
        state.money = 100;
    }
    // SetWords was given a pointer to this fixture's member; clearing it leaves no later test
    // holding it.
    void TearDown() override { SetWords(nullptr); }
};

} // namespace

TEST(Places, FilledInOnePass)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> figures;
        const char* want;
    } cases[] = {
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        // A figure holding a place is left as it is.
        {"'%1' and %2", {"%2", "y"}, "'%2' and y"},
        // A place without a figure, a lone "%" and "%0" stay as written.
        {"%1 %3 100% %0", {"a", "b"}, "a %3 100% %0"},
        {"%", {"a"}, "%"},
        {"", {"a"}, ""},
    };
    // fillPlaces is given as many figures as the case lists, one or two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string got;
        if (c.figures.size() == 1)
            got = fillPlaces(c.pattern, {c.figures[0]});
        else
            got = fillPlaces(c.pattern, {c.figures[0], c.figures[1]});
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(Translated, TheConfirmationsPutTheFiguresInTheTranslationsPlaces)
{
    // The inputs answer the two quantity prompts and the confirms answer the two confirmations, in
    // order.
    dialogs.inputs = {"5", "2"};
    dialogs.confirms = {mrYes, mrYes};
    state.count(FishKind::Angel, AgeClass::Adult) = 5;
    EXPECT_TRUE(buyAction(state, FishKind::Gold, dialogs));
    EXPECT_TRUE(sellAction(state, FishKind::Angel, dialogs));
    // Only the confirmations are translated, and each figure lands where its translation puts it:
    // £6 for 5 goldfish, then 2 of the 5 Angels sold for £9, leaving 3.
    EXPECT_EQ(dialogs.transcript,
              (Lines{"input: Buy Fish | Buy How Many Gold Fish | 0", "confirm: £6 for 5 goldfish?",
                     "input: Sell Fish | Sell How Many Angel Fish | 0",
                     "confirm: 3 left after 2 sold for £9?"}));
}

TEST_F(Translated, TheConversionErrorAndTheWeekSpeakItToo)
{
    try {
        StrToInt("1%1");
        FAIL() << "no ConvertError";
    } catch (const ConvertError& e) {
        // The figure "1%1" goes into the translation's %1 once and is not filled again.
        EXPECT_STREQ(e.what(), "not a number: 1%1");
    }
    // The fixture's state was never fed, so the step starves it and shows the translated message.
    weekStep(state, dialogs);
    EXPECT_EQ(dialogs.messages(), Lines{"all dead"});
}

TEST_F(Translated, WithoutOneTheEnglishIsGiven)
{
    // With the translation cleared, every text is shown as its English source.
    SetWords(nullptr);
    dialogs.inputs = {"5"};
    dialogs.confirms = {mrNo};
    EXPECT_FALSE(buyAction(state, FishKind::Gold, dialogs));
    EXPECT_EQ(dialogs.transcript.back(), "confirm: Buy 5 Goldfish this will cost £6 Are you sure?");
}
