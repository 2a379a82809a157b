#pragma once
// A game window: named, captioned, on the blue ground, with its whole window,
// frame included, at a fixed place and size, and with a handler that runs
// each time it goes from hidden to shown. Both windows are forms; a form's
// own file holds only its controls and their handlers.
#include <QRect>
#include <QWidget>

namespace corvale::ui {

class TForm : public QWidget {
public:
    // The whole window's place and size, frame and title bar included.
    TForm(const QString& name, int left, int top, int width, int height);

    // The title exactly as given: Qt would otherwise take a "[*]" in it (a
    // player's name, say) for its marker of unsaved changes and hide it.
    void setCaption(const QString& caption);
    // Visible and in front; FormShow runs first when it was hidden.
    void Show();

    // Hidden -> visible runs FormShow first, before the window reaches the
    // screen, then puts the focus on the start of the keyboard order.
    void setVisible(bool visible) override;
    virtual void FormShow() {}

protected:
    // Where the focus goes at each showing; the first control made by default.
    void setStartFocus(QWidget* control) { startFocus = control; }

    void showEvent(QShowEvent* event) override;

private:
    const QRect wholeWindow;
    QWidget* startFocus = nullptr;
    bool placed = false;
    bool dressed = false;
};

} // namespace corvale::ui
