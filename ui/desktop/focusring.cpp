#include "focusring.h"

#include "look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>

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

// A QFocusFrame only by its class, which keeps it out of what a screen
// reader is told, as the toolkit's own focus frame is: it is placed by hand,
// over the control rather than round it, because the trade buttons touch.
class Ring : public QFocusFrame {
public:
    explicit Ring(QWidget& parent) : QFocusFrame(&parent) {}

    void follow(QWidget& control)
    {
        if (parentWidget() != control.parentWidget())
            setParent(control.parentWidget());
        setGeometry(control.geometry());
        outer_ = standingOut({ground(control)});
        inner_ = standingOut(faces(control));
        raise();
        show();
        update();
    }

protected:
    // The frame's own placing follows a widget given to it, which this is not.
    bool event(QEvent* event) override { return QWidget::event(event); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect whole = rect();
        paintBand(painter, whole, outer_);
        paintBand(painter, whole.adjusted(kBand, kBand, -kBand, -kBand), inner_);
    }

private:
    static void paintBand(QPainter& painter, const QRect& box, const QColor& colour)
    {
        painter.fillRect(box.left(), box.top(), box.width(), kBand, colour);
        painter.fillRect(box.left(), box.bottom() - kBand + 1, box.width(), kBand, colour);
        painter.fillRect(box.left(), box.top(), kBand, box.height(), colour);
        painter.fillRect(box.right() - kBand + 1, box.top(), kBand, box.height(), colour);
    }

    QColor outer_, inner_;
};

// Moves the one ring to whichever control has the focus, and after it when
// it moves or changes size; hides it while no control has the focus.
class Tracker : public QObject {
public:
    Tracker() : QObject(qApp)
    {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { track(now); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            if (watched == control_)
                place();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void track(QWidget* now)
    {
        if (control_)
            control_->removeEventFilter(this);
        control_ = now;
        if (control_)
            control_->installEventFilter(this);
        place();
    }

    void place()
    {
        if (!control_ || !control_->parentWidget() || !control_->isVisible()) {
            if (ring_)
                ring_->hide();
            return;
        }
        if (!ring_)
            ring_ = new Ring(*control_->parentWidget());
        ring_->follow(*control_);
    }

    QPointer<QWidget> control_;
    QPointer<Ring> ring_;
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b) { return ratio(luminance(a), luminance(b)); }

QColor standingOut(const QList<QColor>& against)
{
    // The ring is placed again at every move of the focus, into each box and
    // back: the greys' luminances are worked out once, the colours' once a call.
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
        new Tracker;
        return true;
    }();
    (void)installed;
}

} // namespace corvale::ui
