#include "gamebox.h"

#include "placement.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QShowEvent>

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

// The game window a new box belongs to: the active one, else the main window
// once it is on screen; none while the start-up dialogue runs.
QWidget* boxOwner()
{
    if (QWidget* active = QApplication::activeWindow(); isGameWindow(active))
        return active;
    if (QWidget* last = lastInUse(); isGameWindow(last))
        return last;
    QWidget* main = mainWindow();
    return isGameWindow(main) ? main : nullptr;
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

int GameBox::run()
{
    if (QWidget* owner = boxOwner()) {
        setParent(owner, windowFlags() | Qt::Dialog);
        // A window without an icon of its own takes its owner's, and the game
        // windows' whole set is drawn afresh for every window that carries it.
        setWindowIcon(QApplication::windowIcon());
    }
    setWindowModality(Qt::ApplicationModal);
    // The box takes its size, for good, before its native window is made:
    // made at the default size and shrunk afterwards, the window manager may
    // hand the stale default size back.
    setFixedSize(testAttribute(Qt::WA_Resized) ? size() : fittingSize());
    if (layout())
        layout()->activate();
    return exec();
}

QSize GameBox::fittingSize() const
{
    // What adjustSize gives, asked of the layout alone: adjustSize would first
    // lay the box out at the default size, and a text laid out at a width it
    // never shows at is work for nothing. Nor is the box cut down to a part
    // of the screen, as adjustSize would: its whole message shows.
    QSize size = sizeHint().expandedTo(minimumSize());
    if (const QLayout* parts = layout(); parts && parts->hasHeightForWidth())
        size.setHeight(parts->totalHeightForWidth(size.width()));
    return size;
}

void GameBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown by the program, not restored by the window system: the native
    // window is made and the box sized, and nothing is on screen yet to move.
    if (!event->spontaneous())
        centreFrame(*this);
}

} // namespace corvale::ui
