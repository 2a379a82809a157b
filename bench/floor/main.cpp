// The least a Qt Widgets program can be and still look like the game, in two
// shapes.
//
//   corvale_floor           a message box before the window, then the window
//                           with a 5 s precise timer that does nothing: the
//                           game's start-up and memory are read against this.
//   corvale_floor --weekly  five message boxes and a prompt before the window,
//                           then a 5 s precise timer that stops, puts up one
//                           new plain message box and starts again once it is
//                           dismissed: what a week of a shop nobody feeds has
//                           to cost, read against the game's week.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

const QString kTitle = QStringLiteral("Floor");

// What the game's message boxes show: plain text and one OK button. The
// stock Ok button would carry the style's icon as well, read from a PNG each
// time: work the game's boxes do not do.
void message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kTitle, text);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool weekly = argc > 1 && std::strcmp(argv[1], "--weekly") == 0;

    QWidget window;
    window.setWindowTitle(kTitle);
    window.resize(427, 524);
    // Where the game's main window stands, under the weekly box as it is: the
    // box's going uncovers part of it, which is then drawn again.
    if (weekly)
        window.move(257, 105);

    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    clock.setInterval(5000);

    if (weekly) {
        // As long as the game's five, so that they wrap to as many lines.
        for (int length : {83, 175, 53, 51, 29})
            message(QStringLiteral("A start-up message, as long as the one it stands for. ")
                        .repeated(4)
                        .left(length));
        window.setWindowTitle(kTitle + QStringLiteral(" - ") +
                              QInputDialog::getText(nullptr, kTitle, QStringLiteral("A name?"),
                                                    QLineEdit::Normal, QStringLiteral("Nobody")));
        // About as long as the game's weekly message, so the box lays out alike.
        QObject::connect(&clock, &QTimer::timeout, [&clock] {
            clock.stop();
            message(QStringLiteral("A week has passed and the clock waits for you now."));
            clock.start();
        });
    } else {
        // The stock box, as the game's start-up and memory were first read against.
        QMessageBox first(QMessageBox::NoIcon, kTitle,
                          QStringLiteral("The first start-up message."), QMessageBox::Ok);
        first.exec();
        QObject::connect(&clock, &QTimer::timeout, [] {});
    }
    clock.start();

    window.show();
    return app.exec();
}
