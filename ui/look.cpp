#include "look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace corvale::ui {

QFont sansFont(int pixels, bool bold)
{
    QFont font;
    // Metric relatives of the classic narrow sans-serif come first; DejaVu is wider.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* addLabel(QWidget& window, const QString& name, const QString& caption, int left,
                 int top, int width, int height, int pixels)
{
    auto* label = new QLabel(caption, &window);
    label->setObjectName(name);
    label->setFont(sansFont(pixels));
    // A label grows to its caption, so a wider face than the original cuts nothing off.
    label->setGeometry(left, top, std::max(width, label->sizeHint().width()), height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kCaptionText);
    palette.setColor(QPalette::Window, kBlue);
    label->setPalette(palette);
    return label;
}

QLineEdit* addField(QWidget& window, const QString& name, QLabel* label, int left, int top)
{
    auto* field = new QLineEdit(&window);
    field->setObjectName(name);
    field->setGeometry(left, top, 97, 28);
    field->setFont(sansFont(16));
    field->setReadOnly(true);
    if (label) {
        label->setBuddy(field);
        field->setAccessibleName(label->text());
    }
    return field;
}

QPushButton* addButton(QWidget& window, const QString& name, const QString& caption, int left,
                       int top, int width, int height)
{
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(name);
    button->setGeometry(left, top, width, height);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace corvale::ui
