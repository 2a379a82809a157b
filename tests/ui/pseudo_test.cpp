// Nothing left in English by accident: the game played in a pseudo-translation
// made from the sources (every message marked "[...]" and longer), through
// the real windows and boxes a player opens, in the order a player meets them.
// Every text shown or told to a screen reader must come out marked, except
// figures, the player's own name and the game's title on its plain boxes
// (the program's name). It also reports, without failing, each caption that
// overflows once the texts grow.
#include "application.h"
#include "apptitle.h"
#include "form1.h"
#include "form2.h"
#include "language.h"
#include "qtdialogs.h"
#include "shop.h"
#include "stringgrid.h"
#include "test_main.h"
#include "ttimer.h"
#include "windowcontrols.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

#include <deque>
#include <functional>
#include <limits>

using namespace corvale;

namespace {

constexpr auto kPlayer = "Ann Lee";

// Whether a text a player reads or hears is accounted for.
bool accountedFor(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^[-+0-9.,E£ ]*$"));
    // The error report puts a full stop after the message, as it does after any.
    static const QRegularExpression marked(QStringLiteral("^\\[.*\\]\\.?$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QString rest = text;
    rest.remove(QString::fromUtf8(kPlayer));
    return figure.match(rest).hasMatch() || marked.match(rest.trimmed()).hasMatch() ||
           text == ui::appTitle();
}

// Every text of a window or box: its title, its controls' captions and
// contents, and all a screen reader is told of it and its children.
void collect(QWidget& window, QStringList& texts)
{
    texts << window.windowTitle();
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text();
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->isVisible())
            texts << edit->text();
    std::function<void(QAccessibleInterface*)> tell = [&](QAccessibleInterface* node) {
        if (!node)
            return;
        for (QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            texts << node->text(kind);
        for (int n = 0; n < node->childCount(); ++n)
            tell(node->child(n));
    };
    tell(QAccessible::queryAccessibleInterface(&window));
}

// Told once each.
void tell(const QString& overflow)
{
    static QStringList told;
    if (!told.contains(overflow)) {
        told << overflow;
        qInfo("overflows: %s", qPrintable(overflow));
    }
}

// Captions that run past their control once the texts grow: told, not failed.
void reportOverflow(QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
            text = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(control))
            text = button->text().remove(u'&');
        if (text.isEmpty() || !control->isVisible())
            continue;
        const int wide = control->fontMetrics().horizontalAdvance(text);
        if (wide > control->width())
            tell(QString("%1.%2 \"%3\" %4 px in %5 px")
                     .arg(window.objectName(), control->objectName(), text)
                     .arg(wide)
                     .arg(control->width()));
    }
    for (ui::StringGrid* grid : window.findChildren<ui::StringGrid*>())
        for (int column = 0; column < grid->columnCount(); ++column)
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QString text = grid->cell(column, row);
                const int wide = grid->fontMetrics().horizontalAdvance(text);
                if (wide > grid->columnWidth(column))
                    tell(QString("%1.%2 cell (%3, %4) \"%5\" %6 px in %7 px")
                             .arg(window.objectName(), grid->objectName())
                             .arg(column)
                             .arg(row)
                             .arg(text)
                             .arg(wide)
                             .arg(grid->columnWidth(column)));
            }
}

// The player at the boxes: each box as it opens is read whole, then answered
// with the next answer (text to type, then Return or Escape).
class Player : public QObject {
public:
    struct Answer {
        QString type;
        Qt::Key key = Qt::Key_Return;
    };
    std::deque<Answer> answers;
    QStringList texts;
    int boxes = 0;

    Player()
    {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start();
    }

private:
    void look()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || !box->isActiveWindow() || box == seen_)
            return;
        seen_ = box;
        ++boxes;
        collect(*box, texts);
        reportOverflow(*box);
        const Answer answer = answers.empty() ? Answer{} : answers.front();
        if (!answers.empty())
            answers.pop_front();
        QWidget* focus = QApplication::focusWidget();
        if (!answer.type.isNull()) {
            auto* edit = box->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, answer.type);
        }
        QTest::keyClick(focus ? focus : box, answer.key);
    }

    QTimer poll_;
    QPointer<QWidget> seen_;
};

} // namespace

class PseudoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(translation.load(QStringLiteral(CORVALE_PSEUDO_QM)), CORVALE_PSEUDO_QM);
        ui::speak(&translation);
    }

    void everyTextTranslated()
    {
        Player player;
        ui::QtDialogs dialogs;
        ui::Shop shop(dialogs);
        ui::TForm1 form1(shop);
        ui::TForm2 form2(shop);
        const testing::MainControls c1(form1);
        const testing::TradeControls c2(form2);
        shop.clock().setInterval(3600 * 1000);
        GameState& state = shop.testState();
        QStringList windows;
        const auto look = [&] {
            collect(form1, windows);
            reportOverflow(form1);
            if (form2.isVisible()) {
                collect(form2, windows);
                reportOverflow(form2);
            }
        };

        // Five messages, then the name.
        for (int n = 0; n < 5; ++n)
            player.answers.push_back({});
        player.answers.push_back({QString::fromUtf8(kPlayer)});
        form1.show();
        look();
        // Fed, then a week: the button reads Feed again.
        QTest::mouseClick(c1.Button2, Qt::LeftButton);
        look();
        QMetaObject::invokeMethod(&shop.clock(), "timeout");
        // An unfed week: the starvation message.
        QMetaObject::invokeMethod(&shop.clock(), "timeout");
        // Food that cannot be paid for.
        state.money = 0;
        state.count(FishKind::Gold, AgeClass::Adult) = 4;
        shop.FoodCost();
        QTest::mouseClick(c1.Button2, Qt::LeftButton);

        // The trade window, and each kind of answer its buttons can get.
        state.money = 100;
        QTest::mouseClick(c1.Button1, Qt::LeftButton);
        look();
        const auto trade = [&](int button, std::initializer_list<Player::Answer> answers) {
            player.answers.insert(player.answers.end(), answers);
            QTest::mouseClick(c2.trade[button], Qt::LeftButton);
        };
        trade(0, {{"2"}, {}});                   // bought, Yes
        trade(5, {{"1"}, {{}, Qt::Key_Escape}}); // a sale declined
        trade(6, {{"3"}});                       // not so many to sell
        trade(1, {{"99999"}});                   // not enough money
        trade(2, {{"-1"}});                      // a negative purchase
        trade(7, {{"-1"}});                      // a negative sale
        trade(3, {{"x"}});                       // not a number
        state.count(FishKind::Angel, AgeClass::Adult) = std::numeric_limits<std::int32_t>::max();
        state.money = 1e12;
        trade(4, {{"1"}}); // no room
        look();
        QTest::mouseClick(c2.Button1, Qt::LeftButton);
        look();

        QVERIFY(player.answers.empty());
        // Five messages and the name, the starvation and the cannot-feed
        // messages, and two boxes for each of the eight trades: the prompt,
        // then the confirmation or the refusal.
        QCOMPARE(player.boxes, 6 + 1 + 1 + 8 * 2);
        QStringList unmarked;
        for (const QString& text : windows + player.texts)
            if (!accountedFor(text) && !unmarked.contains(text))
                unmarked << text;
        QVERIFY2(unmarked.isEmpty(),
                 qPrintable("left unmarked: \"" + unmarked.join("\", \"") + "\""));
        // The walk saw the texts it is meant to: the player's name, figures
        // and marked texts of windows and boxes alike.
        QVERIFY(windows.join('\n').contains(QString::fromUtf8(kPlayer)));
        QVERIFY(player.texts.filter(QRegularExpression("^\\[Ɓûý 2 Ĝöļðƒîšĥ")).size() >= 1);
    }

private:
    QTranslator translation;
};

CORVALE_UI_TEST_MAIN(PseudoTest)
#include "pseudo_test.moc"
