#include "look.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

namespace corvale::ui {

namespace {

// Metric relatives of the classic narrow sans-serif come first; DejaVu is
// wider. Only those installed are named, the generic name last: a family the
// font database does not hold costs a search through every installed font
// (fontconfig's sort) for its stand-ins, for each script, before the next
// family named is even tried.
const QStringList& sansFamilies()
{
    static const QStringList named = [] {
        const QStringList installed = QFontDatabase::families();
        QStringList found;
        for (const char* family :
             {"MS Sans Serif", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"})
            if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
                found.append(QLatin1String(family));
        found.append(QStringLiteral("Sans Serif"));
        return found;
    }();
    return named;
}

} // namespace

QFont sansFont(int pixels, bool bold)
{
    QFont font;
    font.setFamilies(sansFamilies());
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
