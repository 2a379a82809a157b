#include "form1.h"

#include "accessible.h"
#include "closeglyph.h"
#include "controls.h"
#include "errorreport.h"
#include "figure.h"
#include "gamebox.h"
#include "look.h"
#include "playercaption.h"
#include "shop.h"
#include "stockgrid.h"
#include "stringgrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvale::ui {

namespace {

constexpr int kLeft = 257, kTop = 105, kWidth = 427, kHeight = 524;

} // namespace

TForm1::TForm1(Shop& shop)
    : TForm(QStringLiteral("Form1"), kLeft, kTop, kWidth, kHeight), shop(shop)
{
    // Made first, this is the main window: the boxes stay above it.
    setMainWindow(this);
    Label1 = addLabel(*this, QStringLiteral("Label1"), tr("Money"), {32, 16, 60, 25}, 21);
    Moneybox = addField(*this, QStringLiteral("Moneybox"), Label1, 96, 16);
    Label3 = addLabel(*this, QStringLiteral("Label3"), tr("Week"), {216, 16, 52, 25}, 21);
    Weekbox = addField(*this, QStringLiteral("Weekbox"), Label3, 280, 16);
    Label2 = addLabel(*this, QStringLiteral("Label2"), tr("Fish"), {192, 64, 37, 25}, 21);
    Grid = new StringGrid(*this, QStringLiteral("Grid"), 4, true);
    Grid->setGeometry(48, 96, 329, 153);
    Grid->setAccessibleName(Label2->text());
    Label2->setBuddy(Grid);
    // In the two lines the caption was laid out in, "Amount of Food" and
    // "Eaten a Week": the English parts them with three blanks, where the
    // box's width breaks it.
    //: Two lines of at most 149 pixels: part them with a line break.
    const QString food = tr("Amount of Food   Eaten a Week");
    Label4 = addLabel(*this, QStringLiteral("Label4"), food, {56, 272, 149, 50}, 21, true);
    Label5 = addLabel(*this, QStringLiteral("Label5"), tr("Amount"), {40, 328, 68, 25}, 21);
    Foodbox = addField(*this, QStringLiteral("Foodbox"), Label5, 112, 328);
    Label6 = addLabel(*this, QStringLiteral("Label6"), tr("Cost"), {64, 360, 41, 25}, 21);
    FoodCostbox = addField(*this, QStringLiteral("FoodCostbox"), Label6, 112, 360);
    Button1 = addButton(*this, QStringLiteral("Button1"), tr("Buy/Sell Fish"), {240, 296, 129, 57});
    Button2 = addButton(*this, QStringLiteral("Button2"), tr("Feed"), {88, 400, 105, 41});
    Button2->setFont(sansFont(19, true));
    // It reads "Fed" once the week is paid for.
    fitCaption(*Button2, {tr("Feed"), tr("Fed")});
    BitBtn1 = addButton(*this, QStringLiteral("BitBtn1"), tr("&Close"), {256, 384, 105, 49});
    showCloseGlyph(*BitBtn1);
    fitCaption(*BitBtn1);

    setTabOrder(Moneybox, Grid);
    setTabOrder(Grid, BitBtn1);
    setTabOrder(BitBtn1, Weekbox);
    setTabOrder(Weekbox, Button1);
    setTabOrder(Button1, Foodbox);
    setTabOrder(Foodbox, FoodCostbox);
    setTabOrder(FoodCostbox, Button2);

    connect(&shop, &Shop::stockChanged, this, &TForm1::showCounts);
    connect(&shop, &Shop::weekChanged, this, &TForm1::showWeek);
    connect(&shop, &Shop::moneyChanged, this, &TForm1::showMoney);
    connect(&shop, &Shop::foodChanged, this, &TForm1::showFood);
    connect(&shop, &Shop::fedChanged, this, &TForm1::showFed);
    connect(&shop, &Shop::ticked, this, [this] { guarded([this] { Timer1Timer(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { Button2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm1::FormShow()
{
    shop.start();
    setCaption(playerCaption(shop.state()));
    labelStock(*Grid);
    Grid->setColWidths({70, 80, 90, 80});
}

void TForm1::Timer1Timer() { shop.week(); }

void TForm1::Button2Click() { shop.feed(); }

void TForm1::Button1Click() { shop.openTrade(); }

void TForm1::showCounts(const GameState& state) { showStock(*Grid, state); }

void TForm1::showWeek(std::int32_t week) { showFigure(*Weekbox, week); }

void TForm1::showMoney(double money) { showFigure(*Moneybox, money); }

void TForm1::showFood(double amount, double cost)
{
    showFigure(*Foodbox, amount);
    showFigure(*FoodCostbox, cost);
}

void TForm1::showFed(bool fed) { setCaptionAloud(*Button2, fed ? tr("Fed") : tr("Feed")); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the game, the trade window with it.
    shop.end();
    event->accept();
    QApplication::quit();
}

} // namespace corvale::ui
