#include "titlebar.h"

#include "closeglyph.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace corvale::ui {

namespace {

constexpr int kOutline = 1;

// The bar and a line round the whole box, laid over the box: a mask keeps
// the rest of the box its own, for clicks and for drawing.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget& box) : QWidget(&box), box_(box)
    {
        setObjectName("TitleBar");
        box.installEventFilter(this);
        keepLayoutClear();
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &box_)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            fit();
            break;
        case QEvent::FontChange:
            keepLayoutClear();
            fit();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::PaletteChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPalette& colours = box_.palette();
        const QRect bar = barRect();
        p.fillRect(bar, colours.color(QPalette::Button));
        const int icon = bar.height() - 8;
        box_.windowIcon().paint(&p, QRect(bar.left() + 6, bar.top() + 4, icon, icon));
        const QRect words = bar.adjusted(icon + 12, 0, -closeRect().width() - 6, 0);
        p.setPen(colours.color(box_.isActiveWindow() ? QPalette::Active : QPalette::Inactive,
                               QPalette::ButtonText));
        p.drawText(words, Qt::AlignCenter,
                   fontMetrics().elidedText(box_.windowTitle(), Qt::ElideRight, words.width()));
        const QRect glyph = closeRect().adjusted(4, 4, -4, -4);
        closeGlyph(colours).paint(&p, glyph);
        p.setPen(colours.color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawLine(bar.bottomLeft(), bar.bottomRight());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        closing_ = closeRect().contains(event->position().toPoint());
        if (!closing_ && barRect().contains(event->position().toPoint()) && box_.windowHandle())
            box_.windowHandle()->startSystemMove();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && closing_ &&
            closeRect().contains(event->position().toPoint()))
            box_.close();
        closing_ = false;
    }

private:
    int barHeight() const { return box_.fontMetrics().height() + 12; }

    void keepLayoutClear()
    {
        box_.setContentsMargins(kOutline, kOutline + barHeight(), kOutline, kOutline);
    }

    QRect barRect() const { return QRect(kOutline, kOutline, width() - 2 * kOutline, barHeight()); }

    QRect closeRect() const
    {
        const QRect bar = barRect();
        return QRect(bar.right() - bar.height() + 1, bar.top(), bar.height(), bar.height());
    }

    void fit()
    {
        setGeometry(box_.rect());
        const QRegion outline =
            QRegion(rect()).subtracted(rect().adjusted(kOutline, kOutline, -kOutline, -kOutline));
        setMask(outline + QRect(0, 0, width(), kOutline + barHeight()));
        raise();
    }

    QWidget& box_;
    bool closing_ = false;
};

} // namespace

bool decoratedByProgram()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void giveTitleBar(QWidget& box)
{
    if (box.findChild<QWidget*>(QStringLiteral("TitleBar"), Qt::FindDirectChildrenOnly))
        return;
    box.setWindowFlag(Qt::FramelessWindowHint);
    new TitleBar(box);
}

} // namespace corvale::ui
