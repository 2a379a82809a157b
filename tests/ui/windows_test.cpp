// The two windows played through their real buttons, with the scripted
// player answering every box; the clock is ticked by hand.
#include "apptitle.h"
#include "game.h"
#include "look.h"
#include "messagebox.h"
#include "modal.h"
#include "numtext.h"
#include "test_main.h"
#include "week.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QWindow>

using namespace corvale;
using namespace corvale::testing;

namespace {

const std::vector<std::string> kIntro{
    "message: You are incharge of a fish shop you must attempt to make as much money as you can.",
    "message: You must do this by breeding fish. There are 5 types of fish all cost different "
    "amounts to buy, cost different amounts to feed and it takes different numbers of fish to "
    "start breeding",
    "message: Your fish will die if you do not feed them evey week.",
    "message: You may buy or sell fish in the Buy/Sell fish page.",
    "message: This game was made by Tovrek.",
    "input: What is your name? | What is your name? | Mr. Nobody",
};

QStringList column(const ui::StringGrid& grid, int c)
{
    QStringList cells;
    for (int r = 0; r < grid.rowCount() + 1; ++r)
        cells << grid.cell(c, r);
    return cells;
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    // The whole start-up dialogue runs with the clock stopped and the window
    // not yet on screen; the name (the default when the player cancels) goes
    // into both captions.
    void startUp_data()
    {
        // clang-format off
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("cancel keeps the default") << "Mr. Nobody" << "Corvale- Mr. Nobody";
        QTest::newRow("typed name") << "Ann" << "Corvale- Ann";
        QTest::newRow("empty name") << "" << "Corvale- ";
        // clang-format on
    }
    void startUp()
    {
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        Game game;
        bool quietWhileAsking = false;
        game.dialogs.whileOpen = [&] {
            quietWhileAsking = !game.clockRuns() && !game.form1.isVisible();
        };
        game.dialogs.inputs.push_back(answer.toStdString());
        game.form1.show();
        QVERIFY(quietWhileAsking);
        QCOMPARE(game.dialogs.transcript, kIntro);
        QCOMPARE(game.form1.windowTitle(), caption);
        QVERIFY(game.clockRuns());
        QCOMPARE(column(*game.c1.Grid, 0),
                 (QStringList{"Fish", "Gold", "Rainbow", "Cat", "Fantail", "Angel"}));
        QCOMPARE(column(*game.c1.Grid, 1), (QStringList{"Baby Fish", "5", "0", "0", "0", "0"}));
        QCOMPARE(column(*game.c1.Grid, 3), (QStringList{"Adult Fish", "0", "0", "0", "0", "0"}));
        QCOMPARE(game.c1.Grid->colWidth(2), 90);
        QCOMPARE(game.c1.Moneybox->text(), "100");
        QCOMPARE(game.c1.Weekbox->text(), "1");
        QCOMPARE(game.c1.Foodbox->text(), "2.5");
        QCOMPARE(game.c1.FoodCostbox->text(), "0.125");
        QCOMPARE(game.c1.Button2->text(), "Feed");
    }

    // A week is five seconds of the real clock.
    void weekClockIsFiveSeconds()
    {
        FakeDialogs dialogs;
        ui::Shop shop(dialogs);
        QCOMPARE(shop.clock().clock().interval(), 5000);
        QVERIFY(shop.clock().Enabled());
    }

    // Both captions carry the name exactly as typed, even where it holds the
    // marker that Qt would otherwise read as "unsaved changes" and hide.
    void captionsShowTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("marker") << "Ann[*]";
        QTest::newRow("two markers") << "[*][*]";
        QTest::newRow("marker inside") << "A[*]n[*]n";
        QTest::newRow("plain") << "Mr. Nobody";
    }
    void captionsShowTheNameAsTyped()
    {
        QFETCH(QString, name);
        Game game;
        game.start(name.toStdString());
        game.openTrade();
        QCOMPARE(Game::shownTitle(game.form1), "Corvale- " + name);
        QCOMPARE(Game::shownTitle(game.form2), "Corvale- " + name);
        QCOMPARE(QAccessible::queryAccessibleInterface(&game.form2)->text(QAccessible::Name),
                 "Corvale- " + name);
    }

    // The start-up runs when the window goes from hidden to visible, not again
    // when it is already visible or restored from minimised.
    void formShowOnlyWhenHidden()
    {
        Game game;
        game.start();
        game.form1.showMinimized();
        game.form1.showNormal();
        game.form1.show();
        QVERIFY(game.dialogs.transcript.empty());
    }

    // Never feeding: every tick kills the stock and says so, with the clock
    // stopped while the message is open and the old fish still on show.
    void neverFeeding()
    {
        Game game;
        game.start();
        QStringList duringMessage;
        bool stopped = false;
        game.dialogs.whileOpen = [&] {
            stopped = !game.clockRuns();
            duringMessage = {game.c1.Weekbox->text(), game.c1.Button2->text(), game.mainCell(1, 1),
                             game.c1.Foodbox->text()};
        };
        game.tick();
        QVERIFY(stopped);
        QCOMPARE(duringMessage, (QStringList{"2", "Feed", "5", "2.5"}));
        QVERIFY(game.clockRuns());
        QCOMPARE(game.mainCell(1, 1), "0");
        QCOMPARE(game.c1.Foodbox->text(), "0");
        QCOMPARE(game.c1.FoodCostbox->text(), "0");
        game.tick();
        QCOMPARE(game.dialogs.messages(), (std::vector<std::string>{kStarvedText, kStarvedText}));
        QCOMPARE(game.c1.Weekbox->text(), "3");
    }

    // Feed (here from the keyboard) pays at once and marks the button; the
    // week then ages the stock.
    void feedThenAWeek()
    {
        Game game;
        game.start();
        game.c1.Button2->setFocus();
        QTest::keyClick(game.c1.Button2, Qt::Key_Return);
        QCOMPARE(game.c1.Button2->text(), "Fed");
        QCOMPARE(game.c1.Moneybox->text(), "99.875");
        game.click(game.c1.Button2); // paid already: nothing more
        QCOMPARE(game.c1.Moneybox->text(), "99.875");
        game.tick();
        QVERIFY(game.dialogs.transcript.empty());
        QCOMPARE(game.c1.Button2->text(), "Feed");
        QCOMPARE(game.c1.Weekbox->text(), "2");
        QCOMPARE(game.mainCell(1, 1), "0");
        QCOMPARE(game.mainCell(2, 1), "5");
        QCOMPARE(game.c1.Foodbox->text(), "5");
        QCOMPARE(game.c1.FoodCostbox->text(), "0.25");
    }

    // Fed every week, the goldfish the shop starts with grow up and breed,
    // with no box in between: the window's week is the rules' weekly step.
    void fedWeeksBreed()
    {
        Game game;
        game.start();
        const QStringList goldByWeek[] = {{"2", "0", "5", "0"},
                                          {"3", "0", "0", "5"},
                                          {"4", "2", "0", "5"},
                                          {"5", "2", "2", "5"},
                                          {"6", "2", "2", "7"}};
        for (const QStringList& expected : goldByWeek) {
            game.click(game.c1.Button2);
            QCOMPARE(game.c1.Button2->text(), "Fed");
            game.tick();
            QCOMPARE((QStringList{game.c1.Weekbox->text(), game.mainCell(1, 1), game.mainCell(2, 1),
                                  game.mainCell(3, 1)}),
                     expected);
        }
        QVERIFY(game.dialogs.transcript.empty());
    }

    // A refusal to feed restarts a stopped clock, even under an open trade window.
    void feedRefusalRestartsClock()
    {
        Game game;
        game.start();
        game.letTimePass();
        const int before = game.clockLeft();
        game.openTrade();
        QVERIFY(!game.clockRuns());
        QVERIFY(game.form2.isVisible());
        bool stoppedWhileOpen = false;
        game.dialogs.whileOpen = [&] { stoppedWhileOpen = !game.clockRuns(); };
        game.feedWithoutMoney();
        QCOMPARE(game.dialogs.messages(), std::vector<std::string>{kCannotFeedText});
        QVERIFY(stoppedWhileOpen);
        QVERIFY(game.clockRuns());
        QVERIFY2(game.clockLeft() > before, "the week went on where the trade window stopped it");
        QCOMPARE(game.c1.Button2->text(), "Feed");
    }

    // A trade refills the trade window only; Back brings the main window and
    // its food figures up to date and starts the clock again.
    void tradeThenBack()
    {
        Game game;
        game.start();
        game.openTrade();
        QCOMPARE(game.form2.windowTitle(), "Corvale- Mr. Nobody");
        QCOMPARE(column(*game.c2.Grid2, 4),
                 (QStringList{"Price", "1.20", "1.50", "2.50", "2.25", "4.50"}));
        QCOMPARE(column(*game.c2.Grid2, 5),
                 (QStringList{"No. To Breed", "2", "4", "6", "8", "10"}));
        QCOMPARE(game.c2.Moneybox->text(), "100");

        game.dialogs.inputs = {"2"};
        game.dialogs.confirms = {mrYes};
        game.click(game.tradeButton("Button2"));
        QCOMPARE(game.dialogs.transcript,
                 (std::vector<std::string>{
                     "input: Buy Fish | Buy How Many Gold Fish | 0",
                     "confirm: Buy 2 Goldfish this will cost £2.4 Are you sure?"}));
        QCOMPARE(game.tradeCell(3, 1), "2");
        QCOMPARE(game.c2.Moneybox->text(), "97.6");
        QCOMPARE(game.mainCell(3, 1), "0");
        QCOMPARE(game.c1.Moneybox->text(), "100");
        QCOMPARE(game.c1.Foodbox->text(), "2.5");
        QVERIFY(!game.clockRuns());

        game.click(game.c2.Button1);
        QVERIFY(!game.form2.isVisible());
        QVERIFY(game.clockRuns());
        QCOMPARE(game.mainCell(3, 1), "2");
        QCOMPARE(game.c1.Moneybox->text(), "97.6");
        QCOMPARE(game.c1.Foodbox->text(), "7.5");
        QCOMPARE(game.c1.FoodCostbox->text(), "0.375");
    }

    // Each trade button runs its own action on its own kind; a refused or
    // declined trade leaves the trade window's figures alone.
    void tradeButtons_data()
    {
        // clang-format off
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("row");
        // The adults of that kind after four of the ten are bought or sold.
        QTest::addColumn<QString>("adults");
        QTest::newRow("Button3") << "Button3" << "Buy Rainbow" << "Buy How Many Rainbow Fish" << 2 << "14";
        QTest::newRow("Button4") << "Button4" << "Buy Catfish" << "Buy How Many Catfish" << 3 << "14";
        QTest::newRow("Button5") << "Button5" << "Buy Fantail" << "Buy How Many Fantail Fish" << 4 << "14";
        QTest::newRow("Button6") << "Button6" << "Buy Angel Fish" << "Buy How Many Angel Fish" << 5 << "14";
        QTest::newRow("Button7") << "Button7" << "Sell Gold Fish" << "Sell How Many Gold Fish" << 1 << "6";
        QTest::newRow("Button8") << "Button8" << "Sell Rainbow" << "Sell How Many Rainbow Fish" << 2 << "6";
        QTest::newRow("Button9") << "Button9" << "Sell Catfish" << "Sell How Many Catfish" << 3 << "6";
        QTest::newRow("Button10") << "Button10" << "Sell Fantail" << "Sell How Many Fantail Fish" << 4 << "6";
        QTest::newRow("Button11") << "Button11" << "Sell Angel Fish" << "Sell How Many Angel Fish" << 5 << "6";
        // clang-format on
    }
    void tradeButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, prompt);
        QFETCH(int, row);
        QFETCH(QString, adults);
        Game game;
        game.start();
        for (FishKind kind : kAllKinds)
            game.shop.testState().count(kind, AgeClass::Adult) = 10;
        game.openTrade();
        QPushButton* trade = game.tradeButton(button.toLatin1());
        QCOMPARE(trade->text(), caption);

        game.dialogs.inputs = {"4"};
        game.dialogs.confirms = {mrNo};
        game.click(trade);
        QCOMPARE(game.tradeCell(3, row), "10");

        game.dialogs.inputs = {"4"};
        game.dialogs.confirms = {mrYes};
        game.click(trade);
        QCOMPARE(QString::fromStdString(game.dialogs.transcript.front()),
                 (caption.startsWith("Buy") ? "input: Buy Fish | " : "input: Sell Fish | ") +
                     prompt + " | 0");
        QCOMPARE(game.tradeCell(3, row), adults);
    }

    // The close box only hides the trade window: the clock stays stopped and
    // the main window keeps its old figures.
    void tradeCloseBoxKeepsClockStopped()
    {
        Game game;
        game.start();
        game.openTrade();
        game.dialogs.inputs = {"1"};
        game.dialogs.confirms = {mrYes};
        game.click(game.tradeButton("Button2"));
        game.form2.windowHandle()->close();
        QVERIFY(!game.form2.isVisible());
        QVERIFY(game.form1.isVisible());
        QVERIFY(!game.clockRuns());
        QCOMPARE(game.c1.Moneybox->text(), "100");
        QCOMPARE(game.mainCell(3, 1), "0");
    }

    // After a Feed refusal the clock runs under the open trade window: the
    // week refills the main window only, and the trade window keeps its counts.
    void weekUnderOpenTradeWindow()
    {
        Game game;
        game.start();
        game.openTrade();
        game.feedWithoutMoney();
        QVERIFY(game.clockRuns());
        game.dialogs.transcript.clear();
        game.tick();
        QCOMPARE(game.dialogs.messages(), std::vector<std::string>{kStarvedText});
        QCOMPARE(game.c1.Weekbox->text(), "2");
        QCOMPARE(game.mainCell(1, 1), "0");
        QCOMPARE(game.tradeCell(1, 1), "5");
        QVERIFY(game.form2.isVisible());
    }

    // Paying for food refreshes the main window's money box, not the trade window's.
    void feedUnderOpenTradeWindow()
    {
        Game game;
        game.start();
        game.openTrade();
        game.click(game.c1.Button2);
        QCOMPARE(game.c1.Moneybox->text(), "99.875");
        QCOMPARE(game.c2.Moneybox->text(), "100");
        QVERIFY(!game.clockRuns());
    }

    // Hidden by its close box, the trade window runs its show steps again
    // when it is next opened: caption, fixed texts and counts from the state.
    void reopenedAfterCloseBox()
    {
        Game game;
        game.start();
        game.openTrade();
        game.form2.windowHandle()->close();
        game.shop.testState().playerName = "Bob";
        game.shop.testState().count(FishKind::Angel, AgeClass::Young) = 7;
        game.c2.Grid2->setCell(4, 1, "stale");
        game.openTrade();
        QCOMPARE(game.form2.windowTitle(), "Corvale- Bob");
        QCOMPARE(game.tradeCell(2, 5), "7");
        QCOMPARE(game.tradeCell(4, 1), "1.20");
    }

    // Each box of the main window stops the clock while it is open and starts
    // a fresh full week when it is dismissed.
    void freshWeekAfterEachBox_data()
    {
        QTest::addColumn<bool>("starving");
        QTest::newRow("starvation message") << true;
        QTest::newRow("cannot-afford message") << false;
    }
    void freshWeekAfterEachBox()
    {
        QFETCH(bool, starving);
        Game game;
        game.start();
        game.letTimePass();
        const int before = game.clockLeft();
        bool stoppedWhileOpen = false;
        game.dialogs.whileOpen = [&] { stoppedWhileOpen = !game.clockRuns(); };
        if (starving) {
            game.tick();
        } else {
            game.feedWithoutMoney();
        }
        QCOMPARE(game.dialogs.messages(),
                 std::vector<std::string>{starving ? kStarvedText : kCannotFeedText});
        QVERIFY(stoppedWhileOpen);
        QVERIFY(game.clockRuns());
        QVERIFY2(game.clockLeft() > before, "the week did not start afresh");
    }

    // Back starts a stopped clock, but one that a Feed refusal already set
    // running goes on with the week it is in.
    void backLeavesARunningClockAlone()
    {
        Game game;
        game.start();
        game.openTrade();
        game.feedWithoutMoney();
        QVERIFY(game.clockRuns());
        game.letTimePass();
        const int before = game.clockLeft();
        game.click(game.c2.Button1);
        QVERIFY(game.clockRuns());
        QVERIFY2(game.clockLeft() <= before, "Back restarted the week");
    }

    // Buy/Sell Fish on an open trade window refreshes its money box only.
    void buySellOnOpenTradeWindow()
    {
        Game game;
        game.start();
        game.openTrade();
        game.shop.testState().money = 50;
        game.shop.testState().count(FishKind::Gold, AgeClass::Adult) = 3;
        game.shop.testState().playerName = "Bob";
        game.openTrade();
        QCOMPARE(game.c2.Moneybox->text(), "50");
        QCOMPARE(game.tradeCell(3, 1), "0");
        QCOMPARE(game.form2.windowTitle(), "Corvale- Mr. Nobody");
        QVERIFY(!game.clockRuns());
    }

    // A quantity that is no number abandons the trade with the stop box; the
    // game then goes on as before.
    void conversionErrorReported()
    {
        Game game;
        game.start();
        game.openTrade();
        game.dialogs.inputs = {" 1x"};
        QString title, text;
        int icon = -1;
        const auto watch = whenModalOpens([&](QWidget& box) {
            title = box.windowTitle();
            if (auto* message = qobject_cast<ui::MessageBox*>(&box)) {
                text = message->text();
                icon = message->icon();
            }
            static_cast<QDialog&>(box).accept();
        });
        game.click(game.tradeButton("Button2"));
        QCOMPARE(title, ui::appTitle());
        QCOMPARE(text, "' 1x' is not a valid integer value.");
        QCOMPARE(icon, int(QMessageBox::Critical));
        QCOMPARE(game.shop.testState().money, 100.0);

        game.dialogs.inputs = {"1"};
        game.dialogs.confirms = {mrYes};
        game.click(game.tradeButton("Button2"));
        QCOMPARE(game.tradeCell(3, 1), "1");
    }

    // Controls stay where they were put when the window is resized.
    void fixedGeometry_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        const auto row = [](const char* window, const char* name, QRect rect) {
            QTest::newRow((QByteArray(window) + "." + name).constData()) << window << name << rect;
        };
        row("Form1", "Moneybox", {96, 16, 97, 28});
        row("Form1", "Weekbox", {280, 16, 97, 28});
        row("Form1", "Grid", {48, 96, 329, 153});
        row("Form1", "Foodbox", {112, 328, 97, 28});
        row("Form1", "FoodCostbox", {112, 360, 97, 28});
        row("Form1", "Button1", {240, 296, 129, 57});
        row("Form1", "Button2", {88, 400, 105, 41});
        row("Form1", "BitBtn1", {256, 384, 105, 49});
        row("Form2", "Moneybox", {288, 72, 97, 28});
        row("Form2", "Grid2", {8, 128, 481, 153});
        row("Form2", "Button1", {280, 328, 129, 49});
        row("Form2", "Button4", {488, 204, 89, 26});
        row("Form2", "Button11", {576, 254, 89, 26});
    }
    void fixedGeometry()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        Game game;
        game.start();
        game.openTrade();
        QWidget& form = window == "Form1" ? static_cast<QWidget&>(game.form1) : game.form2;
        form.resize(900, 800);
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), rect);
    }

    // A screen reader hears each field by its label, each button by its
    // caption, and can read the grids cell by cell.
    void accessibleNames_data()
    {
        // clang-format off
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Moneybox") << "Form1" << "Moneybox" << "Money";
        QTest::newRow("Weekbox") << "Form1" << "Weekbox" << "Week";
        QTest::newRow("Foodbox") << "Form1" << "Foodbox" << "Amount";
        QTest::newRow("FoodCostbox") << "Form1" << "FoodCostbox" << "Cost";
        QTest::newRow("Grid") << "Form1" << "Grid" << "Fish";
        QTest::newRow("Feed") << "Form1" << "Button2" << "Feed";
        QTest::newRow("Close") << "Form1" << "BitBtn1" << "Close";
        QTest::newRow("Buy/Sell Fish") << "Form1" << "Button1" << "Buy/Sell Fish";
        QTest::newRow("trade Moneybox") << "Form2" << "Moneybox" << "Money";
        QTest::newRow("Back") << "Form2" << "Button1" << "Back";
        QTest::newRow("Buy Angel Fish") << "Form2" << "Button6" << "Buy Angel Fish";
        // clang-format on
    }
    void accessibleNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        Game game;
        game.start();
        QWidget& form = window == "Form1" ? static_cast<QWidget&>(game.form1) : game.form2;
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(form.findChild<QWidget*>(name));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), spoken);
    }
    void gridCellsReadable()
    {
        Game game;
        game.start();
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(game.c1.Grid)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), "Gold");
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), "5");
        QCOMPARE(table->columnDescription(1), "Baby Fish");
    }

    // Every control of both windows, the grids' header column and headers
    // included, is drawn in the game's sans faces once its window is on
    // screen, though the faces are only set as the windows are first shown.
    void controlsInTheGamesFaces()
    {
        Game game;
        game.start();
        game.openTrade();
        const QString ours = ui::sansFont(16).families().value(1);
        for (QWidget* window :
             {static_cast<QWidget*>(&game.form1), static_cast<QWidget*>(&game.form2)})
            for (QWidget* control : window->findChildren<QWidget*>())
                if (control->isVisible())
                    QVERIFY2(control->font().families().contains(ours),
                             qPrintable(window->objectName() + ": " + control->objectName() + " (" +
                                        control->metaObject()->className() + ") in " +
                                        control->font().family()));
    }

    // The game's sans names only the families the font database holds, in
    // the order asked for, and the generic name last: a family named that is
    // not installed costs a search through every installed font for its
    // stand-ins. The face drawn is the first named.
    void sansNamesInstalledFamilies()
    {
        const QStringList named = ui::sansFont(16).families();
        QCOMPARE(named.last(), "Sans Serif");
        const QStringList installed = QFontDatabase::families();
        for (const QString& family : named.first(named.size() - 1))
            QVERIFY2(installed.contains(family, Qt::CaseInsensitive), qPrintable(family));
        if (named.size() > 1)
            QCOMPARE(QFontInfo(ui::sansFont(16)).family(), named.first());
    }

    // The grids' header rows draw their texts plain and are measured in the
    // face they are drawn in, as wide as the text needs. Qt 6.4's own header
    // measures every section in bold, for the styles that embolden a
    // highlighted section, and a bold face is one more to look up. The day a
    // stock header measures in its own face, this notices, and the header
    // row's measure can go.
    void headerMeasuredInItsFace()
    {
        Game game;
        game.start();
        for (const ui::StringGrid* grid : {game.c1.Grid, game.c2.Grid2}) {
            const QHeaderView& ours = *grid->horizontalHeader();
            QTableWidget stock(1, grid->columnCount());
            stock.setFont(ours.font());
            stock.horizontalHeader()->setFont(ours.font());
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QString text = grid->cell(c, 0);
                if (text.isEmpty())
                    continue;
                stock.setHorizontalHeaderItem(c, new QTableWidgetItem(text));
                const int measured = ours.sectionSizeHint(c);
                QVERIFY2(measured >= QFontMetrics(ours.font()).horizontalAdvance(text),
                         qPrintable(text));
                QVERIFY2(stock.horizontalHeader()->sectionSizeHint(c) > measured, qPrintable(text));
            }
        }
    }

    // Header cells are neither selectable nor current; ordinary cells take
    // the arrow keys and clicks; no cell can be edited; only the main grid's
    // column borders can be dragged.
    void gridCells()
    {
        Game game;
        game.start();
        ui::StringGrid& grid = *game.c1.Grid;
        grid.setFocus();
        grid.setCurrentCell(0, 1);
        QTest::keyClick(&grid, Qt::Key_Left);
        QCOMPARE(grid.currentColumn(), 1);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualItemRect(grid.item(2, 0)).center());
        QCOMPARE(grid.currentColumn(), 1);
        QCOMPARE(grid.currentRow(), 0);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualItemRect(grid.item(2, 3)).center());
        QCOMPARE(grid.currentColumn(), 3);
        QCOMPARE(grid.currentRow(), 2);
        QCOMPARE(grid.horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
        QCOMPARE(game.c2.Grid2->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
        grid.setCurrentCell(0, 1);
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(grid.currentColumn(), 2);
        QCOMPARE(grid.currentRow(), 1);
        QVERIFY(!(grid.item(0, 0)->flags() & Qt::ItemIsSelectable));
        QVERIFY(!(grid.item(0, 1)->flags() & Qt::ItemIsEditable));
        QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // Closing the main window ends the program, the open trade window too.
    // Last: it runs the application's own loop to its end.
    void closingMainWindowEndsGame()
    {
        Game game;
        game.start();
        game.openTrade();
        QTimer::singleShot(0, &game.form1, [&] { game.click(game.c1.BitBtn1); });
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(3); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!game.form1.isVisible());
        QVERIFY(!game.form2.isVisible());
    }
};

CORVALE_UI_TEST_MAIN(WindowsTest)
#include "windows_test.moc"
