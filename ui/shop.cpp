#include "shop.h"

#include "trade.h"
#include "ttimer.h"
#include "words.h"

#include <QCoreApplication>

#include <array>

namespace corvale::ui {

namespace {

// The start-up dialogue is the main window's: its texts keep that window's context.
constexpr const char* kContext = "TForm1";

constexpr std::array kIntro{
    QT_TRANSLATE_NOOP(
        "TForm1",
        "You are incharge of a fish shop you must attempt to make as much money as you can."),
    QT_TRANSLATE_NOOP(
        "TForm1",
        "You must do this by breeding fish. There are 5 types of fish all cost different amounts "
        "to buy, cost different amounts to feed and it takes different numbers of fish to start "
        "breeding"),
    QT_TRANSLATE_NOOP("TForm1", "Your fish will die if you do not feed them evey week."),
    QT_TRANSLATE_NOOP("TForm1", "You may buy or sell fish in the Buy/Sell fish page."),
    QT_TRANSLATE_NOOP("TForm1", "This game was made by Tovrek."),
};

std::string mainText(const char* text)
{
    return QCoreApplication::translate(kContext, text).toStdString();
}

} // namespace

Shop::Shop(Dialogs& dialogs, QObject* parent) : QObject(parent), dialogs(dialogs)
{
    // Created running, as the clock the game was designed on; the start-up
    // dialogue stops it before the event loop first runs.
    Timer1 = new TTimer(5000, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &TTimer::timeout, this, &Shop::ticked);
}

bool Shop::clockRuns() const { return Timer1->Enabled(); }

// The one place the clock is switched.
void Shop::setClock(bool on)
{
    if (on == Timer1->Enabled())
        return;
    Timer1->setEnabled(on);
    emit clockChanged(on);
}

void Shop::start()
{
    setClock(false);
    for (const char* text : kIntro)
        dialogs.ShowMessage(mainText(text));
    const std::string ask = mainText(QT_TRANSLATE_NOOP("TForm1", "What is your name?"));
    state_.playerName =
        dialogs.InputBox(ask, ask, mainText(QT_TRANSLATE_NOOP("TForm1", "Mr. Nobody")));
    newGame(state_);
    setClock(true);
    fillGrid();
    FoodCost();
}

void Shop::fillGrid()
{
    emit stockChanged(state_);
    emit weekChanged(state_.week);
    emit moneyChanged(state_.money);
}

void Shop::FoodCost()
{
    computeFood(state_);
    emit foodChanged(state_.foodAmount, state_.foodCost);
}

void Shop::week()
{
    // The week reckons the new week's food itself.
    weekStep(state_, dialogs, *this);
    emit foodChanged(state_.foodAmount, state_.foodCost);
    fillGrid();
}

// The new week and Feed show before the fish grow or die.
void Shop::weekCounted(const GameState& counted)
{
    emit weekChanged(counted.week);
    emit fedChanged(false);
}

void Shop::starvationShown() { setClock(false); }

void Shop::starvationRead() { setClock(true); }

void Shop::feed()
{
    FoodCost();
    switch (feedFish(state_)) {
    case FeedOutcome::Fed:
        emit fedChanged(true);
        emit moneyChanged(state_.money);
        break;
    case FeedOutcome::CannotAfford:
        // Started again whatever it was before: under an open trade window too.
        setClock(false);
        dialogs.ShowMessage(say(kWeekContext, kCannotFeedText));
        setClock(true);
        break;
    case FeedOutcome::None:
        break;
    }
}

void Shop::openTrade()
{
    setClock(false);
    emit tradeOpened();
    emit tradeMoneyChanged(state_.money);
}

void Shop::fillgrid2()
{
    emit tradeStockChanged(state_);
    emit tradeMoneyChanged(state_.money);
}

void Shop::buy(FishKind kind)
{
    if (buyAction(state_, kind, dialogs))
        fillgrid2();
}

void Shop::sell(FishKind kind)
{
    if (sellAction(state_, kind, dialogs))
        fillgrid2();
}

void Shop::back()
{
    FoodCost();
    fillGrid();
    setClock(true);
}

void Shop::end() { emit ended(); }

} // namespace corvale::ui
