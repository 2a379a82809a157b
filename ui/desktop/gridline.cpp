#include "gridline.h"

#include "focusring.h"

namespace corvale::ui {

QColor gridLineColour(const QColor& styled, const QColor& ground, const QColor& ink)
{
    constexpr double kLeast = 3.0;
    if (contrastRatio(ground, styled) >= kLeast)
        return styled;
    if (contrastRatio(ground, ink) < kLeast)
        return standingOut({ground});
    // In whole steps of the 8-bit channels the line is drawn in.
    const auto towards = [](int from, int to, int step, int steps) {
        return from + (to - from) * step / steps;
    };
    constexpr int kSteps = 255;
    for (int step = 1; step < kSteps; ++step) {
        const QColor mixed(towards(ground.red(), ink.red(), step, kSteps),
                           towards(ground.green(), ink.green(), step, kSteps),
                           towards(ground.blue(), ink.blue(), step, kSteps));
        if (contrastRatio(ground, mixed) >= kLeast)
            return mixed;
    }
    return ink;
}

} // namespace corvale::ui
