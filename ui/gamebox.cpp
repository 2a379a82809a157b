#include "gamebox.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

namespace corvale::ui {

namespace {

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void setMainWindow(QWidget* window) { mainWindow() = window; }

QWidget* boxOwner()
{
    // Boxes are dialogs; the game's windows are not.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !qobject_cast<QDialog*>(active))
        return active;
    QWidget* main = mainWindow();
    return main && main->isVisible() ? main : nullptr;
}

void adoptBox(QWidget& box)
{
    if (QWidget* owner = boxOwner())
        box.setParent(owner, box.windowFlags() | Qt::Dialog);
}

bool centreOnScreen(QWidget& box)
{
    const QScreen* screen = box.screen();
    if (!screen)
        return false;
    QRect frame = box.frameGeometry();
    const bool framed = frame.size() != box.geometry().size();
    frame.moveCenter(screen->geometry().center());
    box.move(frame.topLeft());
    return framed;
}

} // namespace corvale::ui
