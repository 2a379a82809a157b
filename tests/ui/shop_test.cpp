// The shop between the rules and the windows: which of its signals fire,
// in which order, and between which boxes, as the player plays both windows.
// The game's oddities are kept as signal orders: a window hears of a change
// only at its own refreshes.
#include "game.h"
#include "numtext.h"
#include "test_main.h"
#include "week.h"

#include <QWindow>

#include <QStringList>

#include <string>

using namespace corvale;
using namespace corvale::testing;
// One line for each signal and box, in order; a failing comparison names the first line that
// differs.
using Log = QStringList;

namespace {

// The Gold row of a grid's counts: baby, young, adult.
std::string gold(const GameState& state)
{
    std::string row;
    for (AgeClass age : kAllAges)
        row += (row.empty() ? "" : " ") + IntToStr(state.count(FishKind::Gold, age));
    return row;
}

// Every box the player is shown, written into the shop's log as it opens.
class LoggedDialogs : public FakeDialogs {
public:
    explicit LoggedDialogs(Log& log) : log(log) {}
    void ShowMessage(const std::string& text) override
    {
        log.push_back("box: message");
        FakeDialogs::ShowMessage(text);
    }
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& def) override
    {
        log.push_back("box: input");
        return FakeDialogs::InputBox(caption, prompt, def);
    }
    ModalResult MessageDlg(const std::string& text) override
    {
        log.push_back("box: confirm");
        return FakeDialogs::MessageDlg(text);
    }

private:
    Log& log;
};

// The game of game.h with its boxes and every signal of the shop in one log.
struct Logged {
    Log log;
    LoggedDialogs dialogs{log};
    ui::Shop shop{dialogs};
    ui::TForm1 form1{shop};
    ui::TForm2 form2{shop};
    MainControls c1{form1};
    TradeControls c2{form2};

    Logged()
    {
        shop.clock().setInterval(Game::kWeek);
        const auto note = [this](auto... parts) {
            log.push_back(QString::fromStdString((std::string(parts) + ...)));
        };
        QObject::connect(&shop, &ui::Shop::stockChanged,
                         [=](const GameState& s) { note("stock ", gold(s)); });
        QObject::connect(&shop, &ui::Shop::weekChanged,
                         [=](std::int32_t week) { note("week ", IntToStr(week)); });
        QObject::connect(&shop, &ui::Shop::moneyChanged,
                         [=](double money) { note("money ", FloatToStr(money)); });
        QObject::connect(&shop, &ui::Shop::foodChanged, [=](double amount, double cost) {
            note("food ", FloatToStr(amount), " ", FloatToStr(cost));
        });
        QObject::connect(&shop, &ui::Shop::fedChanged,
                         [=](bool fed) { note(fed ? "Fed" : "Feed"); });
        QObject::connect(&shop, &ui::Shop::clockChanged,
                         [=](bool on) { note(on ? "clock on" : "clock off"); });
        QObject::connect(&shop, &ui::Shop::tradeOpened, [=] { note("trade opened"); });
        QObject::connect(&shop, &ui::Shop::tradeStockChanged,
                         [=](const GameState& s) { note("trade stock ", gold(s)); });
        QObject::connect(&shop, &ui::Shop::tradeMoneyChanged,
                         [=](double money) { note("trade money ", FloatToStr(money)); });
        QObject::connect(&shop, &ui::Shop::ended, [=] { note("ended"); });
    }
    void start()
    {
        dialogs.inputs.push_back("Mr. Nobody");
        form1.show();
        log.clear();
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void tick() { QMetaObject::invokeMethod(&shop.clock(), "timeout"); }
    // Feed refused for want of money: the clock runs again, whatever it did before.
    void feedWithoutMoney()
    {
        const double money = shop.testState().money;
        shop.testState().money = 0.1;
        click(c1.Button2);
        shop.testState().money = money;
    }
    // The log so far; it starts again empty.
    Log taken()
    {
        Log seen;
        seen.swap(log);
        return seen;
    }
};

// An unfed week as the shop tells it: the new week and Feed first, the clock
// held around the starvation message, then the food reckoned once by the
// week, and the main window refilled.
const Log kStarvedWeek{"week 2",   "Feed",        "clock off", "box: message", "clock on",
                       "food 0 0", "stock 0 0 0", "week 2",    "money 100"};

} // namespace

class ShopTest : public QObject {
    Q_OBJECT
private slots:
    // The clock is made running, stopped for the whole start-up dialogue and
    // started before the main window is first filled.
    void startUp()
    {
        Logged game;
        QVERIFY(game.shop.clockRuns());
        game.dialogs.inputs.push_back("Ann");
        game.form1.show();
        QCOMPARE(game.log, (Log{"clock off", "box: message", "box: message", "box: message",
                                "box: message", "box: message", "box: input", "clock on",
                                "stock 5 0 0", "week 1", "money 100", "food 2.5 0.125"}));
        QCOMPARE(game.shop.testState().playerName, "Ann");
    }

    // Each week tells the main window once of its food; the trade window,
    // open under a running clock, hears nothing of the week and keeps its counts.
    void weekUnderOpenTradeWindow()
    {
        Logged game;
        game.start();
        game.click(game.c1.Button1);
        QCOMPARE(game.taken(), (Log{"clock off", "trade opened", "trade money 100"}));
        game.feedWithoutMoney();
        game.taken();
        game.tick();
        QCOMPARE(game.taken(), kStarvedWeek);
        QCOMPARE(game.c2.Grid2->cell(1, 1), "5");
    }

    // A Feed refusal starts the clock again, though the trade window stopped it.
    void feedRefusalUnderOpenTradeWindow()
    {
        Logged game;
        game.start();
        game.click(game.c1.Button1);
        game.taken();
        game.feedWithoutMoney();
        QCOMPARE(game.taken(), (Log{"food 2.5 0.125", "box: message", "clock on"}));
        QVERIFY(game.shop.clockRuns());
    }

    // Paying for food tells the main window its money, not the trade window.
    void feedUnderOpenTradeWindow()
    {
        Logged game;
        game.start();
        game.click(game.c1.Button1);
        game.taken();
        game.click(game.c1.Button2);
        QCOMPARE(game.taken(), (Log{"food 2.5 0.125", "Fed", "money 99.875"}));
        QVERIFY(!game.shop.clockRuns());
    }

    // A trade tells the trade window only; Back catches the main window up
    // and starts the clock. The close box says nothing to the shop at all,
    // so the clock stays stopped and the main window keeps its old figures.
    void tradeThenBackOrCloseBox_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("Back") << true;
        QTest::newRow("close box") << false;
    }
    void tradeThenBackOrCloseBox()
    {
        QFETCH(bool, back);
        Logged game;
        game.start();
        game.click(game.c1.Button1);
        game.taken();
        game.dialogs.inputs = {"2"};
        game.dialogs.confirms = {mrYes};
        game.click(game.c2.trade[0]);
        QCOMPARE(game.taken(),
                 (Log{"box: input", "box: confirm", "trade stock 5 0 2", "trade money 97.6"}));
        if (back) {
            game.click(game.c2.Button1);
            QCOMPARE(game.taken(),
                     (Log{"food 7.5 0.375", "stock 5 0 2", "week 1", "money 97.6", "clock on"}));
        } else {
            game.form2.windowHandle()->close();
            QVERIFY(!game.form2.isVisible());
            QCOMPARE(game.taken(), Log{});
            QCOMPARE(game.c1.Moneybox->text(), "100");
        }
        QCOMPARE(game.shop.clockRuns(), back);
    }

    // Back under a clock a Feed refusal set running leaves it alone: no switch.
    void backUnderARunningClock()
    {
        Logged game;
        game.start();
        game.click(game.c1.Button1);
        game.feedWithoutMoney();
        game.taken();
        game.click(game.c2.Button1);
        QCOMPARE(game.taken(), (Log{"food 2.5 0.125", "stock 5 0 0", "week 1", "money 100"}));
    }

    // A week passes inside a sale's confirmation: the box asked about the
    // fish there were, the sale is made from the fish there are, and the
    // trade window hears of it only after the week has refilled the main one.
    void staleSaleConfirmation()
    {
        Logged game;
        game.start();
        GameState& state = game.shop.testState();
        state.count(FishKind::Gold, AgeClass::Young) = 3;
        state.count(FishKind::Gold, AgeClass::Adult) = 10;
        game.click(game.c1.Button1);
        game.feedWithoutMoney();
        game.click(game.c1.Button2);
        QCOMPARE(game.c1.Button2->text(), "Fed");
        const QString paid = QString::fromStdString(FloatToStr(state.money));
        game.taken();
        game.dialogs.transcript.clear();

        game.dialogs.inputs = {"4"};
        game.dialogs.confirms = {mrYes};
        game.dialogs.whileOpen = [&] { game.dialogs.whileOpen = [&] { game.tick(); }; };
        game.click(game.c2.trade[5]);
        QCOMPARE(game.dialogs.transcript.back(),
                 "confirm: Sell 4 Goldfish this will make you £4.8 You will have 6 Goldfish left, "
                 "Are you sure?");
        QCOMPARE(game.taken(),
                 (Log{"box: input", "box: confirm", "week 2", "Feed", "food 40 2", "stock 5 5 13",
                      "week 2", "money " + paid, "trade stock 5 5 9",
                      "trade money " + QString::fromStdString(FloatToStr(state.money))}));
        QCOMPARE(state.count(FishKind::Gold, AgeClass::Adult), 9);
        QCOMPARE(game.c1.Grid->cell(3, 1), "13");
    }

    // Either window works over the shop without the other: the trade window
    // alone opens, trades and goes back.
    void tradeWindowAlone()
    {
        Log log;
        LoggedDialogs dialogs(log);
        ui::Shop shop(dialogs);
        ui::TForm2 form2(shop);
        TradeControls c2(form2);
        shop.openTrade();
        QVERIFY(form2.isVisible());
        QCOMPARE(c2.Moneybox->text(), "0");
        shop.testState().money = 10;
        dialogs.inputs = {"1"};
        dialogs.confirms = {mrYes};
        QTest::mouseClick(c2.trade[4], Qt::LeftButton);
        QCOMPARE(c2.Grid2->cell(3, 5), "1");
        QCOMPARE(c2.Moneybox->text(), "5.5");
        QTest::mouseClick(c2.Button1, Qt::LeftButton);
        QVERIFY(!form2.isVisible());
        QVERIFY(shop.clockRuns());
    }

    // Closing the main window tells the trade window the game is over.
    // Last: it runs the application's own loop to its end.
    void closingEndsTheGame()
    {
        Logged game;
        game.start();
        game.click(game.c1.Button1);
        game.taken();
        QTimer::singleShot(0, &game.form1, [&] { game.click(game.c1.BitBtn1); });
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(3); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(game.taken(), Log{"ended"});
        QVERIFY(!game.form2.isVisible());
    }
};

CORVALE_UI_TEST_MAIN(ShopTest)
#include "shop_test.moc"
