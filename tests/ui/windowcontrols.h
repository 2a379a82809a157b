#pragma once
// The controls of each window, for the tests alone: the windows keep theirs
// private, and a test finds them as a screen reader or a check of geometry
// does, by the names the windows give them.
#include "stringgrid.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <iostream>

namespace corvale::testing {

template <class Control> Control* missing(QWidget& window, const QString& name)
{
    std::cerr << window.objectName().toStdString() << " has no control " << name.toStdString()
              << "\n";
    std::abort();
}

// The window's control of that name, or the test program stops: a window
// that lost or renamed a control fails every test that reads it.
template <class Control> Control* controlOf(QWidget& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name, Qt::FindDirectChildrenOnly);
    return control ? control : missing<Control>(window, name);
}

// A grid is a StringGrid, which has no meta-object of its own.
inline ui::StringGrid* gridOf(QWidget& window, const QString& name)
{
    return static_cast<ui::StringGrid*>(controlOf<QTableWidget>(window, name));
}

// Form1's.
struct MainControls {
    explicit MainControls(QWidget& w)
        : Label1(controlOf<QLabel>(w, "Label1")), Moneybox(controlOf<QLineEdit>(w, "Moneybox")),
          Label3(controlOf<QLabel>(w, "Label3")), Weekbox(controlOf<QLineEdit>(w, "Weekbox")),
          Label2(controlOf<QLabel>(w, "Label2")), Grid(gridOf(w, "Grid")),
          Label4(controlOf<QLabel>(w, "Label4")), Label5(controlOf<QLabel>(w, "Label5")),
          Foodbox(controlOf<QLineEdit>(w, "Foodbox")), Label6(controlOf<QLabel>(w, "Label6")),
          FoodCostbox(controlOf<QLineEdit>(w, "FoodCostbox")),
          Button1(controlOf<QPushButton>(w, "Button1")),
          Button2(controlOf<QPushButton>(w, "Button2")),
          BitBtn1(controlOf<QPushButton>(w, "BitBtn1"))
    {
    }
    QLabel* Label1;
    QLineEdit* Moneybox;
    QLabel* Label3;
    QLineEdit* Weekbox;
    QLabel* Label2;
    ui::StringGrid* Grid;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Foodbox;
    QLabel* Label6;
    QLineEdit* FoodCostbox;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* BitBtn1;
};

// Form2's; trade[n] is Button2 ... Button11.
struct TradeControls {
    explicit TradeControls(QWidget& w)
        : Label1(controlOf<QLabel>(w, "Label1")), Label5(controlOf<QLabel>(w, "Label5")),
          Moneybox(controlOf<QLineEdit>(w, "Moneybox")), Grid2(gridOf(w, "Grid2")),
          Label2(controlOf<QLabel>(w, "Label2")), Label3(controlOf<QLabel>(w, "Label3")),
          Button1(controlOf<QPushButton>(w, "Button1"))
    {
        for (int n = 0; n < 10; ++n)
            trade[n] = controlOf<QPushButton>(w, QStringLiteral("Button%1").arg(n + 2));
    }
    QLabel* Label1;
    QLabel* Label5;
    QLineEdit* Moneybox;
    ui::StringGrid* Grid2;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;
    std::array<QPushButton*, 10> trade{};
};

} // namespace corvale::testing
