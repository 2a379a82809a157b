// The layer over Qt: the three real dialogs, the error report, the
// application title, the decimal separator and the week clock's switch.
#include "apptitle.h"
#include "boxtext.h"
#include "decimalseparator.h"
#include "errorreport.h"
#include "messagebox.h"
#include "modal.h"
#include "numtext.h"
#include "placement.h"
#include "qtdialogs.h"
#include "test_main.h"
#include "ttimer.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QWindow>

using corvale::testing::whenModalOpens;
using namespace corvale;
using namespace corvale::ui;

namespace {

// What the box looked like, read while it was open.
struct Seen {
    QString title;
    QString text;
    QStringList buttons;
    QString focused;
    int icon = -1;
    // The picture shown beside the text, if any.
    QImage picture;
};

// The style's own picture of a message box's icon, at a message box's size.
QImage standardPicture(QStyle::StandardPixmap icon)
{
    const QStyle* style = QApplication::style();
    const int side = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    return style->standardIcon(icon).pixmap(side, side).toImage();
}

QStringList buttonTexts(QWidget& box)
{
    QStringList texts;
    for (auto* button : box.findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text();
    texts.sort();
    return texts;
}

Seen look(QWidget& box)
{
    Seen seen{box.windowTitle(), {}, buttonTexts(box), {}, -1, {}};
    if (auto* message = qobject_cast<ui::MessageBox*>(&box)) {
        seen.text = message->text();
        seen.icon = message->icon();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
        seen.focused = button->text();
    for (auto* label : box.findChildren<QLabel*>())
        if (label->isVisible() && !label->pixmap().isNull())
            seen.picture = label->pixmap().toImage();
    return seen;
}

// How the player leaves a box.
enum class Leave { Enter, Esc, CloseBox, ClickNo, LetterY, LetterN };

void leave(QWidget& box, Leave how)
{
    switch (how) {
    case Leave::Enter:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box,
                        Qt::Key_Return);
        break;
    case Leave::Esc:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box,
                        Qt::Key_Escape);
        break;
    case Leave::CloseBox:
        // What the window system does for the title bar's close button.
        box.windowHandle()->close();
        break;
    case Leave::LetterY:
    case Leave::LetterN:
        // The access letter alone, without Alt.
        QTest::keyClick(QApplication::focusWidget(), how == Leave::LetterY ? Qt::Key_Y : Qt::Key_N);
        break;
    case Leave::ClickNo:
        for (auto* button : box.findChildren<QAbstractButton*>())
            if (button->text() == "&No" || button->text() == "Cancel")
                QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
}

// A desktop whose dialogs order their buttons after the given layout.
class ButtonOrderStyle : public QProxyStyle {
public:
    explicit ButtonOrderStyle(int layout)
        : QProxyStyle(QStyleFactory::create("Fusion")), layout_(layout)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonLayout)
            return layout_;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int layout_;
};

// A desktop that puts icons on the stock dialog buttons.
class IconButtonStyle : public QProxyStyle {
public:
    IconButtonStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return true;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

Q_DECLARE_METATYPE(Leave)

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void titleFromPath_data()
    {
        // clang-format off
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "games/corvale" << "corvale";
        QTest::newRow("cut at first dot") << "bin/Fish.shop.exe" << "Fish";
        QTest::newRow("rest lower case") << "CORVALE" << "Corvale";
        QTest::newRow("first kept upper") << "./Corvale" << "Corvale";
        QTest::newRow("dot first") << ".hidden" << "";
        // clang-format on
    }
    void titleFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ui::titleFromPath(path), title);
    }

    void reportText_data()
    {
        // clang-format off
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "'a' is not a valid integer value"
                                << "'a' is not a valid integer value.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("quote sorts before") << "'x'" << "'x'";
        QTest::newRow("comma sorts before") << "a," << "a,";
        QTest::newRow("slash sorts after") << "a/" << "a/.";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void reportText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::reportText(message.toStdString()), shown);
    }

    // What FloatToStr writes for a locale's decimal point: its first character,
    // whole when it lies outside the Basic Multilingual Plane.
    void decimalPoint_data()
    {
        // clang-format off
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("separator");
        QTest::newRow("point") << "." << ".";
        QTest::newRow("comma") << "," << ",";
        QTest::newRow("none") << "" << ".";
        QTest::newRow("first only") << ",." << ",";
        QTest::newRow("arabic") << QString(QChar(0x066B)) << QString(QChar(0x066B));
        QTest::newRow("astral") << QString::fromUcs4(U"\U0001D7CE,") << QString::fromUcs4(U"\U0001D7CE");
        // clang-format on
    }
    void decimalPoint()
    {
        QFETCH(QString, decimalPoint);
        QFETCH(QString, separator);
        ui::useDecimalSeparator(decimalPoint);
        const QString written = QString::fromStdString(DecimalSeparator());
        ui::readDecimalSeparator();
        QCOMPARE(written, separator);
    }

    // The separator comes from the system locale, at start and on every change.
    // A platform tells of a change as Qt's own do: an event posted to the
    // application object, delivered by the event loop.
    void localeChangeRereadsSeparator()
    {
        ui::readDecimalSeparator();
        const std::string system = DecimalSeparator();
        SetDecimalSeparator("#");
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
        QTRY_COMPARE(DecimalSeparator(), system);
    }

    void showMessage_data()
    {
        QTest::addColumn<Leave>("how");
        QTest::newRow("Enter") << Leave::Enter;
        QTest::newRow("Esc") << Leave::Esc;
        QTest::newRow("close box") << Leave::CloseBox;
    }
    void showMessage()
    {
        QFETCH(Leave, how);
        Seen seen;
        bool modal = false;
        const auto watch = whenModalOpens([&](QWidget& box) {
            seen = look(box);
            modal = box.windowModality() == Qt::ApplicationModal;
            leave(box, how);
        });
        QtDialogs().ShowMessage("Your fish will die if you do not feed them evey week.");
        QCOMPARE(seen.title, appTitle());
        QCOMPARE(seen.text, "Your fish will die if you do not feed them evey week.");
        QCOMPARE(seen.icon, int(QMessageBox::NoIcon));
        QVERIFY(seen.picture.isNull());
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(modal);
    }

    void inputBox_data()
    {
        // clang-format off
        QTest::addColumn<Leave>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter keeps default") << Leave::Enter << "" << "Mr. Nobody";
        QTest::newRow("typing replaces selection") << Leave::Enter << "Ann" << "Ann";
        QTest::newRow("Esc gives default") << Leave::Esc << "Ann" << "Mr. Nobody";
        QTest::newRow("close box gives default") << Leave::CloseBox << "Ann" << "Mr. Nobody";
        QTest::newRow("Cancel gives default") << Leave::ClickNo << "Ann" << "Mr. Nobody";
        // clang-format on
    }
    void inputBox()
    {
        QFETCH(Leave, how);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        Seen seen;
        QString prompt;
        bool selected = false;
        int maxLength = 0;
        const auto watch = whenModalOpens([&](QWidget& box) {
            seen = look(box);
            prompt = box.findChild<QLabel*>()->text();
            auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(edit);
            selected = edit->selectedText() == edit->text();
            maxLength = edit->maxLength();
            QTest::keyClicks(edit, typed);
            leave(box, how);
        });
        const std::string got =
            QtDialogs().InputBox("What is your name?", "Your name, please", "Mr. Nobody");
        QCOMPARE(QString::fromStdString(got), answer);
        QCOMPARE(seen.title, "What is your name?");
        QCOMPARE(prompt, "Your name, please");
        QCOMPARE(seen.buttons, (QStringList{"Cancel", "OK"}));
        QVERIFY(selected);
        QCOMPARE(maxLength, 255);
    }

    void inputBoxEmptyAnswer()
    {
        const auto watch = whenModalOpens([](QWidget& box) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            leave(box, Leave::Enter);
        });
        QCOMPARE(QtDialogs().InputBox("Buy Fish", "Buy How Many Gold Fish", "0"), "");
    }

    void messageDlg_data()
    {
        QTest::addColumn<Leave>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter on Yes") << Leave::Enter << int(mrYes);
        QTest::newRow("Esc is No") << Leave::Esc << int(mrNo);
        QTest::newRow("No button") << Leave::ClickNo << int(mrNo);
        QTest::newRow("close box is Cancel") << Leave::CloseBox << int(mrCancel);
        QTest::newRow("letter Y is Yes") << Leave::LetterY << int(mrYes);
        QTest::newRow("letter N is No") << Leave::LetterN << int(mrNo);
    }
    void messageDlg()
    {
        QFETCH(Leave, how);
        QFETCH(int, result);
        Seen seen;
        const auto watch = whenModalOpens([&](QWidget& box) {
            seen = look(box);
            leave(box, how);
        });
        QCOMPARE(int(QtDialogs().MessageDlg("Buy 2 Goldfish this will cost £2.4 Are you sure?")),
                 result);
        QCOMPARE(seen.title, "Information");
        QCOMPARE(seen.text, "Buy 2 Goldfish this will cost £2.4 Are you sure?");
        QCOMPARE(seen.icon, int(QMessageBox::Information));
        QVERIFY(!seen.picture.isNull());
        QCOMPARE(seen.picture, standardPicture(QStyle::SP_MessageBoxInformation));
        QCOMPARE(seen.buttons, (QStringList{"&No", "&Yes"}));
        QCOMPARE(seen.focused, "&Yes");
    }

    // Enter presses the button that has the focus: Tab (a real key press) to
    // Cancel in a prompt gives the default back, to No in a confirmation gives No.
    void enterOnTheFocusedButton_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("button");
        QTest::newRow("Cancel in the name prompt") << true << "Cancel";
        QTest::newRow("No in a confirmation") << false << "&No";
    }
    void enterOnTheFocusedButton()
    {
        QFETCH(bool, prompt);
        QFETCH(QString, button);
        QString reached;
        const auto watch = whenModalOpens([&](QWidget& box) {
            if (prompt)
                QTest::keyClicks(QApplication::focusWidget(), "Ann");
            for (int i = 0; i < 4 && look(box).focused != button; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached = look(box).focused;
            leave(box, Leave::Enter);
        });
        if (prompt) {
            QCOMPARE(QtDialogs().InputBox("What is your name?", "What is your name?", "Mr. Nobody"),
                     "Mr. Nobody");
        } else {
            QCOMPARE(int(QtDialogs().MessageDlg("Buy 1 Catfish this will cost £2.5 Are you sure?")),
                     int(mrNo));
        }
        QCOMPARE(reached, button);
    }

    // Yes stands left of No whatever order the desktop gives its own buttons.
    void yesLeftOfNo_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("Windows") << int(QDialogButtonBox::WinLayout);
        QTest::newRow("Mac") << int(QDialogButtonBox::MacLayout);
        QTest::newRow("KDE") << int(QDialogButtonBox::KdeLayout);
        QTest::newRow("GNOME") << int(QDialogButtonBox::GnomeLayout);
        QTest::newRow("Android") << int(QDialogButtonBox::AndroidLayout);
    }
    void yesLeftOfNo()
    {
        QFETCH(int, layout);
        const QString before = QApplication::style()->name();
        QApplication::setStyle(new ButtonOrderStyle(layout));
        int yes = -1, no = -1;
        const auto watch = whenModalOpens([&](QWidget& box) {
            for (auto* button : box.findChildren<QAbstractButton*>()) {
                const int x = button->mapTo(&box, QPoint(0, 0)).x();
                if (button->text() == "&Yes")
                    yes = x;
                if (button->text() == "&No")
                    no = x;
            }
            leave(box, Leave::Esc);
        });
        QtDialogs().MessageDlg("Sell 1 Goldfish this will make you £1.2 You will have 0 "
                               "Goldfish left, Are you sure?");
        QApplication::setStyle(before);
        QVERIFY(yes >= 0 && no >= 0);
        QVERIFY2(yes < no, qPrintable(QString("Yes at x %1, No at x %2").arg(yes).arg(no)));
    }

    // An error thrown in a handler, wired as the windows wire theirs, is reported
    // in a stop box before it can reach Qt, and the program goes on: the same
    // button reports again on the next press.
    void handlerErrorIsReported()
    {
        QList<Seen> seen;
        QPushButton button(QStringLiteral("Buy"));
        QObject::connect(&button, &QPushButton::clicked, [] {
            guarded([] { throw ConvertError("'x' is not a valid integer value"); });
        });
        button.show();
        for (int press = 0; press < 2; ++press) {
            const auto watch = whenModalOpens([&](QWidget& box) {
                seen.append(look(box));
                leave(box, Leave::Enter);
            });
            QTest::mouseClick(&button, Qt::LeftButton);
        }
        QCOMPARE(seen.size(), 2);
        for (const Seen& box : seen) {
            QCOMPARE(box.title, appTitle());
            QCOMPARE(box.text, "'x' is not a valid integer value.");
            QCOMPARE(box.icon, int(QMessageBox::Critical));
            QVERIFY(!box.picture.isNull());
            QCOMPARE(box.picture, standardPicture(QStyle::SP_MessageBoxCritical));
            QCOMPARE(box.buttons, QStringList{"OK"});
        }
    }

    // A box lays its text out once, for the width it shows at, however often
    // its layout asks its sizes and however often it is drawn; another width
    // is laid out once more, and only once.
    void boxTextLaidOutOncePerWidth_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << "message"
                                  << "You have not fed your fish so they are all DEAD!";
        QTest::newRow("several lines")
            << "message"
            << "You must do this by breeding fish. There are 5 types of fish all cost different "
               "amounts to buy, cost different amounts to feed and it takes different numbers of "
               "fish to start breeding";
        QTest::newRow("one long word")
            << "error"
            << "'" + QString(240, u'9') + "' is not a valid integer value";
        QTest::newRow("prompt") << "prompt"
                                << "Buy How Many Gold Fish";
    }
    void boxTextLaidOutOncePerWidth()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        int shown = -1, asked = -1, elsewhere = -1, elsewhereAgain = -1;
        const auto watch = whenModalOpens([&](QWidget& box) {
            if (auto* label = box.findChild<ui::BoxText*>()) {
                (void)label->grab();
                shown = label->layoutsMade();
                for (int round = 0; round < 3; ++round) {
                    (void)label->sizeHint();
                    (void)label->minimumSizeHint();
                    (void)label->heightForWidth(label->width());
                    label->repaint();
                }
                asked = label->layoutsMade();
                // Narrower than any of the texts on one line.
                (void)label->heightForWidth(100);
                elsewhere = label->layoutsMade();
                (void)label->heightForWidth(100);
                elsewhereAgain = label->layoutsMade();
            }
            leave(box, Leave::Esc);
        });
        if (kind == "prompt")
            QtDialogs().InputBox("Buy Fish", text.toStdString(), "0");
        else if (kind == "error")
            guarded([&] { throw ConvertError(text.toStdString()); });
        else
            QtDialogs().ShowMessage(text.toStdString());
        QCOMPARE(shown, 1);
        QCOMPARE(asked, 1);
        QCOMPARE(elsewhere, 2);
        QCOMPARE(elsewhereAgain, 2);
    }

    // A frame past the edge of the area moves in just enough; one too big
    // for it keeps its top left corner, where the title bar begins, on it.
    void keptOn_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("kept");
        const QRect screen(0, 0, 800, 600);
        QTest::newRow("fits") << QRect(257, 76, 427, 524) << screen << QRect(257, 76, 427, 524);
        QTest::newRow("past the bottom")
            << QRect(257, 105, 427, 524) << screen << QRect(257, 76, 427, 524);
        QTest::newRow("past the right and the bottom")
            << QRect(276, 189, 692, 419) << screen << QRect(108, 181, 692, 419);
        QTest::newRow("past the top left")
            << QRect(-20, -5, 100, 50) << screen << QRect(0, 0, 100, 50);
        QTest::newRow("too wide and too tall")
            << QRect(276, 189, 900, 700) << screen << QRect(0, 0, 900, 700);
        QTest::newRow("below a panel")
            << QRect(276, 10, 692, 419) << QRect(0, 28, 1024, 740) << QRect(276, 28, 692, 419);
        QTest::newRow("too tall under a panel")
            << QRect(10, 100, 300, 900) << QRect(0, 28, 1024, 740) << QRect(10, 28, 300, 900);
    }
    void keptOn()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, kept);
        QCOMPARE(ui::keptOn(frame, area), kept);
    }

    // The error report's OK button looks like every other box's, even on a
    // desktop that puts icons on the stock buttons.
    void okButtonsAlike()
    {
        const QString before = QApplication::style()->name();
        QApplication::setStyle(new IconButtonStyle);
        QList<bool> plain;
        for (int box = 0; box < 2; ++box) {
            const auto watch = whenModalOpens([&](QWidget& shown) {
                for (auto* button : shown.findChildren<QAbstractButton*>())
                    if (button->text() == "OK")
                        plain.append(button->icon().isNull());
                leave(shown, Leave::Enter);
            });
            if (box == 0)
                QtDialogs().ShowMessage("You have not fed your fish so they are all DEAD!");
            else
                guarded([] { throw ConvertError("'x' is not a valid integer value"); });
        }
        QApplication::setStyle(before);
        QCOMPARE(plain, (QList<bool>{true, true}));
    }

    // A running clock keeps ticking inside a modal box's nested loop.
    void clockTicksInsideModal()
    {
        TTimer clock(10);
        QSignalSpy ticks(&clock, &TTimer::timeout);
        int ticksSeen = 0;
        const auto watch = whenModalOpens([&](QWidget& box) {
            ticks.wait(1000);
            ticksSeen = ticks.count();
            leave(box, Leave::Enter);
        });
        QtDialogs().ShowMessage("tick");
        QVERIFY(ticksSeen > 0);
    }

    void timerEnabled()
    {
        TTimer clock(300);
        QVERIFY(clock.Enabled());
        QCOMPARE(clock.clock().interval(), 300);
        QCOMPARE(clock.clock().timerType(), Qt::PreciseTimer);
        QTest::qWait(150);
        clock.setEnabled(true); // already running: the interval goes on
        QVERIFY(clock.clock().remainingTime() <= 160);
        clock.setEnabled(false);
        QVERIFY(!clock.Enabled());
        clock.setEnabled(false);
        QVERIFY(!clock.Enabled());
        QTest::qWait(20);
        clock.setEnabled(true); // off -> on: a fresh full interval
        QVERIFY(clock.clock().remainingTime() > 250);
        QSignalSpy ticks(&clock, &TTimer::timeout);
        QVERIFY(ticks.wait(2000));
    }
};

CORVALE_UI_TEST_MAIN(PlatformTest)
#include "platform_test.moc"
