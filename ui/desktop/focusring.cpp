#include "focusring.h"

#include "look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCommonStyle>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>

namespace corvale::ui {

namespace {

constexpr int kBand = 2; // each of the two bands, in pixels

double luminance(const QColor& colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double ratio(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

// What the control shows at its edges when it does not have the focus.
QList<QColor> faces(const QWidget& control)
{
    const QPalette& palette = control.palette();
    if (qobject_cast<const QAbstractButton*>(&control))
        return {palette.color(QPalette::Button)};
    // A grid's edges are its cyan headers on two sides and its cells on the others.
    if (qobject_cast<const QAbstractItemView*>(&control))
        return {palette.color(QPalette::Base), kAqua};
    return {palette.color(QPalette::Base)};
}

QColor ground(const QWidget& control)
{
    const QWidget& around = *control.parentWidget();
    return around.palette().color(around.backgroundRole());
}

void paintBand(QPainter& painter, const QRect& box, const QColor& colour)
{
    painter.fillRect(box.left(), box.top(), box.width(), kBand, colour);
    painter.fillRect(box.left(), box.bottom() - kBand + 1, box.width(), kBand, colour);
    painter.fillRect(box.left(), box.top(), kBand, box.height(), colour);
    painter.fillRect(box.right() - kBand + 1, box.top(), kBand, box.height(), colour);
}

// The look of the ring, which QFocusFrame asks its style for: it stands over
// the control rather than round it (no margin), because the trade buttons
// touch; above the control; covering only its two bands; drawn in the
// colours that stand out from the control it marks, whatever the desktop's
// style. Given to the ring alone.
class RingStyle : public QCommonStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return 0;
        return QCommonStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returned); mask && option)
                mask->region = QRegion(option->rect)
                                   .subtracted(option->rect.adjusted(2 * kBand, 2 * kBand,
                                                                     -2 * kBand, -2 * kBand));
            return 1;
        }
        return QCommonStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* ring = qobject_cast<const QFocusFrame*>(widget);
        if (element != CE_FocusFrame || !ring) {
            QCommonStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QWidget* control = ring->widget();
        if (!control || !control->parentWidget())
            return;
        paintBand(*painter, option->rect, standingOut({ground(*control)}));
        paintBand(*painter, option->rect.adjusted(kBand, kBand, -kBand, -kBand),
                  standingOut(faces(*control)));
    }
};

// A QFocusFrame, which keeps it out of what a screen reader is told and
// follows its control as it moves, changes size, shows and hides.
class Ring : public QFocusFrame {
public:
    Ring(QWidget& window, QStyle& look) : QFocusFrame(&window) { setStyle(&look); }

protected:
    // QFocusFrame hides itself when its control's style changes, leaving it to
    // the style that made it to set it again. This ring is the game's, not a
    // style's: it stays with the focus.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool eaten = QFocusFrame::eventFilter(watched, event);
        if (watched == widget() && event->type() == QEvent::StyleChange && widget()->isVisible())
            show();
        return eaten;
    }
};

// The one ring is given each control that takes the focus; given none, or a
// window, it hides.
void follow(QWidget* now, QStyle& look)
{
    static QPointer<Ring> ring;
    if (!ring && (!now || now->isWindow()))
        return;
    if (!ring)
        ring = new Ring(*now->window(), look);
    ring->setWidget(now);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) { return ratio(luminance(a), luminance(b)); }

QColor standingOut(const QList<QColor>& against)
{
    // The ring is painted at every move of the focus, into each box and back,
    // and wherever its control is painted again beneath it: the greys'
    // luminances are worked out once, the colours' once a call.
    static const std::array<double, 256> greys = [] {
        std::array<double, 256> all{};
        for (int level = 0; level <= 255; ++level)
            all[level] = luminance(QColor(level, level, level));
        return all;
    }();
    QList<double> colours;
    for (const QColor& colour : against)
        colours.append(luminance(colour));
    int best = 0;
    double bestLeast = 0;
    for (int level = 0; level <= 255; ++level) {
        double least = 21;
        for (double colour : colours)
            least = std::min(least, ratio(greys[level], colour));
        if (least > bestLeast) {
            bestLeast = least;
            best = level;
        }
    }
    return QColor(best, best, best);
}

void installFocusRing()
{
    static const bool installed = [] {
        auto* look = new RingStyle;
        look->setParent(qApp);
        QObject::connect(qApp, &QApplication::focusChanged, look,
                         [look](QWidget*, QWidget* now) { follow(now, *look); });
        return true;
    }();
    (void)installed;
}

} // namespace corvale::ui
