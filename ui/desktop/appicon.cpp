#include "appicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace corvale::ui {

namespace {

// The drawn PNGs at their own sizes (the 16 px one is drawn by hand, pixel by
// pixel, for title bars), the scalable drawing at every other size. Qt's own
// SVG icon engine keeps only one added image, so it would lose the small one.
class FishIconEngine : public QIconEngine {
public:
    FishIconEngine() : svg(QStringLiteral(":/icons/corvale.svg"))
    {
        for (int size : drawn)
            images.append(QPixmap(QStringLiteral(":/icons/corvale-%1.png").arg(size)));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        for (const QPixmap& image : images)
            if (image.size() == size)
                return image;
        QPixmap out(size);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        svg.render(&painter, QRectF(QPointF(0, 0), size));
        return out;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // What a window manager is offered: the drawn sizes, and the doubled ones a
    // 2x desktop asks for, drawn from the SVG.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : {16, 32, 48, 96, 128, 256})
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new FishIconEngine; }
    QString key() const override { return QStringLiteral("corvale-fish"); }

private:
    static constexpr int drawn[] = {16, 48, 128};
    QSvgRenderer svg;
    QList<QPixmap> images;
};

} // namespace

QIcon appIcon() { return QIcon(new FishIconEngine); }

QIcon boxIcon()
{
    const QIcon fish = appIcon();
    QIcon small;
    for (int size : {16, 32})
        small.addPixmap(fish.pixmap(QSize(size, size)));
    return small;
}

} // namespace corvale::ui
