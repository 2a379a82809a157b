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
    // A narrowed face is the face scaled across, so the text's width goes
    // with the stretch and the stretch can be reckoned from the full width.
    // Hinting may still round a letter up by a pixel, so the face reckoned is
    // checked, and a step narrower taken where it falls short: as a rule the
    // one face looked up is the one the text is then drawn in.
    const auto fits = [&](int stretch) {
        QFont narrow = font;
        narrow.setStretch(stretch);
        return QFontMetricsF(narrow).horizontalAdvance(text) <= width;
    };
    int stretch = std::max(1, static_cast<int>(100 * width / full));
    while (stretch > 1 && !fits(stretch))
        --stretch;
    QFont narrow = font;
    narrow.setStretch(stretch);
    return narrow;
}

} // namespace corvale::ui
