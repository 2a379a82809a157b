#include "form1.h"

#include "accessible.h"
#include "closeglyph.h"
#include "controls.h"
#include "errorreport.h"
#include "form2.h"
#include "gamebox.h"
#include "look.h"
#include "numtext.h"
#include "playercaption.h"
#include "qstr.h"
#include "stockgrid.h"
#include "stringgrid.h"
#include "ttimer.h"
#include "week.h"
#include "words.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace corvale::ui {

namespace {

constexpr int kLeft = 257, kTop = 105, kWidth = 427, kHeight = 524;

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

} // namespace

TForm1::TForm1(Dialogs& dialogs)
    : TForm(QStringLiteral("Form1"), kLeft, kTop, kWidth, kHeight), dialogs(dialogs)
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

    Timer1 = new TTimer(5000, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    setTabOrder(Moneybox, Grid);
    setTabOrder(Grid, BitBtn1);
    setTabOrder(BitBtn1, Weekbox);
    setTabOrder(Weekbox, Button1);
    setTabOrder(Button1, Foodbox);
    setTabOrder(Foodbox, FoodCostbox);
    setTabOrder(FoodCostbox, Button2);

    connect(Timer1, &TTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { Button2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm1::FormShow()
{
    Timer1->setEnabled(false);
    for (const char* text : kIntro)
        dialogs.ShowMessage(tr(text).toStdString());
    const std::string ask = tr("What is your name?").toStdString();
    state.playerName = dialogs.InputBox(ask, ask, tr("Mr. Nobody").toStdString());
    setCaption(playerCaption(state));
    labelStock(*Grid);
    Grid->setColWidths({70, 80, 90, 80});
    newGame(state);
    Timer1->setEnabled(true);
    fillGrid();
    FoodCost();
}

void TForm1::fillGrid()
{
    showStock(*Grid, state);
    setFigure(*Weekbox, qs(FloatToStr(state.week)));
    setFigure(*Moneybox, qs(FloatToStr(state.money)));
}

void TForm1::FoodCost()
{
    computeFood(state);
    setFigure(*Foodbox, qs(FloatToStr(state.foodAmount)));
    setFigure(*FoodCostbox, qs(FloatToStr(state.foodCost)));
}

void TForm1::Timer1Timer() { weekp(); }

void TForm1::weekp()
{
    weekStep(state, dialogs, *this);
    FoodCost();
    fillGrid();
}

void TForm1::weekCounted(const GameState& counted)
{
    setFigure(*Weekbox, qs(FloatToStr(counted.week)));
    setCaptionAloud(*Button2, tr("Feed"));
}

void TForm1::starvationShown() { Timer1->setEnabled(false); }

void TForm1::starvationRead() { Timer1->setEnabled(true); }

void TForm1::Button2Click()
{
    FoodCost();
    switch (feedFish(state)) {
    case FeedOutcome::Fed:
        setCaptionAloud(*Button2, tr("Fed"));
        setFigure(*Moneybox, qs(FloatToStr(state.money)));
        break;
    case FeedOutcome::CannotAfford:
        Timer1->setEnabled(false);
        dialogs.ShowMessage(say(kWeekContext, kCannotFeedText));
        Timer1->setEnabled(true);
        break;
    case FeedOutcome::None:
        break;
    }
}

void TForm1::Button1Click()
{
    Timer1->setEnabled(false);
    Form2->Show();
    setFigure(*Form2->Moneybox, qs(FloatToStr(state.money)));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the game, the trade window with it.
    if (Form2)
        Form2->hide();
    event->accept();
    QApplication::quit();
}

} // namespace corvale::ui
