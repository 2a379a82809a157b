#include "accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace corvale::ui {

namespace {

// Works round Qt 6.4: its own line-edit interface, QAccessibleLineEdit::
// attributes() in qtbase's src/widgets/accessible/simplewidgets.cpp, answers a
// request for the attribute run at an offset with the empty run from that
// offset to itself (*startOffset = *endOffset = offset). A screen reader
// builds the line it speaks out of those runs, so every field lost its last
// character ("100" was heard as "10"). We found no report of it in Qt's bug
// tracker to name here. accessible_test's toolkitFieldRunsStillEmpty notices
// the day Qt answers rightly, and this class can go. The toolkit does not
// export that interface, so this one stands in for it whole: a field has no
// attributes, and its one run covers the whole text.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return whole();
        return QAccessibleWidget::text(kind);
    }

    // -- text: the field's whole text, though it may show only a part ---------

    QString text(int startOffset, int endOffset) const override
    {
        return whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(whole().size()); }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return {};
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // Where a character stands on the screen. The field does not say how far
    // it has scrolled: this holds while it shows its text from the start, as
    // the game's figures do whenever they are set.
    QRect characterRect(int offset) const override
    {
        const QString text = whole();
        if (offset < 0 || offset >= text.size())
            return {};
        const QLineEdit* field = edit();
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth =
            field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect area = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
        const QFontMetrics metrics(field->font());
        constexpr int kInnerMargin = 2; // the field's own gap before the text
        int left = area.left() + kInnerMargin;
        const int width = metrics.horizontalAdvance(text);
        if (field->alignment() & Qt::AlignRight)
            left = area.right() - kInnerMargin - width;
        else if (field->alignment() & Qt::AlignHCenter)
            left = area.left() + (area.width() - width) / 2;
        const QRect glyph(left + metrics.horizontalAdvance(text.left(offset)),
                          area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(field->mapToGlobal(glyph.topLeft()), glyph.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local))
            return -1;
        return edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The end first, then the start: both come into view when they fit.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // -- editing: only where the player could type ---------------------------

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QLineEdit* field = edit();
        if (field->isReadOnly())
            return;
        const QString old = field->text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(old.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(old.size()));
        field->setText(old.left(startOffset) + text + old.mid(endOffset));
        field->setCursorPosition(startOffset + static_cast<int>(text.size()));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // No field of the game's hides its text, as a password field would.
    QString whole() const { return edit()->text(); }
};

// Hidden until there is something to say; a screen reader speaks a
// notification as it comes into view. It draws nothing and takes no clicks.
class Announcement : public QWidget {
public:
    static constexpr int kShownMs = 2000;

    explicit Announcement(QWidget& window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
        timer_.setSingleShot(true);
        timer_.setInterval(kShownMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { hide(); });
    }

    // Hidden first, so that a second message while one is up comes into view too.
    void say(const QString& message)
    {
        hide();
        message_ = message;
        show();
        timer_.start();
    }
    const QString& message() const { return message_; }

    static Announcement& of(QWidget& window)
    {
        for (QObject* child : window.children())
            if (auto* found = dynamic_cast<Announcement*>(child))
                return *found;
        return *new Announcement(window);
    }

private:
    QString message_;
    QTimer timer_;
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcement*>(widget())->message();
        return QAccessibleWidget::text(kind);
    }
};

// Marks the widgets kept from screen readers.
constexpr char kUnread[] = "corvale_unread";

// A widget kept from screen readers: invisible to them, with no parts of its
// own, whatever it draws. What it tells of itself in the events the toolkit
// sends for it, a reader passes over as it passes over anything invisible.
class UnreadAccessible : public QAccessibleWidget {
public:
    explicit UnreadAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

} // namespace

QAccessibleInterface* gameInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (object->property(kUnread).toBool())
        return new UnreadAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QLineEdit"))
        return new FieldAccessible(static_cast<QLineEdit*>(object));
    // The announcement has no class name of its own: it is asked for as a QWidget.
    if (className == QLatin1String("QWidget"))
        if (auto* announcement = dynamic_cast<Announcement*>(object))
            return new AnnouncementAccessible(announcement);
    return nullptr;
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gameInterface);
        return true;
    }();
    (void)installed;
}

void keepFromScreenReaders(QWidget& widget) { widget.setProperty(kUnread, true); }

void setCaptionAloud(QAbstractButton& button, const QString& caption)
{
    if (button.text() == caption)
        return;
    button.setText(caption);
    // What the button is now called for a listener: the caption without its access mark.
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    Announcement::of(*button.window()).say(face ? face->text(QAccessible::Name) : caption);
}

} // namespace corvale::ui
