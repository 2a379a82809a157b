#pragma once
// A figure of the game in a read-only box, written as the game writes its
// numbers: every money, week and food figure of both windows goes through here.
class QLineEdit;

namespace corvale::ui {

void showFigure(QLineEdit& box, double value);

} // namespace corvale::ui
