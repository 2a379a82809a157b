#include "figure.h"

#include "controls.h"
#include "numtext.h"
#include "qstr.h"

namespace corvale::ui {

void showFigure(QLineEdit& box, double value) { setFigure(box, qs(FloatToStr(value))); }

} // namespace corvale::ui
