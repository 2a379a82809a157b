// Whole games under the fuzzer. Each input is a start state and up to
// kMaxSteps player actions (Feed, a week of the clock, Back from the trade
// window, a purchase or a sale of any kind), played through the rules' own
// entry points with every answer at every box taken from the input. After
// each step, and after each week that runs inside an open box, the state is
// checked against the rules worked out independently (reckoning.h); the
// first broken rule prints the step, the action, the state before and after
// and the boxes shown, and aborts.
#include "fuzzed_player.h"
#include "numtext.h"
#include "reckoning.h"
#include "trade.h"
#include "week.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace corvale;
using namespace corvale::fuzz;

namespace {

// Enough to feed twice, to breed and starve, to trade across a week; the
// start states reach the far counts and sums. Few enough to play ten
// million inputs in CI's minutes.
constexpr int kMaxSteps = 8;

// What a failure report names.
struct Step {
    int number = -1; // -1: the start state
    std::string action = "start";
    GameState before;
    const GameState* now = nullptr;
    const Boxes* boxes = nullptr;
};
Step step;

std::string describe(const GameState& s)
{
    char line[160];
    std::snprintf(line, sizeof line, "week %d, %s, money %.17g, food %.17g costing %.17g, stock",
                  s.week, s.fed ? "fed" : "not fed", s.money, s.foodAmount, s.foodCost);
    std::string out = line;
    for (const auto& row : s.stock)
        out += " " + std::to_string(row[0]) + "/" + std::to_string(row[1]) + "/" +
               std::to_string(row[2]);
    return out;
}

void traceBoxes(const Boxes& boxes);

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "rule broken at step %d (%s): %s\n  before: %s\n", step.number,
                 step.action.c_str(), what.c_str(), describe(step.before).c_str());
    if (step.now)
        std::fprintf(stderr, "  after:  %s\n", describe(*step.now).c_str());
    if (step.boxes)
        traceBoxes(*step.boxes);
    std::abort();
}

void check(bool ok, const char* what)
{
    if (!ok)
        fail(what);
}

bool same(const GameState& a, const GameState& b)
{
    return a.stock == b.stock && a.money == b.money && a.week == b.week && a.fed == b.fed &&
           a.foodAmount == b.foodAmount && a.foodCost == b.foodCost;
}

// What must hold between any two steps.
void checkSound(const GameState& s)
{
    for (const auto& row : s.stock)
        for (std::int32_t count : row)
            check(count >= 0, "a count went negative");
    check(std::isfinite(s.money) && s.money >= 0, "money is not a finite amount of at least 0");
}

void checkFood(const GameState& s)
{
    check(s.foodAmount == foodAmount(s), "the food amount is not what the stock eats");
    check(s.foodCost == foodCost(s), "the food cost is not five pence a unit");
}

// --- The week -------------------------------------------------------------

// The week's only box: the starvation message, with the clock held around it.
class WeekBoxes : public Dialogs, public WeekWatcher {
public:
    int starved = 0;   // starvation messages read with the clock held
    std::string other; // the first other box, if any
    GameState counted;
    bool clockHeld = false;

    void ShowMessage(const std::string& text) override
    {
        if (clockHeld && text == kStarved)
            ++starved;
        else
            odd(clockHeld ? "a message: " + text : "with the clock running: " + text);
    }
    std::string InputBox(const std::string&, const std::string& prompt, const std::string&) override
    {
        odd("a prompt: " + prompt);
        return "0";
    }
    ModalResult MessageDlg(const std::string& text) override
    {
        odd("a confirmation: " + text);
        return mrNo;
    }
    void odd(const std::string& box)
    {
        if (other.empty())
            other = box;
    }
    void weekCounted(const GameState& s) override { counted = s; }
    void starvationShown() override { clockHeld = true; }
    void starvationRead() override { clockHeld = false; }
};

void playWeek(GameState& state)
{
    const GameState before = state;
    WeekBoxes boxes;
    weekStep(state, boxes, boxes);
    const char* why = nullptr;
    GameState expected = before;
    expected.week = weekAfter(before.week);
    if (!same(boxes.counted, expected) || boxes.counted.stock != before.stock)
        why = "the week was not counted first, with the fish as they were";
    if (before.fed) {
        for (int k = 0; k < 5; ++k) {
            auto& row = expected.stock[k];
            const std::int32_t born = row[2] / kKinds[k].breed;
            row[2] = static_cast<std::int32_t>(
                std::min<std::int64_t>(std::int64_t{row[2]} + row[1], kMaxCount));
            row[1] = row[0];
            row[0] = born;
        }
    } else {
        expected.stock = {};
    }
    expected.fed = false;
    expected.foodAmount = foodAmount(expected);
    expected.foodCost = foodCost(expected);
    if (!why && !same(state, expected))
        why = before.fed ? "a fed week did not grow and breed the fish as the rules say"
                         : "an unfed week did not kill every fish and leave the rest";
    if (!why && (boxes.starved != (before.fed ? 0 : 1) || !boxes.other.empty()))
        why = before.fed ? "a fed week showed a box"
                         : "an unfed week did not say once that the fish died";
    if (why) {
        std::string what = why;
        what += "\n  week's boxes: " + std::to_string(boxes.starved) + " starvation messages" +
                (boxes.other.empty() ? "" : ", then " + boxes.other);
        what += "\n  week from:  " + describe(before) + "\n  week to:    " + describe(state);
        fail(what);
    }
    checkSound(state);
}

// --- Feed and Back --------------------------------------------------------

void pressFeed(GameState& state)
{
    const GameState before = state;
    computeFood(state);
    checkFood(state);
    check(state.stock == before.stock && state.money == before.money && state.fed == before.fed,
          "the food reckoning changed the game");
    const FeedOutcome outcome = feedFish(state);
    GameState expected = before;
    expected.foodAmount = foodAmount(before);
    expected.foodCost = foodCost(before);
    FeedOutcome expectedOutcome = FeedOutcome::None;
    if (!before.fed && before.money >= expected.foodCost) {
        // Money just equal to the cost pays, as a purchase of all the money does.
        expectedOutcome = FeedOutcome::Fed;
        expected.fed = true;
        expected.money = lessBy(before.money, expected.foodCost);
    } else if (!before.fed) {
        expectedOutcome = FeedOutcome::CannotAfford;
    }
    check(outcome == expectedOutcome,
          before.fed ? "Feed in a fed week had an outcome"
                     : (expectedOutcome == FeedOutcome::Fed ? "Feed did not pay what it could"
                                                            : "Feed did not refuse a shortfall"));
    check(same(state, expected), before.fed ? "Feed in a fed week changed the game"
                                            : "Feed did not take exactly the food cost");
}

void pressBack(GameState& state)
{
    const GameState before = state;
    computeFood(state);
    checkFood(state);
    GameState expected = before;
    expected.foodAmount = state.foodAmount;
    expected.foodCost = state.foodCost;
    check(same(state, expected), "the food reckoning changed more than the food figures");
}

// --- Trades ---------------------------------------------------------------

// Reads one action's boxes in order against the flow the rules allow.
class Flow {
public:
    explicit Flow(const Boxes& boxes) : boxes_(boxes) {}

    const Box& next(Box::Kind kind, const char* what)
    {
        if (at_ >= boxes_.shown)
            fail(std::string("missing box: ") + what);
        if (at_ == boxes_.box.size())
            fail(std::string("a box too many: ") + what);
        const Box& box = boxes_.box[at_++];
        if (box.kind != kind)
            fail(std::string("a different box where the flow shows ") + what);
        return box;
    }
    // A message whose text is given; the state as it was answered.
    const GameState& message(const char* text)
    {
        const Box& box = next(Box::Kind::Message, text);
        if (box.text != text)
            fail("the message \"" + box.text + "\" where \"" + text + "\" belongs");
        return box.answered;
    }
    void end(const char* what)
    {
        if (at_ != boxes_.shown)
            fail(std::string("a box too many: ") + what);
    }

private:
    const Boxes& boxes_;
    std::size_t at_ = 0;
};

constexpr const char* kNames[] = {"Gold", "Rainbow", "Cat", "Fantail", "Angel"};

struct Trade {
    bool buying;
    int kind;
};

std::int32_t& adults(GameState& s, int kind) { return s.stock[kind][2]; }
std::int32_t adults(const GameState& s, int kind) { return s.stock[kind][2]; }

// The state a trade must leave, told from its boxes; checks each box on the way.
GameState expectedTrade(const Trade& t, const Boxes& boxes, bool done, const char* error)
{
    const Kind& kind = kKinds[t.kind];
    Flow flow(boxes);
    const Box& prompt = flow.next(Box::Kind::Input, "the quantity prompt");
    check(prompt.caption == (t.buying ? "Buy Fish" : "Sell Fish") &&
              prompt.prompt == (t.buying ? kind.buyPrompt : kind.sellPrompt) && prompt.text == "0",
          "the quantity prompt is not the kind's own");
    // Which texts are numbers is the conversions fuzzer's to check; here, that
    // the error names the text, and ends the action with nothing changed.
    if (error) {
        // what() is a C string: a typed NUL ends the message there, as it does the text.
        const std::string message = "'" + prompt.answer + "' is not a valid integer value";
        check(std::strcmp(error, message.c_str()) == 0, "the conversion error names another text");
        flow.end("after the conversion error");
        return prompt.answered;
    }
    std::int32_t quantity = 0;
    try {
        quantity = StrToInt(prompt.answer);
    } catch (const ConvertError&) {
        fail("a text that is not a number did not end in the conversion error");
    }
    if (quantity < 0) {
        const GameState& s = flow.message(t.buying ? kNegativeBuy : kNegativeSell);
        flow.end("after the refusal of a negative quantity");
        check(!done, "a negative quantity was traded");
        return s;
    }
    const double figure = tradeFigure(t.kind, quantity);
    const auto allowed = [&](const GameState& s) {
        return t.buying ? !(figure > s.money) : quantity <= adults(s, t.kind);
    };
    const auto room = [&](const GameState& s) { return quantity <= kMaxCount - adults(s, t.kind); };
    GameState s = prompt.answered;
    if (allowed(s)) {
        if (t.buying && !room(s)) {
            s = flow.message(kNoRoom);
            flow.end("after the refusal for room");
            check(!done, "a purchase past the count's room was made");
            return s;
        }
        const Box& confirm = flow.next(Box::Kind::Confirm, "the confirmation");
        const std::string text = t.buying ? "Buy " + std::to_string(quantity) + kind.buyFragment +
                                                FloatToStr(figure) + " Are you sure?"
                                          : "Sell " + std::to_string(quantity) + kind.sellFragment +
                                                FloatToStr(figure) + " You will have " +
                                                std::to_string(adults(s, t.kind) - quantity) +
                                                kind.sellTail;
        if (confirm.text != text)
            fail("the confirmation should read \"" + text + "\"");
        s = confirm.answered;
        if (confirm.result == mrYes && t.buying && !room(s)) {
            s = flow.message(kNoRoom);
            flow.end("after the refusal for room");
            check(!done, "a purchase past the count's room was made");
            return s;
        }
        if (confirm.result == mrYes && allowed(s)) {
            flow.end("after a confirmed trade");
            check(done, "a confirmed trade was not made");
            adults(s, t.kind) += t.buying ? quantity : -quantity;
            s.money = t.buying ? lessBy(s.money, figure) : moreBy(s.money, figure);
            return s;
        }
    }
    check(!done, "a trade was made that was not confirmed or not allowed");
    if (!allowed(s))
        s = flow.message(t.buying ? kCannotAfford : kTooFew);
    flow.end("after a trade that was not made");
    return s;
}

// GAME_FUZZ_TRACE=1 shows each step of an input played on its own.
const bool kTrace = std::getenv("GAME_FUZZ_TRACE") != nullptr;

void traceBoxes(const Boxes& boxes)
{
    for (std::size_t i = 0; i < boxes.kept(); ++i)
        std::fprintf(stderr, "    box: %s%s%s\n", boxes.box[i].text.c_str(),
                     boxes.box[i].kind == Box::Kind::Input ? " -> " : "",
                     boxes.box[i].answer.c_str());
}

void trade(GameState& state, FuzzedDataProvider& in, const Trade& t)
{
    FuzzedPlayer player(in, state, [&] { playWeek(state); });
    step.boxes = &player.boxes;
    bool done = false;
    std::string error;
    try {
        const auto kind = static_cast<FishKind>(t.kind);
        done = t.buying ? buyAction(state, kind, player) : sellAction(state, kind, player);
    } catch (const ConvertError& e) {
        error = e.what();
    }
    const GameState expected =
        expectedTrade(t, player.boxes, done, error.empty() ? nullptr : error.c_str());
    if (!same(state, expected))
        fail("the trade left " + describe(state) + "\n  where it should leave " +
             describe(expected));
    if (kTrace)
        traceBoxes(player.boxes);
    step.boxes = nullptr;
}

// --- The game -------------------------------------------------------------

std::int32_t startCount(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return 0;
    case 1:
        return in.ConsumeIntegralInRange(0, 255);
    case 2:
        return kMaxCount - in.ConsumeIntegralInRange(0, 255);
    default:
        return in.ConsumeIntegralInRange<std::int32_t>(0, kMaxCount);
    }
}

double startMoney(FuzzedDataProvider& in, const GameState& s)
{
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return 100;
    case 1: // pounds and pence
        return in.ConsumeIntegral<std::uint32_t>() / 100.0;
    case 2: // the billions
        return in.ConsumeIntegralInRange<std::uint64_t>(1'000'000'000, 100'000'000'000) +
               in.ConsumeIntegralInRange(0, 99) / 100.0;
    case 3: { // a few doubles either side of the food cost
        double money = foodCost(s);
        for (int n = in.ConsumeIntegralInRange(-3, 3); n != 0; n += n < 0 ? 1 : -1)
            money = std::nextafter(money, n < 0 ? 0.0 : HUGE_VAL);
        return money;
    }
    default: { // any finite double at all
        const double money = std::fabs(in.ConsumeFloatingPoint<double>());
        return std::isfinite(money) ? money : 0;
    }
    }
}

std::int32_t startWeek(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return 1;
    case 1:
        return kMaxCount - in.ConsumeIntegralInRange(0, 3);
    default:
        return in.ConsumeIntegral<std::int32_t>();
    }
}

// A new game as the main window starts it, or any state a game might reach.
GameState start(FuzzedDataProvider& in)
{
    GameState s;
    if (in.ConsumeBool()) {
        for (auto& row : s.stock)
            for (auto& count : row)
                count = startCount(in);
        s.money = startMoney(in, s);
        s.week = startWeek(in);
        s.fed = in.ConsumeBool();
    } else {
        newGame(s);
    }
    computeFood(s);
    step.now = &s;
    checkFood(s);
    checkSound(s);
    return s;
}

void play(GameState& state, FuzzedDataProvider& in)
{
    const int action = in.ConsumeIntegralInRange(0, 12);
    step.before = state;
    if (action == 0) {
        step.action = "Feed";
        pressFeed(state);
    } else if (action == 1) {
        step.action = "a week";
        playWeek(state);
    } else if (action == 2) {
        step.action = "Back";
        pressBack(state);
    } else {
        const Trade t{action < 8, (action - 3) % 5};
        step.action = std::string(t.buying ? "buy " : "sell ") + kNames[t.kind];
        trade(state, in, t);
    }
    checkSound(state);
    if (kTrace)
        std::fprintf(stderr, "step %d, %s: %s\n", step.number, step.action.c_str(),
                     describe(state).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    step = Step{};
    GameState state = start(in);
    step.now = &state;
    for (step.number = 0; step.number < kMaxSteps && in.remaining_bytes() > 0; ++step.number)
        play(state, in);
    return 0;
}
