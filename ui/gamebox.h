#pragma once
// The game's modal boxes: each stays above the game window in use, so that a
// click on a game window cannot bury it, and stands with its outer frame in
// the middle of the screen, as the boxes of the classic desktop did.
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
// the window manager has told the frame, so that the centring is final.
bool centreOnScreen(QWidget& box);

template <class Box>
class GameBox : public Box {
public:
    template <class... Args>
    explicit GameBox(Args&&... args) : Box(std::forward<Args>(args)...)
    {
        adoptBox(*this);
    }

protected:
    // Once the box has its size, before it reaches the screen; and again when
    // the frame is known, which the window manager tells with a move.
    void showEvent(QShowEvent* event) override
    {
        Box::showEvent(event);
        if (event->spontaneous())
            return;
        framed_ = centreOnScreen(*this);
        if (!framed_)
            QTimer::singleShot(0, this, [this] {
                if (!framed_)
                    framed_ = centreOnScreen(*this);
            });
    }
    void moveEvent(QMoveEvent* event) override
    {
        Box::moveEvent(event);
        if (!framed_ && this->isVisible())
            framed_ = centreOnScreen(*this);
    }

private:
    bool framed_ = false;
};

} // namespace corvale::ui
