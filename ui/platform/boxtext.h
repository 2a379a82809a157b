#pragma once
// A box's message or prompt as a player reads it: wrapped at spaces, and a
// word too long for a line, such as a quantity typed as one long run of
// digits, broken wherever it must, so the whole text shows within the box.
// It stays a label holding the text as given, so what a screen reader hears
// is that text, with nothing put in to break it.
#include <QLabel>

class QTextLayout;

namespace corvale::ui {

class BoxText : public QLabel {
public:
    explicit BoxText(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The widest a line may be: what a player expects of a message box,
    // and never wider than the screen.
    int lineLimit() const;
    // Lays the text out in lines of at most `width`; the height it takes.
    qreal layOut(QTextLayout& layout, qreal width) const;
    int marginsWidth() const;
    int marginsHeight() const;
};

} // namespace corvale::ui
