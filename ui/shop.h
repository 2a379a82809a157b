#pragma once
// The game as the windows see it: the one GameState of the run, the week
// clock and the player's boxes. The windows' handlers ask it for the game's
// steps; it tells them by signals what each is to show, and when.
#include "dialogs.h"
#include "state.h"
#include "week.h"

#include <QObject>

#include <cstdint>

namespace corvale::ui {

class TTimer;

// Each window refreshes its figures only at the moments the game always
// has, so a change reaches a window with its next refresh, not at once: the
// main window's signals and the trade window's are apart. A trade, say,
// shows on the trade window at once and on the main window at Back.
class Shop : public QObject, private WeekWatcher {
    Q_OBJECT

public:
    explicit Shop(Dialogs& dialogs, QObject* parent = nullptr);

    // Read when a window is filled as it is shown; changes come as signals.
    const GameState& state() const { return state_; }
    // Only the tests write the game directly, to set a position up.
    GameState& testState() { return state_; }
    // The week clock, Timer1: five seconds a week while it runs. The tests
    // lengthen it and tick it by hand.
    TTimer& clock() { return *Timer1; }
    const TTimer& clock() const { return *Timer1; }
    bool clockRuns() const;

    // The main window's start-up dialogue: the clock stopped, the five
    // messages, the name, the new game, the clock started, the figures shown.
    void start();
    // One tick of the clock.
    void week();
    // Feed: pays for the week when it can, else says so.
    void feed();
    // Reckons the week's food and shows it.
    void FoodCost();
    // Buy/Sell Fish: the clock stopped, the trade window shown.
    void openTrade();
    // Back from the trade window: the main window caught up, the clock started.
    void back();
    // A trade button; the trade window refilled when a trade was done.
    void buy(FishKind kind);
    void sell(FishKind kind);
    // The main window is closing: the game ends, the trade window with it.
    void end();

signals:
    // The main window's figures.
    void stockChanged(const corvale::GameState& state);
    void weekChanged(std::int32_t week);
    void moneyChanged(double money);
    void foodChanged(double amount, double cost);
    // The Feed button reads "Fed" once the week is paid for, "Feed" again each new week.
    void fedChanged(bool fed);
    // The week clock switched on or off; ticked: a week is due.
    void clockChanged(bool running);
    void ticked();

    // The trade window: to be shown (filled from state() when it was
    // hidden), and its own figures.
    void tradeOpened();
    void tradeStockChanged(const corvale::GameState& state);
    void tradeMoneyChanged(double money);

    void ended();

private:
    void setClock(bool on);
    void fillGrid();
    void fillgrid2();

    void weekCounted(const GameState& counted) override;
    void starvationShown() override;
    void starvationRead() override;

    GameState state_;
    Dialogs& dialogs;
    TTimer* Timer1;
};

} // namespace corvale::ui
