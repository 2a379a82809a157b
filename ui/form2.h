#pragma once
// The trade window, a view of the shop: the stock with prices and breeding
// numbers, a buy and a sell button for every kind, and Back to the main
// window. Not modal.
#include "tform.h"

#include <QCoreApplication>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvale {
struct GameState;
}

namespace corvale::ui {

class Shop;
class StringGrid;

class TForm2 : public TForm {
    Q_DECLARE_TR_FUNCTIONS(TForm2)

public:
    explicit TForm2(Shop& shop);

    void FormShow() override;
    void Button1Click();
    // Button2 ... Button11: trade button n (0 to 9) of the table in form2.cpp.
    void tradeClick(int n);

private:
    void fillgrid2(const GameState& state);
    void showCounts(const GameState& state);
    void showMoney(double money);

    Shop& shop;

    QLabel* Label1;
    QLabel* Label5;
    QLineEdit* Moneybox;
    StringGrid* Grid2;
    QLabel* Label2;
    QLabel* Label3;
    std::array<QPushButton*, 10> trade{}; // Button2 ... Button11
    QPushButton* Button1;
};

} // namespace corvale::ui
