#include "tform.h"

#include "appicon.h"
#include "errorreport.h"
#include "look.h"
#include "placement.h"

#include <QShowEvent>

namespace corvale::ui {

TForm::TForm(const QString& name, int left, int top, int width, int height)
    : wholeWindow(left, top, width, height)
{
    setObjectName(name);
    setWindowTitle(name);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kBlue);
    setPalette(ground);
    setAutoFillBackground(true);
    setGeometry(wholeWindow);
}

void TForm::setCaption(const QString& caption)
{
    // Qt shows a doubled marker as one literal "[*]".
    QString escaped = caption;
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(escaped);
    // Works round Qt 6.4's QAccessibleWidget::text(): it names a minimised
    // window by its icon text (windowIconText(), empty unless set), not its
    // title, so a screen reader heard no name. Qt's design rather than a
    // reported bug; accessible_test's toolkitNamesMinimisedByIconText notices
    // when Qt names it by its title, and this line can go.
    setWindowIconText(escaped);
}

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
        if (!dressed) {
            // Its icon, its own and not the application's (the boxes carry a
            // lighter one), and its font, once its first FormShow is over: the
            // start-up dialogue needs neither, and each is costly to load.
            // Set before the controls are shown, they see the font as they are.
            dressed = true;
            setWindowIcon(appIcon());
            setFont(sansFont(11));
        }
        if (startFocus)
            startFocus->setFocus(Qt::OtherFocusReason);
    }
    QWidget::setVisible(visible);
}

// Placed once, at the first showing, before the window is mapped; after
// that it stands wherever the player left it.
void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed && !event->spontaneous()) {
        placed = true;
        placeFrame(*this, wholeWindow);
    }
}

} // namespace corvale::ui
