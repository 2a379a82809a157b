#include "form2.h"

#include "controls.h"
#include "errorreport.h"
#include "figure.h"
#include "kindtext.h"
#include "look.h"
#include "playercaption.h"
#include "shop.h"
#include "stockgrid.h"
#include "stringgrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvale::ui {

namespace {

constexpr int kLeft = 276, kTop = 189, kWidth = 692, kHeight = 419;

struct TradeButton {
    const char* caption;
    bool buy;
    FishKind kind;
};

// Button2 ... Button11, in order: a column of buy buttons, then one of sell buttons.
constexpr std::array<TradeButton, 10> kTrades{{
    {QT_TRANSLATE_NOOP("TForm2", "Buy Gold Fish"), true, FishKind::Gold},
    {QT_TRANSLATE_NOOP("TForm2", "Buy Rainbow"), true, FishKind::Rainbow},
    {QT_TRANSLATE_NOOP("TForm2", "Buy Catfish"), true, FishKind::Cat},
    {QT_TRANSLATE_NOOP("TForm2", "Buy Fantail"), true, FishKind::Fantail},
    {QT_TRANSLATE_NOOP("TForm2", "Buy Angel Fish"), true, FishKind::Angel},
    {QT_TRANSLATE_NOOP("TForm2", "Sell Gold Fish"), false, FishKind::Gold},
    {QT_TRANSLATE_NOOP("TForm2", "Sell Rainbow"), false, FishKind::Rainbow},
    {QT_TRANSLATE_NOOP("TForm2", "Sell Catfish"), false, FishKind::Cat},
    {QT_TRANSLATE_NOOP("TForm2", "Sell Fantail"), false, FishKind::Fantail},
    {QT_TRANSLATE_NOOP("TForm2", "Sell Angel Fish"), false, FishKind::Angel},
}};

} // namespace

TForm2::TForm2(Shop& shop)
    : TForm(QStringLiteral("Form2"), kLeft, kTop, kWidth, kHeight), shop(shop)
{
    Label1 = addLabel(*this, QStringLiteral("Label1"), tr("Buy/Sell Fish"), {224, 16, 185, 37}, 32);
    Label5 = addLabel(*this, QStringLiteral("Label5"), tr("Money"), {224, 72, 60, 25}, 21);
    Moneybox = addField(*this, QStringLiteral("Moneybox"), Label5, 288, 72);
    Grid2 = new StringGrid(*this, QStringLiteral("Grid2"), 6, false);
    Grid2->setGeometry(8, 128, 481, 153);
    Grid2->setAccessibleName(Label1->text());
    Label2 = addLabel(*this, QStringLiteral("Label2"), tr("Buy Fish"), {496, 128, 61, 20}, 16);
    Label3 = addLabel(*this, QStringLiteral("Label3"), tr("Sell Fish"), {584, 128, 60, 20}, 16);
    for (int n = 0; n < 10; ++n) {
        auto* button =
            addButton(*this, QStringLiteral("Button%1").arg(n + 2), tr(kTrades[n].caption),
                      {n < 5 ? 488 : 576, 154 + 25 * (n % 5), 89, 26});
        connect(button, &QPushButton::clicked, this,
                [this, n] { guarded([this, n] { tradeClick(n); }); });
        trade[n] = button;
    }
    Button1 = addButton(*this, QStringLiteral("Button1"), tr("Back"), {280, 328, 129, 49});
    Button1->setFont(sansFont(13));
    fitCaption(*Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });

    // Every showing starts on Back, the first control in the window's keyboard
    // order, not on whichever control was made first.
    setStartFocus(Button1);
    setTabOrder(Button1, Grid2);
    setTabOrder(Grid2, trade[0]);
    for (int n = 1; n < 10; ++n)
        setTabOrder(trade[n - 1], trade[n]);
    setTabOrder(trade[9], Moneybox);

    connect(&shop, &Shop::tradeOpened, this, &TForm2::Show);
    connect(&shop, &Shop::tradeStockChanged, this, &TForm2::showCounts);
    connect(&shop, &Shop::tradeMoneyChanged, this, &TForm2::showMoney);
    connect(&shop, &Shop::ended, this, &TForm2::hide);
}

void TForm2::FormShow()
{
    setCaption(playerCaption(shop.state()));
    labelStock(*Grid2);
    Grid2->setCell(4, 0, tr("Price"));
    Grid2->setCell(5, 0, tr("No. To Breed"));
    for (FishKind kind : kAllKinds) {
        const int row = static_cast<int>(kind) + 1;
        Grid2->setCell(4, row, kindText(info(kind).priceText));
        Grid2->setCell(5, row, QString::fromUtf8(info(kind).breedText));
    }
    Grid2->setColWidths({70, 80, 90, 80, 50, 100});
    fillgrid2(shop.state());
}

void TForm2::fillgrid2(const GameState& state)
{
    showCounts(state);
    showMoney(state.money);
}

void TForm2::showCounts(const GameState& state) { showStock(*Grid2, state); }

void TForm2::showMoney(double money) { showFigure(*Moneybox, money); }

void TForm2::tradeClick(int n)
{
    const TradeButton& button = kTrades[n];
    if (button.buy)
        shop.buy(button.kind);
    else
        shop.sell(button.kind);
}

void TForm2::Button1Click()
{
    hide();
    shop.back();
}

} // namespace corvale::ui
