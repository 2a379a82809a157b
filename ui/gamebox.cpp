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

// Boxes are dialogs; the game's windows are not.
bool isGameWindow(const QWidget* window)
{
    return window && window->isWindow() && window->isVisible() &&
           !qobject_cast<const QDialog*>(window);
}

// The game window the player last worked in. A box that has just closed
// leaves no window active until the window manager hands the activation
// back, and the next box (a confirmation after a prompt) may open before then.
QPointer<QWidget>& lastInUse()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void setMainWindow(QWidget* window)
{
    mainWindow() = window;
    static bool watching = false;
    if (!watching && qApp) {
        watching = true;
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (now && isGameWindow(now->window()))
                lastInUse() = now->window();
        });
    }
}

QWidget* boxOwner()
{
    if (QWidget* active = QApplication::activeWindow(); isGameWindow(active))
        return active;
    if (QWidget* last = lastInUse(); isGameWindow(last))
        return last;
    QWidget* main = mainWindow();
    return isGameWindow(main) ? main : nullptr;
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
    const QRect frame = box.frameGeometry();
    QRect target = frame;
    target.moveCenter(screen->geometry().center());
    const bool framed = frame.size() != box.geometry().size();
    if (framed && frame.topLeft() == target.topLeft())
        return true;
    box.move(target.topLeft());
    return false;
}

} // namespace corvale::ui
