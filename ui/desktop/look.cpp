#include "look.h"

#include <QFontMetricsF>

#include <algorithm>

namespace corvale::ui {

QFont sansFont(int pixels, bool bold)
{
    QFont font;
    // Metric relatives of the classic narrow sans-serif come first; DejaVu is wider.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont narrowedToFit(const QFont& font, const QString& text, int width)
{
    const qreal full = QFontMetricsF(font).horizontalAdvance(text);
    if (full <= width)
        return font;
    // Narrower letters first, at the same height, by steps of 2 %; a smaller
    // face only where the face cannot be narrowed. The face is narrowed by
    // scaling it across, so the text's width goes with the stretch: a guess
    // from the full width lands on the widest stretch that fits or beside
    // it, and every stretch tried is a face of its own to look up.
    QFont narrow = font;
    const auto fits = [&](int stretch) {
        narrow.setStretch(stretch);
        return QFontMetricsF(narrow).horizontalAdvance(text) <= width;
    };
    int stretch = std::clamp(static_cast<int>(100 * width / full) / 2 * 2, 50, 98);
    while (stretch < 98 && fits(stretch + 2))
        stretch += 2;
    while (!fits(stretch) && stretch > 50)
        stretch -= 2;
    while (QFontMetricsF(narrow).horizontalAdvance(text) > width && narrow.pixelSize() > 6)
        narrow.setPixelSize(narrow.pixelSize() - 1);
    return narrow;
}

} // namespace corvale::ui
