#include "messagebox.h"

#include "boxtext.h"
#include "boxwords.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <optional>

namespace corvale::ui {

namespace {

// What a screen reader is told of a box: an alert, named by its caption,
// whose value is its message. Its parts (the message's label, the buttons)
// are told as they are, so the message is heard once.
class BoxAccessible : public QAccessibleWidget {
public:
    explicit BoxAccessible(MessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const MessageBox*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* boxInterface(const QString& className, QObject* object)
{
    if (object && object->isWidgetType() &&
        className == QLatin1String(MessageBox::staticMetaObject.className()))
        return new BoxAccessible(static_cast<MessageBox*>(object));
    return nullptr;
}

void tellScreenReadersOfBoxes()
{
    static const bool installed = [] {
        QAccessible::installFactory(boxInterface);
        return true;
    }();
    (void)installed;
}

// The style's picture of the icon; none for NoIcon.
std::optional<QStyle::StandardPixmap> standardPixmap(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::NoIcon:
        break;
    }
    return std::nullopt;
}

// The room a message box leaves between its icon, or its edge, and its text.
constexpr int kIndentAfterIcon = 7;
constexpr int kIndentWithoutIcon = 15;

} // namespace

MessageBox::MessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                       Buttons buttons)
    : icon_(icon), text_(new BoxText(text, this))
{
    tellScreenReadersOfBoxes();
    setWindowTitle(caption);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* grid = new QGridLayout(this);
    int column = 0;
    if (const auto standard = standardPixmap(icon)) {
        auto* picture = new QLabel(this);
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()
                               ->standardIcon(*standard, nullptr, this)
                               .pixmap(QSize(side, side), devicePixelRatio()));
        picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(picture, 0, column++, Qt::AlignTop);
    }
    const int indent = column > 0 ? kIndentAfterIcon : kIndentWithoutIcon;
    grid->addItem(new QSpacerItem(indent, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, column++);
    grid->addWidget(text_, 0, column);

    auto* row = new QHBoxLayout;
    row->addStretch();
    grid->addLayout(row, 1, 0, 1, column + 1);
    if (buttons == Buttons::Ok) {
        addButton(okText(), Answer::Ok);
    } else {
        addButton(yesText(), Answer::Yes);
        addButton(noText(), Answer::No);
    }
    for (QPushButton* button : buttons_)
        row->addWidget(button);
    buttons_.front()->setDefault(true);
    buttons_.front()->setFocus();
}

void MessageBox::addButton(const QString& caption, Answer answer)
{
    auto* button = new QPushButton(caption, this);
    // Enter presses the button that has the focus.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, answer] {
        answer_ = answer;
        accept();
    });
    buttons_.append(button);
}

MessageBox::Answer MessageBox::ask()
{
    answer_ = Answer::Closed;
    run();
    return answer_;
}

QString MessageBox::text() const { return text_->text(); }

QPushButton* MessageBox::accessed(const QKeyEvent& event) const
{
    if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return nullptr;
    for (QPushButton* button : buttons_) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (!letter.isEmpty() && letter[0].key() == event.key())
            return button;
    }
    return nullptr;
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the last button, as a click would: OK, or No. Closing
    // the box is the close box's alone.
    if (event->matches(QKeySequence::Cancel)) {
        buttons_.back()->click();
        return;
    }
    // A button's access letter presses it, with Alt or without.
    if (QPushButton* button = accessed(*event)) {
        button->click();
        return;
    }
    GameBox::keyPressEvent(event);
}

} // namespace corvale::ui
