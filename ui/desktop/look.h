#pragma once
// The game's fixed colours and fonts. Every ground the game fixes comes with
// its own text colour, so the windows read the same under light and dark desktops.
#include <QColor>
#include <QFont>

namespace corvale::ui {

inline const QColor kBlue{0, 0, 255};            // the windows' ground
inline const QColor kAqua{0, 255, 255};          // header cells
inline const QColor kHeaderText{0, 0, 0};        // on the header cells
inline const QColor kCaptionText{255, 255, 255}; // labels on the blue ground

// The nearest plain sans-serif at a height in pixels.
QFont sansFont(int pixels, bool bold = false);
// The font narrowed, its height kept, until the text fits in the width:
// the faces at hand are wider than the one the windows were laid out for.
// Each narrowed font is a face of its own for fontconfig to look up.
QFont narrowedToFit(const QFont& font, const QString& text, int width);

} // namespace corvale::ui
