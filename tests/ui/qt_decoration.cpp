// A dialog as the game's boxes ask for one, fixed in size with a close box
// and nothing to minimise or maximise it, in Qt's own decoration: what
// decoration_wayland.py looks at to tell whether Qt's decoration on Wayland
// honours those flags yet. It stays up until it is closed.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog box;
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowTitle("Qt's decoration");
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel("A dialog that asks for a close box alone.", &box));
    box.setFixedSize(box.sizeHint().expandedTo(QSize(360, 100)));
    return box.exec();
}
