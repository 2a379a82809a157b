// The least a Qt Widgets program can be and still look like the game's start:
// a message box before the window, then the window with a 5 s precise timer
// that does nothing. The game's start-up, memory and idle costs are read
// against this.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.resize(427, 524);

    QMessageBox first(QMessageBox::NoIcon, "Floor", "The first start-up message.", QMessageBox::Ok);
    first.exec();

    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    clock.setInterval(5000);
    QObject::connect(&clock, &QTimer::timeout, [] {});
    clock.start();

    window.show();
    return app.exec();
}
