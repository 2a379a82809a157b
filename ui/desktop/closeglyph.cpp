#include "closeglyph.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace corvale::ui {

namespace {

QPixmap cross(int size, const QColor& colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    const qreal near = size * 0.22, far = size * 0.78;
    painter.drawLine(QPointF(near, near), QPointF(far, far));
    painter.drawLine(QPointF(near, far), QPointF(far, near));
    return pixmap;
}

// Draws the button's cross again in the colours it is given.
class Redraw : public QObject {
public:
    explicit Redraw(QAbstractButton& button) : QObject(&button), button_(button)
    {
        button.installEventFilter(this);
        button.setIcon(closeGlyph(button.palette()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &button_ &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
            button_.setIcon(closeGlyph(button_.palette()));
        return false;
    }

private:
    QAbstractButton& button_;
};

} // namespace

QIcon closeGlyph(const QPalette& palette)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(cross(size, palette.color(QPalette::Active, QPalette::ButtonText)),
                       QIcon::Normal);
        icon.addPixmap(cross(size, palette.color(QPalette::Disabled, QPalette::ButtonText)),
                       QIcon::Disabled);
    }
    return icon;
}

void showCloseGlyph(QAbstractButton& button) { new Redraw(button); }

} // namespace corvale::ui
