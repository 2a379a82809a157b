#pragma once
// The trade window: the stock with prices and breeding numbers, a buy and a
// sell button for every kind, and Back to the main window. Not modal.
#include "dialogs.h"
#include "tform.h"

#include <QCoreApplication>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvale::ui {

class StringGrid;
class TForm1;

class TForm2 : public TForm {
    Q_DECLARE_TR_FUNCTIONS(TForm2)

public:
    TForm2(TForm1& form1, Dialogs& dialogs);

    void FormShow() override;
    void fillgrid2();
    void Button1Click();
    // Button2 ... Button11: trade button n (0 to 9) of the table in form2.cpp.
    void tradeClick(int n);

    TForm1& Form1;
    Dialogs& dialogs;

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
