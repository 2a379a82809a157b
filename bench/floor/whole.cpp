// The least a Qt Widgets program can be and still start as the game does:
// five message boxes and a prompt, then a window of the main window's size
// and place with a table of six rows (a header and five) by four columns,
// four read-only figures and three buttons, and then nothing. The game's
// whole start, exec to its main window up and idle, is read against it.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

const QString kTitle = QStringLiteral("Floor");

// As the weekly floor's boxes: plain text and one OK button.
void message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kTitle, text);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// A label, a line edit and OK and Cancel, as QInputDialog lays them out. Its
// stock buttons would carry the style's icons, looked up in the icon theme and
// read from PNGs: work the game's prompt does not do.
QString prompt(const QString& question, const QString& answer)
{
    QDialog dialog;
    dialog.setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(question, &dialog);
    auto* edit = new QLineEdit(answer, &dialog);
    label->setBuddy(edit);
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    edit->setFocus();
    return dialog.exec() == QDialog::Accepted ? edit->text() : answer;
}

QString dialogue()
{
    // As long as the game's five, so that they wrap to as many lines.
    for (int length : {83, 175, 53, 51, 29})
        message(QStringLiteral("A start-up message, as long as the one it stands for. ")
                    .repeated(4)
                    .left(length));
    return prompt(QStringLiteral("A name?"), QStringLiteral("Nobody"));
}

void addTable(QWidget& window)
{
    auto* table = new QTableWidget(5, 4, &window);
    table->setGeometry(48, 96, 329, 153);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->setHorizontalHeaderLabels({QStringLiteral("Kind"), QStringLiteral("Small"),
                                      QStringLiteral("Middling"), QStringLiteral("Large")});
    for (int row = 0; row < 5; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Kind %1").arg(row + 1)));
        for (int column = 1; column < 4; ++column)
            table->setItem(row, column, new QTableWidgetItem(QStringLiteral("0")));
    }
}

void addField(QWidget& window, const QString& figure, int left, int top)
{
    auto* field = new QLineEdit(figure, &window);
    field->setGeometry(left, top, 97, 28);
    field->setReadOnly(true);
}

void addButton(QWidget& window, const QString& caption, const QRect& box)
{
    auto* button = new QPushButton(caption, &window);
    button->setGeometry(box);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString name = dialogue();

    QWidget window;
    window.setWindowTitle(kTitle + QStringLiteral(" - ") + name);
    window.setGeometry(257, 105, 427, 524);
    addTable(window);
    addField(window, QStringLiteral("100"), 96, 16);
    addField(window, QStringLiteral("1"), 280, 16);
    addField(window, QStringLiteral("0"), 112, 328);
    addField(window, QStringLiteral("0"), 112, 360);
    addButton(window, QStringLiteral("Trade"), {240, 296, 129, 57});
    addButton(window, QStringLiteral("Feed"), {88, 400, 105, 41});
    addButton(window, QStringLiteral("Close"), {256, 384, 105, 49});
    window.show();
    return app.exec();
}
