#pragma once
// The colour of the lines between a grid's cells. Some desktop styles draw
// them barely apart from the cells' ground (1.04:1 under a dark style); a
// line is a part the player reads the grid by, so it stands 3:1 from the
// ground at least, the least contrast for such parts. A style's own line
// that does is kept; otherwise the line takes the desktop's own tones, just
// as far from the ground as it must, fainter than the text.
#include <QColor>

namespace corvale::ui {

// The style's colour where it stands 3:1 from the ground; else, of the
// colours on the way from the ground to the ink, the nearest to the ground
// that does; black or white where even the ink does not.
QColor gridLineColour(const QColor& styled, const QColor& ground, const QColor& ink);

} // namespace corvale::ui
