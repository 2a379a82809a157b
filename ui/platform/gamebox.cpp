#include "gamebox.h"

#include "boxtext.h"
#include "boxwords.h"
#include "placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <memory>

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

// Centres the box as its native window is about to be mapped: by then the
// box has taken its final size (a message box takes it in its own show
// handler, after the box's show event), and nothing is on screen yet to move.
class Centring : public QObject {
public:
    explicit Centring(QDialog& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (watched == &box_)
                box_.windowHandle()->installEventFilter(this);
            else
                centreFrame(box_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& box_;
};

// Holds a message box's own label out of the box: the box still reads its
// text from it, and a screen reader walking the box finds the message once.
class KeptAside : public QObject {
public:
    KeptAside(QLabel* label, QObject* owner) : QObject(owner), label_(label)
    {
        label->setParent(nullptr);
    }

private:
    std::unique_ptr<QLabel> label_;
};

// A message box's own label wraps only at spaces, so a long word runs past
// the box's edge: the box shows its message in a BoxText in the label's place.
void wrapMessage(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout())
        return;
    auto* text = new BoxText(label->text(), &box);
    text->setAlignment(label->alignment());
    text->setContentsMargins(label->contentsMargins());
    QLayoutItem* was = box.layout()->replaceWidget(label, text);
    if (!was) {
        delete text;
        return;
    }
    delete was;
    new KeptAside(label, &box);
}

// A player's name or quantity is shown as typed, never read as markup, and
// a long one wraps within the box rather than running past its edge.
void showPlainText(QDialog& box)
{
    if (auto* message = qobject_cast<QMessageBox*>(&box)) {
        message->setTextFormat(Qt::PlainText);
        wrapMessage(*message);
    }
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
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

int runBox(QDialog& box)
{
    if (QWidget* owner = boxOwner()) {
        box.setParent(owner, box.windowFlags() | Qt::Dialog);
        // A window without an icon of its own takes its owner's, and the game
        // windows' whole set is drawn afresh for every window that carries it.
        box.setWindowIcon(QApplication::windowIcon());
    }
    box.setWindowModality(Qt::ApplicationModal);
    showPlainText(box);
    // A box laid out by its layout takes its size before its native window is
    // made; made at the default size and shrunk afterwards, the window
    // manager may hand the stale default size back. A message box works out
    // its own size, from its text and the screen, as it is shown.
    if (box.layout() && !box.testAttribute(Qt::WA_Resized) && !qobject_cast<QMessageBox*>(&box))
        box.adjustSize();
    new Centring(box);
    return box.exec();
}

QPushButton* addOkButton(QMessageBox& box)
{
    QPushButton* ok = box.addButton(okText(), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    return ok;
}

} // namespace corvale::ui
