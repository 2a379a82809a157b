#pragma once
// The game's modal boxes: each stays above the game window in use, so that a
// click on a game window cannot bury it, and stands with its outer frame, not
// just its inner area, in the middle of the screen.
#include <QRect>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace corvale::ui {

// The main window, once made: boxes stay above it once it is on screen.
void setMainWindow(QWidget* window);
// The game window a new box belongs to: the active one, else the main window
// once it is on screen; none while the start-up dialogue runs.
QWidget* boxOwner();
// Makes the box a transient window of boxOwner(), if there is one.
void adoptBox(QWidget& box);
// Moves the box so that its outer frame, as far as it is known, is centred on its screen.
void centreOnScreen(QWidget& box);
// The box's outer frame as the window system last told it.
QRect outerFrame(const QWidget& box);
// Whether the window manager has told the box's frame yet.
bool frameKnown(const QWidget& box);

template <class Box>
class GameBox : public Box {
public:
    template <class... Args>
    explicit GameBox(Args&&... args) : Box(std::forward<Args>(args)...)
    {
        adoptBox(*this);
        watch_.setSingleShot(true);
        QObject::connect(&watch_, &QTimer::timeout, this, [this] {
            lookForFrame();
            // Looks soon after the box appears, then less and less often.
            const int next = watch_.interval() * 2;
            if (!placed_ && next <= kWatchLast)
                watch_.start(next);
        });
    }

    // A box laid out by its layout takes its size before its native window is
    // made; made at the default size and shrunk afterwards, the window manager
    // may hand the stale default size back.
    void setVisible(bool visible) override
    {
        if (visible && !this->isVisible() && !this->testAttribute(Qt::WA_Resized) &&
            this->layout())
            this->adjustSize();
        Box::setVisible(visible);
    }

protected:
    // Centred by its inner area before it reaches the screen, and once more,
    // by its outer frame, once the window manager has framed it. No event
    // tells of the frame itself, so a short watch looks for it, and takes it
    // only when it has stood still for a look: one correction, made when the
    // window manager's own moves are done, so that no two moves cross.
    void showEvent(QShowEvent* event) override
    {
        Box::showEvent(event);
        if (event->spontaneous())
            return;
        centreOnScreen(*this);
        placed_ = false;
        seen_ = {};
        watch_.start(kWatchFirst);
    }

private:
    void lookForFrame()
    {
        if (placed_ || !this->isVisible())
            return;
        const QRect frame = outerFrame(*this);
        const bool still = frame == seen_;
        seen_ = frame;
        if (!still || !frameKnown(*this))
            return;
        placed_ = true;
        centreOnScreen(*this);
    }

    // Eight looks in about two and a half seconds, then no more: without a
    // window manager no frame ever comes, and an idle game should stay idle.
    static constexpr int kWatchFirst = 10;
    static constexpr int kWatchLast = 1280;
    bool placed_ = false;
    QRect seen_;
    QTimer watch_;
};

} // namespace corvale::ui
