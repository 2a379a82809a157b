#pragma once
// The main window, a view of the shop: the start-up dialogue, the stock,
// money, week and food figures, Feed, the way into the trade window, and the
// end of the game when it closes.
#include "tform.h"

#include <QCoreApplication>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvale {
struct GameState;
}

namespace corvale::ui {

class Shop;
class StringGrid;

class TForm1 : public TForm {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit TForm1(Shop& shop);

    void FormShow() override;
    void Timer1Timer();
    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCounts(const GameState& state);
    void showWeek(std::int32_t week);
    void showMoney(double money);
    void showFood(double amount, double cost);
    void showFed(bool fed);

    Shop& shop;

    QLabel* Label1;
    QLineEdit* Moneybox;
    QLabel* Label3;
    QLineEdit* Weekbox;
    QLabel* Label2;
    StringGrid* Grid;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Foodbox;
    QLabel* Label6;
    QLineEdit* FoodCostbox;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* BitBtn1;
};

} // namespace corvale::ui
