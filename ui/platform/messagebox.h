#pragma once
// The game's message boxes: a message with one OK, a Yes/No confirmation,
// and the error report's stop box. Each is an icon, its text, wrapped and
// shown as plain text, and its fixed row of buttons; Enter presses the
// button with the focus, Esc the box's escape button, and the title bar's
// close box leaves it with no button pressed. A screen reader is told it is
// an alert, named by its caption, with its text told once.
#include "gamebox.h"

// The icons, as Qt names and draws a message box's.
#include <QMessageBox>

class QPushButton;

namespace corvale::ui {

class BoxText;

class MessageBox : public GameBox {
    Q_OBJECT
public:
    // Left to right; the first has the focus at first. Esc presses the last.
    enum class Buttons { Ok, YesNo };
    // How the player left the box.
    enum class Answer { Ok, Yes, No, Closed };

    MessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
               Buttons buttons);

    // Runs the box to its end.
    Answer ask();

    QMessageBox::Icon icon() const { return icon_; }
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addButton(const QString& caption, Answer answer);
    // The button whose access letter the key is, pressed without Alt.
    QPushButton* accessed(const QKeyEvent& event) const;

    QMessageBox::Icon icon_;
    BoxText* text_;
    QList<QPushButton*> buttons_;
    Answer answer_ = Answer::Closed;
};

} // namespace corvale::ui
