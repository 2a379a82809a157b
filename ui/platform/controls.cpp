#include "controls.h"

#include "firstshow.h"
#include "look.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace corvale::ui {

namespace {
// Room a caption leaves at its box's right edge: the last letter's edge can
// overhang its advance, and a scaled desktop rounds metrics afresh.
constexpr int kLabelSpare = 2;
// How far the focus ring reaches into a control from its edge: two bands of 2 px.
constexpr int kRingDepth = 4;

// A figure keeps its start in view when Tab brings the focus: the line edit
// selects the whole text then, with its caret, and so its view, at the end.
class FigureField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        const int length = static_cast<int>(text().size());
        if (selectionStart() == 0 && selectedText().size() == length && cursorPosition() != 0)
            setSelection(length, -length);
    }
};
// A caption in its font, drawn narrowed until its longest line fits its box.
// The narrowed face is found as the caption is first drawn, once the start-up
// dialogue is over, not as the window is made: looking a face up is most of
// what a caption costs, and the first box should not wait for it.
class NarrowCaption final : public QLabel {
public:
    NarrowCaption(const QString& caption, bool twoLines, QWidget* parent) : QLabel(caption, parent)
    {
        setWordWrap(twoLines);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(narrowFont());
        int flags = static_cast<int>(alignment());
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        if (buddy())
            flags |= Qt::TextShowMnemonic;
        style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                              foregroundRole());
    }

private:
    // What the caption is drawn in.
    const QFont& narrowFont()
    {
        const int room = contentsRect().width() - kLabelSpare;
        if (room != fitted.room || text() != fitted.text || font() != fitted.font) {
            const QString line = wordWrap() ? widestLine(text(), font()) : text();
            fitted = {room, text(), font(), narrowedToFit(font(), line, room)};
        }
        return fitted.narrow;
    }

    struct Fitted {
        int room = -1;
        QString text;
        QFont font;
        QFont narrow;
    };
    Fitted fitted;
};
} // namespace

QLabel* addLabel(QWidget& window, const QString& name, const QString& caption, const QRect& box,
                 int pixels, bool twoLines)
{
    auto* label = new NarrowCaption(caption, twoLines, &window);
    label->setObjectName(name);
    label->setFont(sansFont(pixels));
    label->setGeometry(box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kCaptionText);
    palette.setColor(QPalette::Window, kBlue);
    label->setPalette(palette);
    return label;
}

QLineEdit* addField(QWidget& window, const QString& name, QLabel* label, int left, int top)
{
    auto* field = new FigureField(&window);
    field->setObjectName(name);
    field->setGeometry(left, top, 97, 28);
    onFirstShow(*field, [field] { field->setFont(sansFont(16)); });
    field->setReadOnly(true);
    if (label) {
        label->setBuddy(field);
        field->setAccessibleName(label->text());
    }
    return field;
}

void setFigure(QLineEdit& field, const QString& text)
{
    // The same figure again changes nothing the player or a listener could
    // tell, and setting it would draw the field again and tell it anew.
    if (field.text() == text && field.cursorPosition() == 0 && !field.hasSelectedText())
        return;
    field.setText(text);
    field.setCursorPosition(0);
}

QPushButton* addButton(QWidget& window, const QString& name, const QString& caption,
                       const QRect& box)
{
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(name);
    button->setGeometry(box);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    fitCaption(*button);
    return button;
}

namespace {

// Narrows the button's font, as it is now, until the widest caption fits.
void fitNow(QPushButton& button, const QStringList& captions)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features =
        button.autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    // Clear of the focus ring too, which lies over a control's edge.
    int room = std::min(
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width(),
        button.width() - 2 * (kRingDepth + 1));
    if (!button.icon().isNull())
        room -= button.iconSize().width() + 4;
    QString widest;
    qreal widestAdvance = -1;
    const QFontMetricsF metrics(button.font());
    for (QString caption : captions.isEmpty() ? QStringList{button.text()} : captions) {
        // The access key's marker is not drawn.
        caption.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&');
        caption.replace(QLatin1String("\x01"), QLatin1String("&"));
        if (const qreal advance = metrics.horizontalAdvance(caption); advance > widestAdvance) {
            widest = caption;
            widestAdvance = advance;
        }
    }
    button.setFont(narrowedToFit(button.font(), widest, room - kLabelSpare));
}

} // namespace

void fitCaption(QPushButton& button, const QStringList& captions)
{
    // Measuring is looking the face up: it waits until the button is to be shown.
    onFirstShow(button, [&button, captions] { fitNow(button, captions); });
}

QStringList captionLines(const QString& caption)
{
    static const QRegularExpression parting(QStringLiteral("\\n|   "));
    QStringList lines = caption.split(parting);
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

QString widestLine(const QString& caption, const QFont& font)
{
    const QFontMetricsF metrics(font);
    QString widest;
    for (const QString& line : captionLines(caption))
        if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(widest))
            widest = line;
    return widest;
}

} // namespace corvale::ui
