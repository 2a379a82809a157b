#pragma once
// A focus a keyboard player can see. The styles mark the focused control
// with a thin pale line that is lost on the blue ground, so the control that
// has the focus, in every window and box, also carries a ring of its own:
// 2 px on its outer edge that stand out from the ground around it, and 2 px
// inside those that stand out from the control's own face.
#include <QColor>
#include <QList>

namespace corvale::ui {

// Call once, after the application object exists.
void installFocusRing();

// Of black, the greys and white, the one whose least contrast with the given
// colours is greatest. Against one colour it is black or white, and reaches
// at least 4.5:1 whatever the colour.
QColor standingOut(const QList<QColor>& against);

// The WCAG contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace corvale::ui
