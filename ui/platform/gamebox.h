#pragma once
// What every one of the game's modal boxes is, the message boxes and the
// prompt alike: a dialog of a fixed size with a close box, modal for the
// whole game, above the game window in use, so that a click on a game window
// cannot bury it, and standing with its outer frame, not just its inner
// area, in the middle of the screen from the moment it appears. A box that
// opens while the player works in another program leaves that program the
// keyboard: it comes on screen asking for attention, and takes the keyboard
// when the player comes back to the game.
#include <QDialog>

namespace corvale::ui {

// The main window, once made: boxes stay above it once it is on screen.
void setMainWindow(QWidget* window);

class GameBox : public QDialog {
public:
    // Runs the box to its end, in a loop of its own; what QDialog::exec returns.
    int run();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens without the keyboard, until the player comes back.
    void waitForPlayer();

    // The size the box's layout asks for, its text wrapped at its width.
    QSize fittingSize() const;

    bool waiting_ = false;
};

} // namespace corvale::ui
