#pragma once
// The game's fixed colours and fonts. Every ground the game fixes comes with
// its own text colour, so the windows read the same under light and dark desktops.
#include <QColor>
#include <QFont>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace corvale::ui {

inline const QColor kBlue{0, 0, 255};         // the windows' ground
inline const QColor kAqua{0, 255, 255};       // header cells
inline const QColor kHeaderText{0, 0, 0};     // on the header cells
inline const QColor kCaptionText{255, 255, 255};  // labels on the blue ground

// The nearest plain sans-serif at a height in pixels.
QFont sansFont(int pixels, bool bold = false);
QLabel* addLabel(QWidget& window, const QString& name, const QString& caption, int left,
                 int top, int width, int height, int pixels);
// A read-only figure, announced with its label's caption.
QLineEdit* addField(QWidget& window, const QString& name, QLabel* label, int left, int top);
// A push button that Enter presses while it has the focus.
QPushButton* addButton(QWidget& window, const QString& name, const QString& caption, int left,
                       int top, int width, int height);

} // namespace corvale::ui
