#include "gamebox.h"

#include "attention.h"
#include "placement.h"
#include "titlebar.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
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

// Whether the player has left the game for another program: a game window
// was in use, and none of the game's windows has the keyboard now. During
// the start-up dialogue, before any game window was in use, the player has
// just started the game.
bool playerAway()
{
    return lastInUse() && QGuiApplication::applicationState() != Qt::ApplicationActive;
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
    if (decoratedByProgram())
        giveTitleBar(*this);
    if (playerAway())
        waitForPlayer();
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

// Works round Qt 6.4's X11 platform: QXcbWindow::show() asks the window
// manager to activate every modal window it maps, Qt::WA_ShowWithoutActivating
// or not, and openbox takes every such request as the player's. We found no
// report of it in Qt's bug tracker to name here. So the box also refuses the
// keyboard (Qt::WindowDoesNotAcceptFocus) until that request has gone with
// the map, and accepts it again once it is on screen, so that the window
// manager can hand it the keyboard when the player comes back to the game.
// wm_test's qtStillActivatesModalBoxes notices the day Qt keeps a modal
// window that is shown without activating from taking the keyboard, and
// the refusal can go.
void GameBox::waitForPlayer()
{
    waiting_ = true;
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

void GameBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown by the program, not restored by the window system: the native
    // window is made and the box sized, and nothing is on screen yet to move.
    if (!event->spontaneous())
        centreFrame(*this);
    if (waiting_)
        windowHandle()->installEventFilter(this);
}

// Some window managers (openbox 3.6) offer to minimise any window, whatever
// its hints ask. A minimised box would still hold the game, out of sight and,
// with no taskbar, out of reach: it comes straight back, its window with it.
// A Wayland compositor never tells a program its window was minimised, so
// there the box offers no way to minimise it (titlebar.h) instead.
void GameBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    QTimer::singleShot(0, this, [this] {
        if (QWidget* owner = parentWidget(); owner && owner->isMinimized())
            owner->showNormal();
        showNormal();
        raise();
        activateWindow();
    });
}

bool GameBox::eventFilter(QObject* watched, QEvent* event)
{
    // The first exposure follows the map, and Qt's request to activate.
    if (waiting_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        waiting_ = false;
        windowHandle()->removeEventFilter(this);
        windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        overrideWindowFlags(windowFlags() & ~Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        askForAttention(*this);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace corvale::ui
