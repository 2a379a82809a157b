#pragma once
// A game window: named, captioned, on the blue ground, fixed in place with
// its outer frame at the given size, and with a handler that runs each time
// it goes from hidden to shown. Both windows are forms; a form's own file
// holds only its controls and their handlers.
#include <QWidget>

namespace corvale::ui {

class TForm : public QWidget {
public:
    // The rectangle is the outer frame's, as the window manager will draw it.
    TForm(const QString& name, int left, int top, int width, int height);

    // The title exactly as given, a "[*]" in it included.
    void setCaption(const QString& caption);
    // Visible and in front; FormShow runs first when it was hidden.
    void Show();
    void Close() { close(); }

    // Hidden -> visible runs FormShow first, before the window reaches the
    // screen, then puts the focus on the start of the keyboard order.
    void setVisible(bool visible) override;
    virtual void FormShow() {}

protected:
    // Where the focus goes at each showing; the first control made by default.
    void setStartFocus(QWidget* control) { startFocus = control; }

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    int frameWidth, frameHeight;
    QWidget* startFocus = nullptr;
    bool framed = false;
};

} // namespace corvale::ui
