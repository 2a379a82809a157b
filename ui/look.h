#pragma once
// The game's fixed colours and fonts. Every ground the game fixes comes with
// its own text colour, so the windows read the same under light and dark desktops.
#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace corvale::ui {

inline const QColor kBlue{0, 0, 255};            // the windows' ground
inline const QColor kAqua{0, 255, 255};          // header cells
inline const QColor kHeaderText{0, 0, 0};        // on the header cells
inline const QColor kCaptionText{255, 255, 255}; // labels on the blue ground

// The nearest plain sans-serif at a height in pixels.
QFont sansFont(int pixels, bool bold = false);
// The font narrowed, its height kept, until the text fits in the width:
// the faces at hand are wider than the one the windows were laid out for.
QFont narrowedToFit(const QFont& font, const QString& text, int width);
// A caption in its box, narrowed to fit it. A caption given its longest line
// is word-wrapped, and narrowed until that line fits.
QLabel* addLabel(QWidget& window, const QString& name, const QString& caption, const QRect& box,
                 int pixels, const QString& longestLine = {});
// A read-only figure, announced with its label's caption.
QLineEdit* addField(QWidget& window, const QString& name, QLabel* label, int left, int top);
// A figure shown from its first character: a field given a text puts its
// cursor at the end and, when the text is longer than the field, shows its tail.
void setFigure(QLineEdit& field, const QString& text);
// A push button that Enter presses while it has the focus.
QPushButton* addButton(QWidget& window, const QString& name, const QString& caption,
                       const QRect& box);

} // namespace corvale::ui
