#include "boxtext.h"

#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace corvale::ui {

namespace {

// The message box width players are used to: half the screen, up to 500 px.
constexpr int kUsualWidth = 500;

// Widths kept laid out: the widest line and the box's own width are the
// ones a layout asks about; a few more cover a box resized once or twice.
constexpr std::size_t kWidthsKept = 4;

int ceilPx(qreal length) { return static_cast<int>(std::ceil(length)); }

} // namespace

struct BoxText::Laid {
    int width = 0;
    QTextLayout layout;
    qreal height = 0;
    qreal widestLine = 0;
    int lines = 0;
};

BoxText::BoxText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

BoxText::~BoxText() = default;

int BoxText::lineLimit() const
{
    const QScreen* on = screen();
    const int screenWidth = on ? on->availableGeometry().width() : 2 * kUsualWidth;
    return std::max(1, std::min(kUsualWidth, screenWidth / 2));
}

bool BoxText::stale(const Laid& laid) const
{
    return laid.layout.text() != text() || laid.layout.font() != font() ||
           laid.layout.textOption().alignment() != (alignment() & Qt::AlignHorizontal_Mask);
}

bool BoxText::flushLeft() const
{
    const Qt::Alignment across =
        Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify;
    return (QStyle::visualAlignment(layoutDirection(), alignment()) & across) == Qt::AlignLeft;
}

// Text that fits one line at some width is that same one line at any width
// it fits: its height is known, and flush left it is drawn the same.
const BoxText::Laid* BoxText::found(int width, bool drawn) const
{
    for (const auto& laid : laid_) {
        if (laid->width == width)
            return laid.get();
        if (laid->lines == 1 && laid->widestLine <= width && (!drawn || flushLeft()))
            return laid.get();
    }
    return nullptr;
}

const BoxText::Laid& BoxText::laidOut(int width, bool drawn) const
{
    if (!laid_.empty() && stale(*laid_.front()))
        laid_.clear();
    if (const Laid* known = found(width, drawn))
        return *known;

    auto laid = std::make_unique<Laid>();
    laid->width = width;
    QTextLayout& layout = laid->layout;
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    // Kept shaped after the lines are made, so that painting draws these
    // glyphs instead of shaping the text afresh.
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font()).leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, laid->height));
        laid->height += line.height() + leading;
        laid->widestLine = std::max(laid->widestLine, line.naturalTextWidth());
        ++laid->lines;
    }
    layout.endLayout();
    ++layoutsMade_;

    laid_.insert(laid_.begin(), std::move(laid));
    if (laid_.size() > kWidthsKept)
        laid_.pop_back();
    return *laid_.front();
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
    const int limit = lineLimit();
    const Laid& widest = laidOut(limit);
    const int line = widest.lines == 1 ? std::min(ceilPx(widest.widestLine), limit) : limit;
    const int width = line + marginsWidth();
    return {width, heightForWidth(width)};
}

QSize BoxText::minimumSizeHint() const
{
    // A box that sizes itself by its parts' least sizes still gets lines of a
    // readable width.
    return sizeHint();
}

bool BoxText::hasHeightForWidth() const { return true; }

int BoxText::heightForWidth(int width) const
{
    return ceilPx(laidOut(std::max(1, width - marginsWidth())).height) + marginsHeight();
}

void BoxText::paintEvent(QPaintEvent*)
{
    const QRect area = contentsRect();
    const Laid& laid = laidOut(std::max(1, area.width()), true);
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += std::max<qreal>(0, (area.height() - laid.height) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += std::max<qreal>(0, area.height() - laid.height);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    laid.layout.draw(&painter, QPointF(area.left(), top));
}

} // namespace corvale::ui
