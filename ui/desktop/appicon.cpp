#include "appicon.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace corvale::ui {

namespace {

constexpr int kDrawn[] = {16, 48, 128};   // PNGs; the 16 px one is drawn by hand, pixel by pixel
constexpr int kDoubled[] = {32, 96, 256}; // what a 2x desktop asks for, from the scalable drawing

// A PNG of the resources, read by Qt's own reader. Left to find its reader
// itself, QImageReader loads every image-format plugin installed and asks
// each whether it would read the file first: millions of instructions for
// readers the fish never needs.
QPixmap png(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

QPixmap rendered(QSvgRenderer& svg, int size)
{
    QPixmap out(size, size);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    svg.render(&painter, QRectF(0, 0, size, size));
    return out;
}

// Every size of the fish, read and drawn once for the whole run. Each window
// that takes the icon hands all of its sizes to the window system as it is
// made, so a size drawn on demand would be drawn again for every window.
// Qt's SVG icon engine is no help: it keeps only one added image, and would
// lose the hand-drawn small one.
struct Fish {
    QIcon whole;
    QIcon small;

    Fish()
    {
        QSvgRenderer svg(QStringLiteral(":/icons/corvale.svg"));
        QPixmap pixmaps[2][3];
        for (int i = 0; i < 3; ++i) {
            pixmaps[0][i] = png(QStringLiteral(":/icons/corvale-%1.png").arg(kDrawn[i]));
            pixmaps[1][i] = rendered(svg, kDoubled[i]);
        }
        for (int i = 0; i < 3; ++i)
            for (const auto& set : pixmaps)
                whole.addPixmap(set[i]);
        small.addPixmap(pixmaps[0][0]);
        small.addPixmap(pixmaps[1][0]);
    }
};

Fish& fish()
{
    // Made on first use, under the application, and let go with it: a pixmap
    // must not outlive the application's windowing.
    static Fish* made = nullptr;
    if (!made) {
        made = new Fish;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    return *made;
}

} // namespace

QIcon appIcon() { return fish().whole; }

QIcon boxIcon() { return fish().small; }

} // namespace corvale::ui
