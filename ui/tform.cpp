#include "tform.h"

#include "appicon.h"
#include "errorreport.h"
#include "look.h"

#include <QShowEvent>
#include <QTimer>

namespace corvale::ui {

TForm::TForm(const QString& name, int left, int top, int width, int height)
    : frameWidth(width), frameHeight(height)
{
    setObjectName(name);
    setWindowTitle(name);
    // Its own, not the application's: the boxes carry a lighter one.
    setWindowIcon(appIcon());
    setFont(sansFont(11));
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kBlue);
    setPalette(ground);
    setAutoFillBackground(true);
    move(left, top);
    resize(width, height);
}

void TForm::setCaption(const QString& caption) { ui::setCaption(*this, caption); }

void TForm::Show()
{
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        guarded([this] { FormShow(); });
        if (startFocus)
            startFocus->setFocus(Qt::OtherFocusReason);
    }
    QWidget::setVisible(visible);
}

// The frame's size is known only once the window manager has framed the
// window, which it tells with a move; until then the inner area is the whole.
void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!framed)
        QTimer::singleShot(0, this, [this] { framed = fitFrame(*this, frameWidth, frameHeight); });
}

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!framed && isVisible())
        framed = fitFrame(*this, frameWidth, frameHeight);
}

} // namespace corvale::ui
