#pragma once
// The controls the two windows are made of, each set up as the windows expect:
// captions that fit their boxes, read-only figures, buttons Enter presses.
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace corvale::ui {

// A caption in its box, narrowed to fit it. A caption of two lines is
// word-wrapped, and narrowed until its wider line fits.
QLabel* addLabel(QWidget& window, const QString& name, const QString& caption, const QRect& box,
                 int pixels, bool twoLines = false);
// A read-only figure, announced with its label's caption.
QLineEdit* addField(QWidget& window, const QString& name, QLabel* label, int left, int top);
// A figure shown from its first character: a field given a text puts its
// cursor at the end and, when the text is longer than the field, shows its tail.
void setFigure(QLineEdit& field, const QString& text);
// A push button that Enter presses while it has the focus, its caption
// narrowed to fit it.
QPushButton* addButton(QWidget& window, const QString& name, const QString& caption,
                       const QRect& box);
// The button's font narrowed until the widest of its captions (its own when
// none are given) fits beside its icon: call again after a change of font or icon.
void fitCaption(QPushButton& button, const QStringList& captions = {});
// The widest line, in the font, of a two-line caption: its lines parted by a
// line break, or by three blanks where the box's width breaks it.
QString widestLine(const QString& caption, const QFont& font);
QStringList captionLines(const QString& caption);

} // namespace corvale::ui
