#pragma once
// A box's own title bar where the program draws its windows' decorations
// itself, as on Wayland: its icon, its caption and a close box, and nothing
// that would minimise or maximise it, as a window manager on X offers a box.
//
// Works round Qt 6.4's Wayland platform: its own decoration (the bradient
// plugin, Qt 6.4.2) draws minimise and maximise on every window, whatever
// its flags ask. A box minimised there is gone for good, since on Wayland a
// program cannot bring its own window back, and the game waits on it. We
// found no report of it in Qt's bug tracker to name here. The wayland tier's
// decoration test (tests/ui/decoration_wayland.py) notices the day Qt's own
// decoration offers a close-only dialog close alone, and this can go.
class QWidget;

namespace corvale::ui {

// Whether windows here get no decoration but the one the program draws.
bool decoratedByProgram();

// Gives the box, not yet shown, a title bar of its own, drawn inside it, in
// place of Qt's decoration; its layout keeps clear of the bar.
void giveTitleBar(QWidget& box);

} // namespace corvale::ui
