#pragma once
// Both windows wired as the program wires them, with the scripted player.
#include "fake_dialogs.h"
#include "form1.h"
#include "form2.h"
#include "shop.h"
#include "stringgrid.h"
#include "ttimer.h"
#include "windowcontrols.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace corvale::testing {

struct Game {
    FakeDialogs dialogs;
    ui::Shop shop{dialogs};
    ui::TForm1 form1{shop};
    ui::TForm2 form2{shop};
    // Their controls.
    MainControls c1{form1};
    TradeControls c2{form2};

    // The real week clock is an hour long here, so that no tick arrives
    // unasked, however slowly a sanitizer build runs; tests tick by hand.
    static constexpr int kWeek = 3600 * 1000;

    Game() { shop.clock().setInterval(kWeek); }

    // The start-up dialogue answered with `name` at the prompt.
    void start(const std::string& name = "Mr. Nobody")
    {
        dialogs.inputs.push_back(name);
        form1.show();
        dialogs.transcript.clear();
    }
    // One tick of the week clock, as the event loop would deliver it.
    void tick() { QMetaObject::invokeMethod(&shop.clock(), "timeout"); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Feed pressed with too little money for the week's food: the game refuses.
    void feedWithoutMoney()
    {
        shop.testState().money = 0.1;
        click(c1.Button2);
    }
    // Buy/Sell Fish, as the player opens the trade window.
    void openTrade() { click(c1.Button1); }
    // The window a test names: the main window as it starts, or the trade window opened.
    QWidget& window(const QString& name)
    {
        if (name != "Form2")
            return form1;
        openTrade();
        return form2;
    }
    QPushButton* tradeButton(const char* name)
    {
        return form2.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    bool clockRuns() const { return shop.clockRuns(); }
    int clockLeft() const { return shop.clock().clock().remainingTime(); }
    // Lets some of the running week go by, so that a fresh interval can be told apart.
    void letTimePass() const
    {
        const int left = clockLeft();
        QTRY_VERIFY(clockLeft() < left - 20);
    }
    // The title the window system is given, after Qt's own reading of the caption.
    static QString shownTitle(QWidget& window) { return window.windowHandle()->title(); }
    // Grid cell of kind row r (1-5) and column c, as shown.
    QString mainCell(int c, int r) const { return c1.Grid->cell(c, r); }
    QString tradeCell(int c, int r) const { return c2.Grid2->cell(c, r); }
};

} // namespace corvale::testing
