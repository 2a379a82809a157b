#pragma once
// The game's modal boxes: each stays above the game window in use, so that a
// click on a game window cannot bury it, and stands with its outer frame in
// the middle of the screen, as the boxes of the classic desktop did.
#include <QEvent>
#include <QMoveEvent>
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
// Moves the box so that its outer frame is centred on its screen; true once
// the box stands there with the frame the window manager has told, so that
// the centring is final.
bool centreOnScreen(QWidget& box);

template <class Box>
class GameBox : public Box {
public:
    template <class... Args>
    explicit GameBox(Args&&... args) : Box(std::forward<Args>(args)...)
    {
        adoptBox(*this);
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
    // Once the box has its size, before it reaches the screen; and again once
    // the window manager has framed it. No event tells of the frame itself
    // (and Qt may first read it while the window manager is still at work),
    // so each move, the activation and a short watch look again until the
    // framed box stands centred.
    void showEvent(QShowEvent* event) override
    {
        Box::showEvent(event);
        if (event->spontaneous())
            return;
        framed_ = centreOnScreen(*this);
        if (framed_)
            return;
        watchLeft_ = kWatchTicks;
        watch_.setInterval(10);
        QObject::connect(&watch_, &QTimer::timeout, this, [this] {
            if (!framed_ && this->isVisible())
                framed_ = centreOnScreen(*this);
            if (framed_ || --watchLeft_ <= 0)
                watch_.stop();
        }, Qt::UniqueConnection);
        watch_.start();
    }
    void moveEvent(QMoveEvent* event) override
    {
        Box::moveEvent(event);
        if (!framed_ && this->isVisible())
            framed_ = centreOnScreen(*this);
    }
    void changeEvent(QEvent* event) override
    {
        Box::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && !framed_ && this->isVisible())
            framed_ = centreOnScreen(*this);
    }

private:
    // Two seconds at most: without a window manager no frame ever comes.
    static constexpr int kWatchTicks = 200;
    bool framed_ = false;
    int watchLeft_ = 0;
    QTimer watch_;
};

} // namespace corvale::ui
