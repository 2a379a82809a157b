#pragma once
// A box's message or prompt as a player reads it: wrapped at spaces, and a
// word too long for a line, such as a quantity typed as one long run of
// digits, broken wherever it must, so the whole text shows within the box.
// It stays a label holding the text as given, so what a screen reader hears
// is that text, with nothing put in to break it.
//
// A layout asks a label its size hint, least size and height for a width
// again and again while a box is made and shown, and laying the text out
// (shaping it into glyphs) is most of what a box costs: the text is laid out
// once for each width it is given, and every question and the painting read
// that layout.
#include <QLabel>

#include <memory>
#include <vector>

class QTextLayout;

namespace corvale::ui {

class BoxText : public QLabel {
public:
    explicit BoxText(const QString& text, QWidget* parent = nullptr);
    ~BoxText() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // How many times the text has been laid out so far.
    int layoutsMade() const { return layoutsMade_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Laid;

    // The widest a line may be: what a player expects of a message box,
    // and never wider than the screen.
    int lineLimit() const;
    // The text laid out in lines of at most `width`, made on first asking;
    // with `drawn`, one that also draws it in place at that width.
    const Laid& laidOut(int width, bool drawn = false) const;
    const Laid* found(int width, bool drawn) const;
    bool stale(const Laid& laid) const;
    bool flushLeft() const;
    int marginsWidth() const;
    int marginsHeight() const;

    mutable std::vector<std::unique_ptr<Laid>> laid_;
    mutable int layoutsMade_ = 0;
};

} // namespace corvale::ui
