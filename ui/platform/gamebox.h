#pragma once
// The game's modal boxes, set up and run in one place: each is modal for the
// whole game, stays above the game window in use, so that a click on a game
// window cannot bury it, shows its texts as plain text, whole and wrapped
// within the screen, and stands with its outer frame, not just its inner
// area, in the middle of the screen from the moment it appears.
class QDialog;
class QMessageBox;
class QPushButton;
class QWidget;

namespace corvale::ui {

// The main window, once made: boxes stay above it once it is on screen.
void setMainWindow(QWidget* window);

// Runs the box to its end; what QDialog::exec returns.
int runBox(QDialog& box);

// A message box's one OK button, which Enter and Esc both press: a plain
// button, alike in every box whatever the desktop puts on its stock ones.
QPushButton* addOkButton(QMessageBox& box);

} // namespace corvale::ui
