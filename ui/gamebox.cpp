#include "gamebox.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QWindow>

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

// The window's own view of the frame: QWidget keeps a copy that can lag behind.
QRect outerFrame(const QWidget& box)
{
    const QWindow* window = box.windowHandle();
    return window ? window->frameGeometry() : box.frameGeometry();
}

bool frameKnown(const QWidget& box)
{
    // While the window manager takes the box in, Qt passes on stale and
    // half-made geometry: only a frame around the inner area, offset from it,
    // is a real one.
    const QRect frame = outerFrame(box);
    const QRect inner = box.geometry();
    return frame != inner && frame.contains(inner) && frame.topLeft() != inner.topLeft();
}

void centreOnScreen(QWidget& box)
{
    const QScreen* screen = box.screen();
    if (!screen)
        return;
    QRect frame = outerFrame(box);
    frame.moveCenter(screen->geometry().center());
    // Placed by the window itself, which knows its frame: QWidget::move goes
    // by its own copy of the frame, which may still be none.
    if (QWindow* window = box.windowHandle())
        window->setFramePosition(frame.topLeft());
    else
        box.move(frame.topLeft());
}

} // namespace corvale::ui
