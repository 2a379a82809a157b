#pragma once
// The main window: start-up dialogue, the stock, money, week and food
// figures, the week clock, feeding, the way into the trade window, and the
// end of the game when it closes. The one GameState of the run lives here.
#include "dialogs.h"
#include "state.h"
#include "tform.h"

#include "week.h"
#include <QCoreApplication>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvale::ui {

class StringGrid;
class TForm2;
class TTimer;

// It watches the weekly step of the rules to show the new week before the
// fish grow or die, and to hold the clock while the starvation message is open.
class TForm1 : public TForm, private WeekWatcher {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit TForm1(Dialogs& dialogs);
    void setTradeWindow(TForm2& form2) { Form2 = &form2; }

    void FormShow() override;
    void fillGrid();
    void FoodCost();
    void Timer1Timer();
    void weekp();
    void Button1Click();
    void Button2Click();

    GameState state;
    Dialogs& dialogs;
    TForm2* Form2 = nullptr;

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
    TTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void weekCounted(const GameState& counted) override;
    void starvationShown() override;
    void starvationRead() override;
};

} // namespace corvale::ui
