#pragma once
// The cross on a Close button, drawn in the button's own text colour. The
// style's close icon is a fixed dark picture, nearly lost on the dark grey
// buttons of dark desktops; the button's text colour is the desktop's own
// choice to stand out from the button's face.
#include <QAbstractButton>
#include <QIcon>
#include <QPalette>

namespace corvale::ui {

// The cross in the palette's button text colour, at the sizes a button may
// ask for; greyed as the palette greys the text of a disabled button.
QIcon closeGlyph(const QPalette& palette);

// Gives the button the cross, drawn again whenever its palette or style changes.
void showCloseGlyph(QAbstractButton& button);

} // namespace corvale::ui
