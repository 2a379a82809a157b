#include "boxtext.h"

#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace corvale::ui {

namespace {

// The message box width players are used to: half the screen, up to 500 px.
constexpr int kUsualWidth = 500;

int ceilPx(qreal length) { return static_cast<int>(std::ceil(length)); }

} // namespace

BoxText::BoxText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int BoxText::lineLimit() const
{
    const QScreen* on = screen();
    const int screenWidth = on ? on->availableGeometry().width() : 2 * kUsualWidth;
    return std::max(1, std::min(kUsualWidth, screenWidth / 2));
}

qreal BoxText::layOut(QTextLayout& layout, qreal width) const
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height() + leading;
    }
    layout.endLayout();
    return height;
}

int BoxText::marginsWidth() const
{
    const QMargins m = contentsMargins();
    return m.left() + m.right();
}

int BoxText::marginsHeight() const
{
    const QMargins m = contentsMargins();
    return m.top() + m.bottom();
}

QSize BoxText::sizeHint() const
{
    // On one line where it fits, else as wide as a line may be.
    const qreal oneLine = QFontMetricsF(font()).horizontalAdvance(text());
    const int width = std::min(ceilPx(oneLine), lineLimit()) + marginsWidth();
    return {width, heightForWidth(width)};
}

QSize BoxText::minimumSizeHint() const
{
    // A box that sizes itself by its parts' least sizes, as a message box
    // does, still gets lines of a readable width.
    return sizeHint();
}

bool BoxText::hasHeightForWidth() const { return true; }

int BoxText::heightForWidth(int width) const
{
    QTextLayout layout;
    return ceilPx(layOut(layout, std::max(1, width - marginsWidth()))) + marginsHeight();
}

void BoxText::paintEvent(QPaintEvent*)
{
    const QRect area = contentsRect();
    QTextLayout layout;
    const qreal height = layOut(layout, area.width());
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += std::max<qreal>(0, (area.height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += std::max<qreal>(0, area.height() - height);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

} // namespace corvale::ui
